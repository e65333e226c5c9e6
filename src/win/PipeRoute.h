// The command route on Windows: a named pipe that only the user who started the window may
// open, one per working folder. `brinecount.exe --send ACTION` sends one action's name and
// waits for "ok" or "error: ...", as on Linux. Requests are read on a thread of the route's
// own; every action runs on the window's thread (through SendMessage), where all the figures
// are computed.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace brine {

class PipeRoute {
  public:
    // Messages the window receives: a press (wParam: the PlayerAction), a release (wParam: the
    // PlayerAction, lParam: the Client, for a reply sent from the window's thread), and whether
    // actions are taken now. A release returns one of the Released values.
    static constexpr UINT kPress = WM_APP + 1;
    static constexpr UINT kRelease = WM_APP + 2;
    static constexpr UINT kTakesActions = WM_APP + 3;
    enum Released : LRESULT {
        kFailed = 0,        // the error reply was sent before the error box opened
        kRan = 1,           // the action ran: the route replies "ok"
        kAnswersLater = 2,  // the window replies with Client::Answer once it can
    };

    // The client of one request, as the window sees it.
    class Client {
      public:
        explicit Client(HANDLE pipe);
        ~Client();
        Client(const Client&) = delete;
        Client& operator=(const Client&) = delete;
        // Sends the reply at once, from the window's thread; the route then lets the client go.
        void Answer(const std::string& reply);
        // Waits for Answer, or for `stop`.
        void AwaitAnswer(HANDLE stop) const;

      private:
        HANDLE pipe_;
        HANDLE answered_;
    };

    // The pipe's name for the user and the working folder.
    static std::wstring NameFor(const std::string& workDir);

    explicit PipeRoute(std::wstring name) : name_(std::move(name)) {}
    ~PipeRoute();
    PipeRoute(const PipeRoute&) = delete;
    PipeRoute& operator=(const PipeRoute&) = delete;
    // Takes the pipe's name; false, with the reason, when that fails.
    bool Open(std::string& error);
    // Serves the window's clients from now on.
    void Start(HWND window);

    // The client: sends the action to the window of `workDir`. 0 when it ran; 1 when no window
    // is open or the action failed; 2 for an unknown action. `message` says why.
    static int Send(const std::string& action, const std::string& workDir, std::string& message);

  private:
    HWND window_ = nullptr;
    std::wstring name_;
    std::atomic<bool> stopping_ = false;
    HANDLE stop_ = nullptr;  // set when the route closes: a client waiting for its answer goes
    HANDLE first_ = INVALID_HANDLE_VALUE;
    std::thread thread_;

    HANDLE MakeInstance(bool first) const;
    void Serve();
    void Answer(HANDLE pipe);
};

}  // namespace brine
