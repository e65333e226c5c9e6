// The command route's actions: the press, a short hold so the pressed look is seen, and the
// release, in the order they came. Each client is told "ok" once its action ran, the error
// before its box opens, or, for a re-read, once the file has been taken over.
#pragma once

#include <chrono>
#include <deque>

#include "action/PlayerAction.h"
#include "face/FormControls.h"
#include "shell/ActionButtons.h"
#include "shell/ActionGate.h"
#include "shell/PollFollowUp.h"
#include "shell/PollTicker.h"
#include "shell/WindowThread.h"

namespace brine {

class TapQueue {
  public:
    // Seen, yet no slower for a script.
    static constexpr std::chrono::milliseconds kHold{100};

    struct Parts {
        ActionButtons& buttons;
        ActionGate& gate;
        PollTicker& poll;
        FormControls& form;
        WindowThread& host;
    };
    TapQueue(const Parts& parts, PollFollowUp::Clock clock) : parts_(parts), clock_(clock) {}

    // Refused at once while an error box is open.
    void Tap(PlayerAction action, ActionGate::Reply reply);

  private:
    struct PendingTap {
        std::chrono::steady_clock::time_point due;
        PlayerAction action;
        ActionGate::Reply reply;
    };

    Parts parts_;
    PollFollowUp::Clock clock_;
    std::deque<PendingTap> taps_;

    void ReleaseDue();
    void ArmRelease();
};

}  // namespace brine
