#include "shell/GameFollowing.h"

#include "io/Warn.h"

namespace brine {

bool TallyShows(const ActiveWindow& active, const WindowKind& game, bool gameOpen) {
    return active.own || (!game.empty() && active.kind == game) || !gameOpen;
}

void GameFollowing::Resume() {
    game_ = settings_.FollowedGame();
    if (game_.empty()) {
        return;
    }
    std::string why;
    if (!desktop_.CanFollow(why)) {
        Warn("the game window is not followed: " + why);
        return;
    }
    // The rule applies from the next switch: a tally hidden the moment it starts would look
    // like one that never started.
    state_ = Following::On;
    desktop_.Watch([this](DesktopChange change) { Changed(change); });
}

void GameFollowing::Toggle() {
    if (state_ != Following::Off) {
        state_ = Following::Off;
        desktop_.Unwatch();
        game_.clear();
        settings_.SetFollowedGame(game_);
        Show(true);
        return;
    }
    std::string why;
    if (!desktop_.CanFollow(why)) {
        const std::string note = "Brinecount cannot follow the game window: " + why;
        Warn(note);
        host_.ShowNote(note);
        return;
    }
    state_ = Following::Choosing;
    chosenFrom_ = desktop_.Active();
    left_ = false;
    desktop_.Watch([this](DesktopChange change) { Changed(change); });
    host_.ShowNote(
        "Click the game's window (or switch to it): Brinecount then shows only beside it.");
}

void GameFollowing::Close() {
    if (state_ != Following::Off) {
        desktop_.Unwatch();
    }
}

void GameFollowing::Changed(DesktopChange change) {
    const ActiveWindow active = desktop_.Active();
    if (state_ == Following::Choosing) {
        // A desktop may tell the same active window again, as the menu closes.
        left_ = left_ || active != chosenFrom_;
        if (active.own || active.kind.empty() || !left_) {
            return;
        }
        game_ = active.kind;
        settings_.SetFollowedGame(game_);
        state_ = Following::On;
    }
    if (state_ != Following::On) {
        return;
    }
    const bool gameOpen = active.kind == game_ || desktop_.AnyOpen(game_);
    const bool shows = TallyShows(active, game_, gameOpen);
    // A window that opens or closes brings the tally back when the game is gone, and hides it
    // never: the tally's own window opening is one of them.
    if (shows || change == DesktopChange::Active) {
        Show(shows);
    }
}

// The tally comes back from the way it went away, whatever the settings say meanwhile.
void GameFollowing::Show(bool shown) {
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    if (!shown) {
        dimmed_ = settings_.DimsAway();
        if (!dimmed_) {
            desktop_.ShowTally(false);
        }
    } else {
        if (!dimmed_) {
            desktop_.ShowTally(true);
        }
        dimmed_ = false;
    }
    away_();
}

void GameFollowing::ShowForNow() {
    if (Hidden()) {
        Show(true);
    }
}

}  // namespace brine
