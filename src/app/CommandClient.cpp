/*
 * Finds the socket of a running window and exchanges bytes with it, waiting with time limits
 * rather than relying on an event loop. Connect has to succeed first, since Write and ReadSome use
 * the socket it stores. The socket and lock paths share one key made from the working folder and
 * differ only in their suffix.
 */
#include "app/CommandClient.h"

#include <QDir>
#include <QLocalSocket>
#include <memory>
#include <vector>

#include "app/PrivateFolder.h"
#include "command/CommandLine.h"
#include "io/InstanceKey.h"

namespace brine {

namespace {

std::unique_ptr<QLocalSocket> Connect(const QString& path) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(path);
    if (!socket->waitForConnected(static_cast<int>(kConnectTimeout.count()))) {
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
    // QDir lists sockets only under the System filter. A file alone proves nothing, as a killed
    // window can leave one behind, so only sockets that accept a connection count: three files
    // with one live window give one entry.
    for (const QString& name : dir.entryList({QStringLiteral("*.sock")}, QDir::System)) {
        if (auto socket = Connect(dir.filePath(name))) {
            open.push_back(std::move(socket));
        }
    }
    if (open.size() == 1) {
        return std::move(open.front());
    }
    // The probe connections close by themselves when the vector goes out of scope.
    message = std::string(open.empty() ? kNoWindowText : kSeveralWindowsText);
    return nullptr;
}

}  // namespace

std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".sock";
}

std::string LockPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".lock";
}

bool CommandClient::Connect(std::string& whyNot) {
    std::string error;
    const std::optional<std::string> folder = PrivateFolder::Open(error);
    if (!folder) {
        whyNot = "no command route: " + error;
        return false;
    }
    socket_ = FindWindow(*folder, workDir_, whyNot);
    return socket_ != nullptr;
}

bool CommandClient::Write(std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    if (socket_->write(bytes.data(), size) != size) {
        return false;
    }
    // QLocalSocket buffers what is written; this wait sends it without needing an event loop.
    socket_->waitForBytesWritten(static_cast<int>(kConnectTimeout.count()));
    return true;
}

std::string CommandClient::ReadSome() {
    // Buffered bytes are returned at once, because waitForReadyRead waits for new ones. An empty
    // result means that none came in time or that the connection ended.
    if (socket_->bytesAvailable() == 0 &&
        !socket_->waitForReadyRead(static_cast<int>(kReplyTimeout.count()))) {
        return {};
    }
    return socket_->readAll().toStdString();
}

}  // namespace brine
