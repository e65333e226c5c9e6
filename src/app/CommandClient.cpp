#include "app/CommandClient.h"

#include <QDir>
#include <QLocalSocket>
#include <memory>
#include <vector>

#include "app/PrivateFolder.h"
#include "command/CommandLine.h"
#include "command/CommandRequest.h"
#include "io/InstanceKey.h"

namespace brine {

namespace {

class SocketLine : public RouteLine {
  public:
    explicit SocketLine(std::unique_ptr<QLocalSocket> socket) : socket_(std::move(socket)) {}

    bool Write(std::string_view bytes) override {
        const auto size = static_cast<qint64>(bytes.size());
        if (socket_->write(bytes.data(), size) != size) {
            return false;
        }
        socket_->waitForBytesWritten(static_cast<int>(kConnectTimeout.count()));
        return true;
    }

    std::string ReadSome() override {
        if (socket_->bytesAvailable() == 0 &&
            !socket_->waitForReadyRead(static_cast<int>(kReplyTimeout.count()))) {
            return {};
        }
        return socket_->readAll().toStdString();
    }

  private:
    std::unique_ptr<QLocalSocket> socket_;
};

}  // namespace

std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".sock";
}

std::string LockPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".lock";
}

bool CommandClient::ListRoutes(std::string& own, std::vector<std::string>& open,
                               std::string& whyNot) {
    std::string error;
    const std::optional<std::string> folder = PrivateFolder::Open(error);
    if (!folder) {
        whyNot = "no command route: " + error;
        return false;
    }
    own = SocketPathIn(*folder, workDir_);
    const QDir dir(QString::fromStdString(*folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.sock")}, QDir::System)) {
        open.push_back(dir.filePath(name).toStdString());
    }
    return true;
}

std::unique_ptr<RouteLine> CommandClient::Reach(const std::string& route,
                                                std::chrono::milliseconds wait,
                                                std::string& whyNot) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(QString::fromStdString(route));
    if (!socket->waitForConnected(static_cast<int>(wait.count()))) {
        // A socket nobody listens on is refused at once; one whose window is there and busy
        // keeps the client waiting.
        if (socket->error() == QLocalSocket::SocketTimeoutError) {
            whyNot = std::string(kNoAnswerText);
        }
        return nullptr;
    }
    return std::make_unique<SocketLine>(std::move(socket));
}

}  // namespace brine
