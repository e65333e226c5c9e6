/*
 * Reads one request from a client, has Serve run it on the shell, sends the reply and deletes
 * itself. Two flags mark the stages: while neither is set the deadline runs and the client may
 * still be dropped; running_ means the action has been handed over; answered_ means only deletion
 * is left.
 */
#include "app/CommandConnection.h"

#include <QPointer>

#include "shell/CommandExchange.h"

#include <sys/socket.h>
#include <unistd.h>

namespace brine {

CommandConnection::CommandConnection(QLocalSocket* socket, PlayerShell& shell,
                                     std::function<void()> finished)
    : socket_(socket), shell_(shell), finished_(std::move(finished)) {
    socket_->setParent(this);
    QObject::connect(socket_, &QLocalSocket::readyRead, this, [this] { Read(); });
    QObject::connect(socket_, &QLocalSocket::disconnected, this, [this] { Drop(); });
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, this, [this] { Drop(); });
    deadline_.start(static_cast<int>(kRequestTimeout.count()));
    // Bytes that came before readyRead was connected would not be announced again, so they are
    // fetched here.
    Read();
}

CommandConnection::~CommandConnection() {
    finished_();
}

bool CommandConnection::SameUser(const QLocalSocket& socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

void CommandConnection::Read() {
    if (running_ || answered_) {
        socket_->readAll();  // nothing more is listened to
        return;
    }
    const QByteArray bytes = socket_->read(CommandRequest::kMaxBytes + 1);
    if (request_.Add(std::string_view(bytes.constData(), bytes.size())) ==
        CommandRequest::Status::Incomplete) {
        return;
    }
    // Set before Serve, because the reply may come during that call and Answer clears the flag.
    running_ = true;
    deadline_.stop();
    // The reply may also come after this object is gone; the QPointer is null by then and the
    // reply is discarded.
    Serve(request_, shell_, [self = QPointer<CommandConnection>(this)](const std::string& reply) {
        if (self) {
            self->Answer(reply);
        }
    });
}

void CommandConnection::Answer(const std::string& reply) {
    running_ = false;
    answered_ = true;
    socket_->write(reply.data(), static_cast<qint64>(reply.size()));
    socket_->flush();
    socket_->disconnectFromServer();
    deleteLater();
}

// A client that leaves, or says nothing in time, before its action runs.
void CommandConnection::Drop() {
    // Closing the socket emits disconnected, which leads back here; the flags make that second
    // call do nothing. They also let a running action finish after its client has left.
    if (running_ || answered_) {
        return;
    }
    answered_ = true;
    socket_->abort();
    deleteLater();
}

}  // namespace brine
