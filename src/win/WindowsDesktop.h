// The desktop as Windows tells it: the foreground window announced by a win-event hook (no
// polling), the open windows by enumeration; a window's kind is its program's file name.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "shell/DesktopWatch.h"

namespace brine {

class WindowsDesktop : public DesktopWatch {
  public:
    WindowsDesktop() = default;
    ~WindowsDesktop() override;
    WindowsDesktop(const WindowsDesktop&) = delete;
    WindowsDesktop& operator=(const WindowsDesktop&) = delete;

    // The tally's window, once it exists.
    void Attach(HWND tally) { tally_ = tally; }

    bool CanFollow(std::string& why) const override;
    void Watch(std::function<void(DesktopChange)> changed) override;
    void Unwatch() override;
    ActiveWindow Active() const override;
    bool AnyOpen(const WindowKind& kind) const override;
    void ShowTally(bool shown) override;

  private:
    HWND tally_ = nullptr;
    HWINEVENTHOOK hook_ = nullptr;
    std::function<void(DesktopChange)> changed_;

    static void CALLBACK Notified(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                  LONG child, DWORD thread, DWORD time);
};

}  // namespace brine
