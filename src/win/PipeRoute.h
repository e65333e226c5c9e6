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
    // PlayerAction, lParam: the pipe, for an error reply sent before the error box opens; the
    // result is 1 when the action ran), and whether actions are taken now.
    static constexpr UINT kPress = WM_APP + 1;
    static constexpr UINT kRelease = WM_APP + 2;
    static constexpr UINT kTakesActions = WM_APP + 3;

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

    // Writes an error reply at once, from the window's thread, before its error box opens.
    static void ReplyNow(HANDLE pipe, const std::string& reply);

  private:
    HWND window_ = nullptr;
    std::wstring name_;
    std::atomic<bool> stopping_ = false;
    HANDLE first_ = INVALID_HANDLE_VALUE;
    std::thread thread_;

    HANDLE MakeInstance(bool first) const;
    void Serve();
    void Answer(HANDLE pipe);
};

}  // namespace brine
