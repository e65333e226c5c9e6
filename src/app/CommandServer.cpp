#include "app/CommandServer.h"

#include "app/CommandConnection.h"

#include <unistd.h>
#include <QTimer>
#include "shell/CommandExchange.h"

namespace brine {

bool CommandServer::Listen(const QString& socketPath, std::string& error) {
    path_ = socketPath.toStdString();
    socket_ = ListenAt(path_, error);
    if (!socket_) {
        return false;
    }
    waiting_ = std::make_unique<QSocketNotifier>(socket_.Get(), QSocketNotifier::Read);
    QObject::connect(waiting_.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
    return true;
}

CommandServer::~CommandServer() {
    waiting_.reset();
    if (socket_) {
        ::unlink(path_.c_str());  // no window serves it any more
    }
}

void CommandServer::Accept() {
    bool outOfDescriptors = false;
    while (SocketHandle client = AcceptNext(socket_.Get(), outOfDescriptors)) {
        if (clients_ >= kMostClients || !SameUser(client.Get())) {
            continue;  // closed as it goes
        }
        ++clients_;
        new CommandConnection(std::move(client), shell_, [this] { --clients_; });
    }
    // The client waits in the queue: a moment's pause, rather than a wake-up after wake-up.
    if (outOfDescriptors) {
        waiting_->setEnabled(false);
        QTimer::singleShot(100, this, [this] { waiting_->setEnabled(true); });
    }
}

}  // namespace brine
