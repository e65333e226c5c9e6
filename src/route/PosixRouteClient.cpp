#include "route/PosixRouteClient.h"

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>
#include <filesystem>

#include "command/CommandLine.h"
#include "io/InstanceKey.h"
#include "route/TimedLine.h"

namespace brine {

namespace asio = boost::asio;
using Local = asio::local::stream_protocol;

std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".sock";
}

std::string LockPathIn(const std::string& privateFolder, const std::string& workDir) {
    return privateFolder + "/" + InstanceKey(workDir) + ".lock";
}

bool PosixRouteClient::ListRoutes(std::string& own, std::vector<std::string>& open,
                                  std::string& whyNot) {
    if (folder_.empty()) {
        whyNot = "no command route: " + why_;
        return false;
    }
    own = SocketPathIn(folder_, workDir_);
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, failed)) {
        if (entry.path().extension() == ".sock") {
            open.push_back(entry.path().string());
        }
    }
    return true;
}

// A socket nobody listens on is refused at once (a route left by a run that ended); one whose
// window is there but takes no one within the wait (its queue is full) is no answer.
std::unique_ptr<RouteLine> PosixRouteClient::Reach(const std::string& route,
                                                   std::chrono::milliseconds wait,
                                                   std::string& whyNot) {
    auto io = std::make_unique<asio::io_context>();
    Local::socket socket(*io);
    boost::system::error_code result = asio::error::would_block;
    socket.async_connect(Local::endpoint(route),
                         [&result](boost::system::error_code error) { result = error; });
    io->run_for(wait);
    if (!io->stopped()) {
        boost::system::error_code ignored;
        socket.close(ignored);
        io->run();
        whyNot = std::string(kNoAnswerText);  // the window is there, and busy
        return nullptr;
    }
    if (result) {
        return nullptr;
    }
    return std::make_unique<TimedLine<Local::socket>>(std::move(io), std::move(socket));
}

}  // namespace brine
