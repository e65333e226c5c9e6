// The command route's transport on Windows: a named pipe that only the user who started the
// window may open, one per working folder. Requests are read on a thread of the route's own;
// every action runs on the window's thread (through SendMessage), where all the figures are
// computed. The exchange itself is the shell's (shell/CommandExchange).
#pragma once

#include <windows.h>

#include <functional>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "command/CommandRequest.h"
#include "shell/CommandExchange.h"
#include "win/WindowTasks.h"

namespace brine {

class PipeRoute {
  public:
    // The client of one request, as the window sees it.
    class Client {
      public:
        Client();
        ~Client();
        Client(const Client&) = delete;
        Client& operator=(const Client&) = delete;
        // Takes the reply, on the window's thread; the route's thread writes it to the client,
        // so a client that does not read never holds the window up.
        void Answer(const std::string& reply);
        // Waits for Answer (true), or for `stop`.
        bool AwaitAnswer(HANDLE stop) const;
        const std::string& Reply() const { return reply_; }

      private:
        HANDLE answered_;
        std::string reply_;
    };

    // Serves one whole request, on the window's thread.
    using Handler = std::function<void(const CommandRequest& request, Client& client)>;

    // The pipe's name for the user and the working folder.
    static std::wstring NameFor(const std::string& workDir);
    // The pipes of the windows this user has open: each open route leaves its name, while it
    // is open, in a folder of the user's own (%LOCALAPPDATA%\Brinecount\routes), as the Linux
    // windows leave their sockets in the private folder. A killed window's name may stay.
    static std::vector<std::wstring> OpenNames();

    explicit PipeRoute(std::wstring name) : name_(std::move(name)) {}
    ~PipeRoute();
    PipeRoute(const PipeRoute&) = delete;
    PipeRoute& operator=(const PipeRoute&) = delete;
    // Takes the pipe's name; false, with the reason, when that fails.
    bool Open(std::string& error);
    // Serves the window's clients from now on, each request handed to the window's thread
    // through its task queue.
    void Start(WindowTasks& tasks, Handler handler);

  private:
    WindowTasks* tasks_ = nullptr;
    Handler handler_;
    std::wstring name_;
    std::wstring mark_;  // the file that names the open route
    std::atomic<bool> stopping_ = false;
    HANDLE stop_ = nullptr;  // set when the route closes: a client waiting for its answer goes
    HANDLE first_ = INVALID_HANDLE_VALUE;
    std::thread thread_;

    HANDLE MakeInstance(bool first) const;
    void Serve();
    // Serves one client; true when its reply waits in the pipe for it to read.
    bool Answer(HANDLE pipe);
};

// The client's side of --send: the windows' pipes, one per working folder; only a pipe served
// by a program of the same user is sent to.
class PipeClient : public CommandClientTransport {
  public:
    explicit PipeClient(const std::string& workDir) : name_(PipeRoute::NameFor(workDir)) {}

    bool ListRoutes(std::string& own, std::vector<std::string>& open, std::string& whyNot) override;
    std::unique_ptr<RouteLine> Reach(const std::string& route, std::chrono::milliseconds wait,
                                     std::string& whyNot) override;

  private:
    std::wstring name_;
};

}  // namespace brine
