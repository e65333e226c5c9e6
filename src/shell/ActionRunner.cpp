#include "shell/ActionRunner.h"

#include <utility>

#include "command/CommandRequest.h"
#include "io/BrineError.h"

namespace brine {

ActionRunner::ActionRunner(Tally& tally, FormControls& form, WindowHost& host, Clock clock)
    : tally_(tally), form_(form), host_(host), clock_(clock), followUp_(std::move(clock)) {}

void ActionRunner::Start(const std::string& advice) {
    bool completed = false;
    Run([this, &completed, &advice] {
        try {
            tally_.FormShow();
        } catch (const UnwritableFolderError& error) {
            throw BrineError(ErrorShowing::BoxText(error.what()) +
                             (advice.empty() ? "" : "\n" + advice));
        }
        completed = true;
    });
    if (completed) {
        polling_ = true;
        host_.StartTimer(ShellTimer::Poll, kPollInterval, true, [this] { Tick(); });
    }
}

void ActionRunner::Close() {
    polling_ = false;
    host_.StopTimer(ShellTimer::Poll);
    host_.StopTimer(ShellTimer::EarlyPoll);
}

void ActionRunner::ShowErrorBox(const std::string& errorText) {
    ++openBoxes_;
    host_.ShowErrorBox(ErrorShowing::BoxText(errorText));
    --openBoxes_;
}

void ActionRunner::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        if (failureWitness_) {
            std::exchange(failureWitness_,
                          nullptr)(ErrorReply(ErrorShowing::BoxText(error.what())));
        }
        ShowErrorBox(error.what());
    }
    FollowUp();
}

// Ticks go on while an error box is open; a tick then waits for the box.
void ActionRunner::Tick() {
    if (!TakesActions()) {
        return;
    }
    if (const std::optional<std::string> shown =
            errorShowing_.Poll([this] { tally_.Timer1Timer(); })) {
        ShowErrorBox(*shown);
    }
    FollowUp();
}

// Without a completed start-up nothing is polled: a re-read is answered as the file stands.
void ActionRunner::FollowUp() {
    const auto wait = followUp_.AfterPoll(polling_ ? tally_.DataFileSettlesIn() : std::nullopt);
    if (wait && polling_) {
        host_.StartTimer(ShellTimer::EarlyPoll, *wait, false, [this] { Tick(); });
    }
}

void ActionRunner::PressPicture(PictureId picture) {
    if (ActionOfButton(picture)) {
        form_.SetPictureVisible(picture, false);
    }
}

// The release shows the button again and runs its action; the two mode buttons change their
// pictures in their action and show themselves then.
void ActionRunner::ReleasePicture(PictureId picture) {
    const std::optional<PlayerAction> action = ActionOfButton(picture);
    if (!action) {
        return;
    }
    if (picture != PictureId::Image4 && picture != PictureId::Image5) {
        form_.SetPictureVisible(picture, true);
    }
    Run([this, action] { (tally_.*InfoOf(*action).handler)(); });
}

void ActionRunner::PressAction(PlayerAction action) {
    if (const std::optional<PictureId> button = InfoOf(action).button) {
        PressPicture(*button);
        form_.Present();
    }
}

void ActionRunner::ReleaseAction(PlayerAction action) {
    if (const std::optional<PictureId> button = InfoOf(action).button) {
        ReleasePicture(*button);
    } else {
        Label4DoubleClicked();
    }
}

void ActionRunner::KeyDown(PlayerAction action) {
    if (TakesActions() && heldKeys_.Press(action)) {
        PressAction(action);
    }
}

// A release may open an error box, whose message loop brings the next key up here: the key is
// off the held ones before its action runs.
void ActionRunner::KeyUp(PlayerAction action) {
    if (heldKeys_.Release(action)) {
        ReleaseAction(action);
    }
}

void ActionRunner::ListChanged(ListId list) {
    Run([this, list] {
        list == ListId::ComboBox1 ? tally_.ComboBox1Change() : tally_.ComboBox2Change();
    });
}

void ActionRunner::Label4DoubleClicked() {
    Run([this] { tally_.Label4DblClick(); });
}

void ActionRunner::Tap(PlayerAction action, Reply reply) {
    if (!TakesActions()) {
        reply(ErrorReply(kBoxOpenReason));
        return;
    }
    PressAction(action);
    // Without a button there is no pressed look to show.
    const auto hold = InfoOf(action).button ? kTapHold : std::chrono::milliseconds(0);
    taps_.push_back({clock_() + hold, action, std::move(reply)});
    if (hold.count() == 0) {
        ReleaseDueTaps();
    } else if (taps_.size() == 1) {
        ArmTapRelease();
    }
}

void ActionRunner::ArmTapRelease() {
    if (taps_.empty()) {
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(taps_.front().due - clock_());
    host_.StartTimer(ShellTimer::TapRelease, std::max(left, std::chrono::milliseconds(0)), false,
                     [this] { ReleaseDueTaps(); });
}

void ActionRunner::ReleaseDueTaps() {
    while (!taps_.empty() && taps_.front().due <= clock_()) {
        PendingTap tap = std::move(taps_.front());
        taps_.pop_front();
        bool failed = false;
        failureWitness_ = [&failed, &tap](const std::string& errorReply) {
            failed = true;
            tap.reply(errorReply);
        };
        ReleaseAction(tap.action);
        failureWitness_ = nullptr;
        if (failed) {
            continue;
        }
        if (tap.action == PlayerAction::Reread) {
            // Answered once the file is taken over, and shown, or known not to be ready.
            followUp_.AwaitReread([this, reply = std::move(tap.reply)](const std::string& answer) {
                form_.Present();
                reply(answer);
            });
            FollowUp();
        } else {
            tap.reply(std::string(kOkReply));
        }
    }
    ArmTapRelease();
}

}  // namespace brine
