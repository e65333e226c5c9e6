#include "app/CommandConnection.h"

#include <sys/socket.h>

#include <QPointer>
#include <cerrno>

#include "shell/CommandExchange.h"

namespace brine {

CommandConnection::CommandConnection(SocketHandle socket, PlayerShell& shell,
                                     std::function<void()> finished)
    : socket_(std::move(socket)),
      readable_(std::make_unique<QSocketNotifier>(socket_.Get(), QSocketNotifier::Read)),
      shell_(shell),
      finished_(std::move(finished)) {
    QObject::connect(readable_.get(), &QSocketNotifier::activated, this, [this] { Read(); });
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, this, [this] { Drop(); });
    deadline_.start(static_cast<int>(kRequestTimeout.count()));
    Read();
}

CommandConnection::~CommandConnection() {
    finished_();
}

void CommandConnection::Read() {
    char buffer[CommandRequest::kMaxBytes + 1];
    const ssize_t got = ::recv(socket_.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (running_ || answered_) {
        if (got == 0) {
            readable_->setEnabled(false);  // nothing more is listened to
        }
        return;
    }
    if (got == 0) {
        Drop();  // the client left before its action ran
        return;
    }
    if (got < 0) {
        if (errno != EAGAIN && errno != EINTR) {
            Drop();  // reset by the client
        }
        return;
    }
    if (request_.Add(std::string_view(buffer, static_cast<std::size_t>(got))) ==
        CommandRequest::Status::Incomplete) {
        return;
    }
    running_ = true;
    deadline_.stop();
    Serve(request_, shell_, [self = QPointer<CommandConnection>(this)](const std::string& reply) {
        if (self) {
            self->Answer(reply);
        }
    });
}

// The reply is a line: it fits what the socket holds, so the window never waits on it.
void CommandConnection::Answer(const std::string& reply) {
    running_ = false;
    answered_ = true;
    WriteAll(socket_.Get(), reply, std::chrono::milliseconds(0));
    ::shutdown(socket_.Get(), SHUT_RDWR);
    Done();
}

// A client that leaves, or says nothing in time, before its action runs.
void CommandConnection::Drop() {
    if (running_ || answered_) {
        return;
    }
    answered_ = true;
    Done();
}

void CommandConnection::Done() {
    readable_->setEnabled(false);
    deleteLater();
}

}  // namespace brine
