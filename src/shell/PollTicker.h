// The poll of the data file: each second once the start-up has completed, and early when a file
// written a moment ago may be taken; a tick waits while an error box is open. A lasting fault
// shows one box, and a client's re-read is answered once its file has been taken over.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "battle/Tally.h"
#include "shell/ActionGate.h"
#include "shell/ErrorShowing.h"
#include "shell/PollFollowUp.h"
#include "shell/WindowThread.h"

namespace brine {

class PollTicker {
  public:
    static constexpr std::chrono::milliseconds kInterval{1000};

    // `beforeTick` comes before each poll that runs and `afterTick` follows it, as the gate's
    // do around each handler.
    PollTicker(
        Tally& tally, WindowThread& host, ActionGate& gate, PollFollowUp::Clock clock,
        std::function<void()> beforeTick = [] {}, std::function<void()> afterTick = [] {});

    // After a completed start-up.
    void Start();
    void Stop();
    // After every handler: arms the early poll and answers the re-reads that wait for the file.
    void FollowUp();
    // A client's re-read has run its poll: `answer` is told once the file was taken over.
    void AwaitReread(ActionGate::Reply answer);

  private:
    Tally& tally_;
    WindowThread& host_;
    ActionGate& gate_;
    bool polling_ = false;
    ErrorShowing errorShowing_;
    PollFollowUp followUp_;
    std::function<void()> beforeTick_;
    std::function<void()> afterTick_;

    void Tick();
};

}  // namespace brine
