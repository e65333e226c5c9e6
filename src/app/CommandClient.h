// The sending side of the command route: `brinecount --send ACTION` hands the action to the
// window open in the current folder, or to the only one open, and waits until it has run.
#pragma once

#include <QLocalSocket>
#include <memory>
#include <string>

#include "shell/CommandExchange.h"

namespace brine {

// The local socket of the window of the working folder, or of the only one open.
class CommandClient : public CommandClientTransport {
  public:
    explicit CommandClient(std::string workDir) : workDir_(std::move(workDir)) {}

    bool Connect(std::string& whyNot) override;
    bool Write(std::string_view bytes) override;
    std::string ReadSome() override;

  private:
    std::string workDir_;
    std::unique_ptr<QLocalSocket> socket_;
};

// Where the window of a working folder keeps its socket and its lock, inside the private folder.
std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir);
std::string LockPathIn(const std::string& privateFolder, const std::string& workDir);

}  // namespace brine
