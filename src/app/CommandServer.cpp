#include "app/CommandServer.h"

#include "app/CommandConnection.h"

namespace brine {

CommandServer::CommandServer(Runner runner) : runner_(std::move(runner)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, this, [this] { Accept(); });
}

bool CommandServer::Listen(const QString& socketPath, std::string& error) {
    QLocalServer::removeServer(socketPath);
    if (!server_.listen(socketPath)) {
        error = server_.errorString().toStdString();
        return false;
    }
    return true;
}

void CommandServer::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (clients_ >= kMaxClients || !CommandConnection::SameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++clients_;
        new CommandConnection(socket, runner_, [this] { --clients_; });
    }
}

}  // namespace brine
