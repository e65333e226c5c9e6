// One client of the command route, from its connection to the reply.
#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QTimer>

#include <functional>

#include "command/CommandRequest.h"
#include "shell/PlayerShell.h"

namespace brine {

class CommandConnection : public QObject {
  public:
    // Takes the socket over; deletes itself once the client is answered or dropped, and then
    // calls `finished`.
    CommandConnection(QLocalSocket* socket, PlayerShell& shell, std::function<void()> finished);
    ~CommandConnection() override;

    // True when the client runs as the same user as this process.
    static bool SameUser(const QLocalSocket& socket);

  private:
    QLocalSocket* socket_;
    PlayerShell& shell_;
    std::function<void()> finished_;
    CommandRequest request_;
    QTimer deadline_;
    bool running_ = false;
    bool answered_ = false;

    void Read();
    void Answer(const std::string& reply);
    void Drop();
};

}  // namespace brine
