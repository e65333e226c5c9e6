#include "app/CommandServer.h"

#include "app/CommandConnection.h"
#include "shell/CommandExchange.h"

namespace brine {

bool CommandServer::Listen(const QString& socketPath, std::string& error) {
    socket_ = ListenAt(socketPath.toStdString(), error);
    if (!socket_) {
        return false;
    }
    waiting_ = std::make_unique<QSocketNotifier>(socket_.Get(), QSocketNotifier::Read);
    QObject::connect(waiting_.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
    return true;
}

void CommandServer::Accept() {
    while (SocketHandle client = AcceptNext(socket_.Get())) {
        if (clients_ >= kMostClients || !SameUser(client.Get())) {
            continue;  // closed as it goes
        }
        ++clients_;
        new CommandConnection(std::move(client), shell_, [this] { --clients_; });
    }
}

}  // namespace brine
