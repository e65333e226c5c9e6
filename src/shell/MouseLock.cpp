/*
 * Keeps the window's look, the face's lock mark and the saved setting in step with the player's
 * lock. Lock and Unlock write the setting and then go through Apply, while Resume goes from the
 * saved setting to Apply. Refusal is asked before a lock takes hold and again when a way back may
 * have gone, and WaysOut words the ways that remain. Dimming is a second state with its own flag,
 * which leaves the lock's flag and setting alone.
 */
#include "shell/MouseLock.h"

#include <chrono>

namespace brine {

namespace {

constexpr std::chrono::milliseconds kNoteShown{8000};

}  // namespace

std::string MouseLock::WaysOut() const {
    const std::string key =
        keys_.Grabbed(PlayerAction::Unlock)
            ? settings_.Hotkeys()[static_cast<std::size_t>(PlayerAction::Unlock)]
            : std::string();
    // With F9 grabbed and a tray, the sentence is "To unlock, press F9, choose Unlock in the tray
    // icon's menu, or run brinecount --send unlock."; with neither, it is "To unlock, run
    // brinecount --send unlock."
    std::string ways = key.empty() ? "" : "press " + key + ", ";
    if (desktop_.HasTray()) {
        ways += "choose Unlock in the tray icon's menu, ";
    }
    return "To unlock, " + ways + (ways.empty() ? "run" : "or run") + " brinecount --send unlock.";
}

std::optional<std::string> MouseLock::Refusal() const {
    if (keys_.Grabbed(PlayerAction::Unlock) || desktop_.HasTray()) {
        return std::nullopt;
    }
    return std::string(
        "A locked tally takes no clicks: bind a key to unlock (Hotkeys...) first, to unlock it "
        "from the game.");
}

void MouseLock::Apply(bool locked) {
    locked_ = locked;
    look_.SetLocked(locked);
    face_.ShowLockMark(locked);
}

void MouseLock::SetDimmed(bool dimmed, int percent) {
    if (dimmed == dimmed_) {
        return;
    }
    dimmed_ = dimmed;
    look_.SetDimmed(dimmed ? std::optional<int>(percent) : std::nullopt);
}

// A lock kept with no way back left (its key unbound since) is given up, and the note says why.
void MouseLock::Resume() {
    if (settings_.Locked() && Refusal()) {
        // Only the setting needs clearing, as nothing was applied yet. Unlock() would not do here:
        // locked_ is still false, so it would return early and leave the setting on.
        settings_.SetLocked(false);
        dialogs_.ShowNote(
            "Brinecount was locked, but nothing could unlock it now (no key bound to unlock, "
            "and no tray): it starts unlocked.");
        return;
    }
    if (settings_.Locked()) {
        Apply(true);
        notes_.Show("Brinecount is locked: clicks go through to the game. " + WaysOut(),
                    kNoteShown);
    }
}

std::optional<std::string> MouseLock::Lock() {
    if (locked_) {
        return std::nullopt;
    }
    if (std::optional<std::string> refusal = Refusal()) {
        return refusal;
    }
    settings_.SetLocked(true);
    Apply(true);
    notes_.Show("Clicks now go through Brinecount to the game. " + WaysOut(), kNoteShown);
    return std::nullopt;
}

void MouseLock::GiveUpWithNoWayBack() {
    if (locked_ && Refusal()) {
        Unlock();
        dialogs_.ShowNote(
            "The tray is gone and no key is bound to unlock Brinecount: it is unlocked, so "
            "that it can be reached.");
    }
}

void MouseLock::Unlock() {
    if (!locked_) {
        return;
    }
    settings_.SetLocked(false);
    Apply(false);
}

}  // namespace brine
