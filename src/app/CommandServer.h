// The command route: a local socket in the private folder on which `brinecount --send ACTION`
// asks the open window to run an action. Only the same user can connect; anything but one
// action's name is refused without effect, and a slow or silent client is dropped, so the
// window never waits for a client.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <functional>
#include <string>

#include "command/PlayerAction.h"

namespace brine {

class CommandServer : public QObject {
  public:
    // Runs the action and calls `reply` once with what the client is told.
    using Runner = std::function<void(PlayerAction action, std::function<void(std::string)> reply)>;

    // A client gets this long to send its request.
    static constexpr int kRequestTimeoutMs = 2000;
    // Clients served at once; more are turned away at once.
    static constexpr int kMaxClients = 8;

    explicit CommandServer(Runner runner);

    // Listens at `socketPath`, replacing a socket that a killed run left there (the caller holds
    // the folder's lock, so no other window serves it). False with the reason on failure.
    bool Listen(const QString& socketPath, std::string& error);

  private:
    QLocalServer server_;
    Runner runner_;
    int clients_ = 0;

    void Accept();
};

}  // namespace brine
