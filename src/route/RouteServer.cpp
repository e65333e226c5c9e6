#include "route/RouteServer.h"

#include "route/RouteCore.h"
#include "route/RouteListener.h"

namespace brine {

RouteServer::RouteServer(RouteHandler handler)
    : core_(std::make_shared<RouteCore>(std::move(handler))),
      listener_(std::make_unique<RouteListener>(*core_)) {
    core_->self = core_;
}

RouteServer::~RouteServer() {
    Stop();
    listener_->Close();
}

int RouteServer::Clients() const {
    return core_->clients.load();
}

bool RouteServer::Open(const std::string& name, std::string& error) {
    return listener_->Open(name, error);
}

void RouteServer::Start() {
    if (thread_.joinable()) {
        return;
    }
    core_->work.emplace(core_->io.get_executor());
    {
        const std::lock_guard<std::mutex> lock(core_->postMutex);
        core_->running = true;
    }
    listener_->Listen();
    thread_ = std::thread([core = core_.get()] {
        for (;;) {
            try {
                core->io.run();
                return;
            } catch (const std::exception&) {
                // A handler's fault ends that client alone; the route goes on.
            }
        }
    });
}

void RouteServer::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    core_->Post([this] {
        listener_->Close();
        core_->work.reset();
        core_->io.stop();
    });
    thread_.join();
    {
        const std::lock_guard<std::mutex> lock(core_->postMutex);
        core_->running = false;
    }
}

}  // namespace brine
