// A desktop a test describes: which window is active, which are open, and whether the tally
// shows; a test calls Activate as a player switches windows.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "shell/DesktopWatch.h"

namespace brine::test {

class FakeDesktop : public DesktopWatch {
  public:
    std::string cannotFollow;  // non-empty: the desktop does not tell the active window
    ActiveWindow active;
    std::set<WindowKind> open;
    bool watched = false;
    bool tallyShown = true;
    int shows = 0;  // how often the tally was shown or hidden

    bool CanFollow(std::string& why) const override {
        why = cannotFollow;
        return cannotFollow.empty();
    }
    void Watch(std::function<void(DesktopChange)> changed) override {
        watched = true;
        changed_ = std::move(changed);
    }
    void Unwatch() override {
        watched = false;
        changed_ = nullptr;
    }
    ActiveWindow Active() const override { return active; }
    bool AnyOpen(const WindowKind& kind) const override { return open.contains(kind); }
    void ShowTally(bool shown) override {
        tallyShown = shown;
        ++shows;
    }

    // A window opens without becoming active.
    void Open(const WindowKind& kind) {
        open.insert(kind);
        Tell(DesktopChange::Windows);
    }
    // Another program's window (empty: none) or the tally's own becomes active.
    void Activate(const WindowKind& kind, bool own = false) {
        if (!kind.empty()) {
            open.insert(kind);
        }
        active = {kind, own};
        Tell(DesktopChange::Active);
    }
    void Close(const WindowKind& kind) {
        open.erase(kind);
        if (active.kind == kind) {
            active = {};
        }
        Tell(DesktopChange::Windows);
    }

  private:
    std::function<void(DesktopChange)> changed_;

    void Tell(DesktopChange change) {
        if (changed_) {
            changed_(change);
        }
    }
};

}  // namespace brine::test
