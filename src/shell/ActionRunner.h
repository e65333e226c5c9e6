// Runs what the player asks of the window the same way for a click, a hotkey and the command
// route: the press convention of the picture buttons, the error box, held keys, tapped actions
// and the poll's timing. Each window reports what the player did here; it decides no rule.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <span>
#include <string>

#include "battle/Tally.h"
#include "command/HeldKeys.h"
#include "command/PlayerAction.h"
#include "io/FormControls.h"
#include "shell/ErrorShowing.h"
#include "shell/PollFollowUp.h"
#include "shell/WindowHost.h"

namespace brine {

class ActionRunner {
  public:
    // Told "ok" or an error reply, on one line (command/CommandRequest).
    using Reply = std::function<void(const std::string& reply)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kPollInterval{1000};
    // A tapped action's button shows its pressed look this long: seen, yet no slower for a
    // script.
    static constexpr std::chrono::milliseconds kTapHold{100};

    ActionRunner(Tally& tally, FormControls& form, WindowHost& host,
                 Clock clock = std::chrono::steady_clock::now);

    // The start-up sequence; an error ends it and is shown, and the poll then never starts. A
    // data file the folder does not take is shown with `advice` on what to do.
    void Start(const std::string& advice = {});
    // Closing stops the polls. Nothing is saved: every change was saved when it happened.
    void Close();

    // Runs a handler; an error ends it and is shown in the error box.
    void Run(const std::function<void()>& handler);

    // While an error box is open the window takes no action: no button, key or request.
    bool TakesActions() const { return openBoxes_ == 0; }

    // A left press and release on a picture; pictures that are no button do nothing.
    void PressPicture(PictureId picture);
    void ReleasePicture(PictureId picture);
    // An action's button pressed and released, as a click does it; the re-read, which has no
    // button, runs on the release.
    void PressAction(PlayerAction action);
    void ReleaseAction(PlayerAction action);
    // A hotkey's key down and up: one press however long it is held, the action when it
    // comes up; keys rolled one over another each count once.
    void KeyDown(PlayerAction action);
    void KeyUp(PlayerAction action);
    std::span<const PlayerAction> HeldKeys() const { return heldKeys_.Held(); }
    // While the hotkey dialog is open no key is bound: none is held either.
    void ForgetHeldKeys() { heldKeys_.Clear(); }
    // The command route: the press, a short hold, the release. `reply` is told "ok" once the
    // action ran, or the error before its box opens; a re-read once the file is taken over.
    void Tap(PlayerAction action, Reply reply);

    void ListChanged(ListId list);
    void Label4DoubleClicked();

    // Whatever changed the figures from outside the handlers (the menu's edits) polls so.
    Tally& MutableTally() { return tally_; }

  private:
    struct PendingTap {
        std::chrono::steady_clock::time_point due;
        PlayerAction action;
        Reply reply;
    };

    Tally& tally_;
    FormControls& form_;
    WindowHost& host_;
    Clock clock_;
    int openBoxes_ = 0;
    bool polling_ = false;
    ErrorShowing errorShowing_;
    PollFollowUp followUp_;
    brine::HeldKeys heldKeys_;
    std::deque<PendingTap> taps_;
    // Told a failing handler's error before its box opens, while an action runs for a client
    // that waits for the outcome.
    Reply failureWitness_;

    void ShowErrorBox(const std::string& errorText);
    // The one-second tick and the early poll: waits while an error box is open.
    void Tick();
    // After every poll: arms the early poll and answers the re-reads that wait for the file.
    void FollowUp();
    void ReleaseDueTaps();
    void ArmTapRelease();
};

}  // namespace brine
