/*
 * Takes clients from the command socket and gives each its own CommandConnection, which has no
 * parent and deletes itself. The count in clients_ goes up here and down in the callback that the
 * connection's destructor runs, so no more than kMostClients are served at once.
 */
#include "app/CommandServer.h"

#include "app/CommandConnection.h"
#include "shell/CommandExchange.h"

namespace brine {

CommandServer::CommandServer(PlayerShell& shell) : shell_(shell) {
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
    // Empties the whole queue, so clients that arrived together are all handled.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (clients_ >= kMostClients || !CommandConnection::SameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++clients_;
        new CommandConnection(socket, shell_, [this] { --clients_; });
    }
}

}  // namespace brine
