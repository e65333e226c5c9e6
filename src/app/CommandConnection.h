// One client of the command route, from its connection to the reply.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/LocalSocket.h"
#include "command/CommandRequest.h"
#include "shell/PlayerShell.h"

namespace brine {

class CommandConnection : public QObject {
  public:
    // Takes the socket over; deletes itself once the client is answered or dropped, and then
    // calls `finished`.
    CommandConnection(SocketHandle socket, PlayerShell& shell, std::function<void()> finished);
    ~CommandConnection() override;

  private:
    SocketHandle socket_;
    std::unique_ptr<QSocketNotifier> readable_;
    PlayerShell& shell_;
    std::function<void()> finished_;
    CommandRequest request_;
    QTimer deadline_;
    bool running_ = false;
    bool answered_ = false;

    void Read();
    void Answer(const std::string& reply);
    void Drop();
    void Done();
};

}  // namespace brine
