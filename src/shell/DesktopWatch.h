// What the shell asks of the desktop to keep the tally beside one game: which window is active,
// which windows are open, and showing or hiding the tally among them. Each window implements it
// with its system's own notice of a change, never by polling.
#pragma once

#include <functional>
#include <string>

namespace brine {

// What identifies a program's windows across its restarts (X11: the WM_CLASS class; Windows:
// the executable's file name, in lower case); empty when the desktop does not tell.
using WindowKind = std::string;

// What a notice of the desktop says changed.
enum class DesktopChange {
    Active,   // another window became active
    Windows,  // a window opened or closed
};

struct ActiveWindow {
    WindowKind kind;   // empty for none, or one that names no program
    bool own = false;  // the tally or one of its dialogs
    bool operator==(const ActiveWindow&) const = default;
};

class DesktopWatch {
  public:
    virtual ~DesktopWatch() = default;

    // Whether the desktop tells which window is active; when not, `why` says why in the
    // player's words.
    virtual bool CanFollow(std::string& why) const = 0;
    // Calls `changed` whenever the active window changes or a window opens or closes, until
    // Unwatch.
    virtual void Watch(std::function<void(DesktopChange)> changed) = 0;
    virtual void Unwatch() = 0;

    virtual ActiveWindow Active() const = 0;
    // Whether a window of that kind is open.
    virtual bool AnyOpen(const WindowKind& kind) const = 0;

    // Hides the tally, or shows it again in the same place and look without taking the
    // keyboard from the window that has it.
    virtual void ShowTally(bool shown) = 0;
};

}  // namespace brine
