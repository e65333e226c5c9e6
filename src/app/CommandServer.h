// The command route: a local socket in the private folder on which `brinecount --send ACTION`
// asks the open window to run an action. Only the same user can connect; anything but one
// action's name is refused without effect, and a slow or silent client is dropped, so the
// window never waits for a client.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <string>

#include "app/LocalSocket.h"
#include "shell/PlayerShell.h"

namespace brine {

class CommandServer : public QObject {
  public:
    explicit CommandServer(PlayerShell& shell) : shell_(shell) {}
    ~CommandServer() override;

    // Listens at `socketPath`, replacing a socket that a killed run left there (the caller holds
    // the folder's lock, so no other window serves it). False with the reason on failure.
    bool Listen(const QString& socketPath, std::string& error);

  private:
    PlayerShell& shell_;
    std::string path_;
    SocketHandle socket_;
    std::unique_ptr<QSocketNotifier> waiting_;
    int clients_ = 0;

    void Accept();
};

}  // namespace brine
