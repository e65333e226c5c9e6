#include "app/CommandClient.h"

#include <QDir>
#include <QLocalSocket>
#include <memory>
#include <vector>

#include "app/PrivateFolder.h"
#include "command/CommandLine.h"
#include "command/CommandRequest.h"
#include "command/InstanceKey.h"

namespace brine {

namespace {

constexpr int kConnectMs = 1000;
// The action runs on the window's thread between other handlers; a save may be retried.
constexpr int kReplyMs = 10000;

std::unique_ptr<QLocalSocket> Connect(const QString& path) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(path);
    if (!socket->waitForConnected(kConnectMs)) {
        return nullptr;
    }
    return socket;
}

// The socket of the window in `workDir`, else of the only window open anywhere.
std::unique_ptr<QLocalSocket> FindWindow(const std::string& folder, const std::string& workDir,
                                         std::string& message) {
    if (auto own = Connect(QString::fromStdString(SocketPathIn(folder, workDir)))) {
        return own;
    }
    std::vector<std::unique_ptr<QLocalSocket>> open;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.sock")}, QDir::System)) {
        if (auto socket = Connect(dir.filePath(name))) {
            open.push_back(std::move(socket));
        }
    }
    if (open.size() == 1) {
        return std::move(open.front());
    }
    message = open.empty() ? std::string(kNoWindowText)
                           : "Brinecount runs in several folders: run --send in the folder of "
                             "the window you mean";
    return nullptr;
}

}  // namespace

std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".sock";
}

std::string LockPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".lock";
}

int CommandClient::Send(const std::string& action, const std::string& workDir,
                        std::string& message) {
    const std::optional<PlayerAction> known = PlayerActionNamed(action);
    if (!known) {
        message = UnknownActionText(action);
        return 2;
    }
    std::string error;
    const std::optional<std::string> folder = PrivateFolder::Open(error);
    if (!folder) {
        message = "no command route: " + error;
        return 1;
    }
    std::unique_ptr<QLocalSocket> socket = FindWindow(*folder, workDir, message);
    if (!socket) {
        return 1;
    }
    const std::string request = CommandRequest::Text(*known);
    socket->write(request.data(), static_cast<qint64>(request.size()));
    socket->waitForBytesWritten(kConnectMs);
    QByteArray reply;
    while (reply.size() <= static_cast<qsizetype>(CommandRequest::kMaxBytes) &&
           !reply.endsWith('\n') && socket->waitForReadyRead(kReplyMs)) {
        reply += socket->readAll();
    }
    reply += socket->readAll();
    message = ReplyError(std::string_view(reply.constData(), reply.size()));
    return message.empty() ? 0 : 1;
}

}  // namespace brine
