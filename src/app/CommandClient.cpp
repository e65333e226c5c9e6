/*
 * Finds the windows' sockets in the private folder and connects to one of them. ListRoutes gives
 * the path belonging to the client's own working folder and every socket that is there; Reach
 * turns a chosen path into a line that owns its connection, to write the request and read the
 * reply.
 */
#include "app/CommandClient.h"

#include <QDir>
#include <memory>
#include <vector>

#include "app/LocalSocket.h"
#include "app/PrivateFolder.h"
#include "command/CommandLine.h"
#include "command/CommandRequest.h"
#include "io/InstanceKey.h"

namespace brine {

namespace {

class SocketLine : public RouteLine {
  public:
    explicit SocketLine(SocketHandle socket) : socket_(std::move(socket)) {}

    bool Write(std::string_view bytes) override {
        return WriteAll(socket_.Get(), bytes, kConnectTimeout);
    }

    std::string ReadSome() override { return ReadWithin(socket_.Get(), kReplyTimeout); }

  private:
    SocketHandle socket_;
};

}  // namespace

// Depends only on the two folders, so both sides work out the same path without exchanging it. The
// path is returned whether or not a socket exists there.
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
    // Qt lists sockets as system files; without this filter the entry list would leave them out.
    for (const QString& name : dir.entryList({QStringLiteral("*.sock")}, QDir::System)) {
        open.push_back(dir.filePath(name).toStdString());
    }
    return true;
}

std::unique_ptr<RouteLine> CommandClient::Reach(const std::string& route,
                                                std::chrono::milliseconds wait,
                                                std::string& whyNot) {
    SocketHandle socket;
    switch (ConnectTo(route, wait, socket)) {
        case Reached::Connected:
            return std::make_unique<SocketLine>(std::move(socket));
        case Reached::NoAnswer:
            whyNot = std::string(kNoAnswerText);  // the window is there, and busy
            return nullptr;
        case Reached::Refused:
            // Null with whyNot untouched: the caller can tell a refused route from a window that
            // is there but gave no answer.
            return nullptr;
    }
    return nullptr;
}

}  // namespace brine
