#include "shell/PollTicker.h"

#include <utility>

namespace brine {

PollTicker::PollTicker(Tally& tally, WindowThread& host, ActionGate& gate,
                       PollFollowUp::Clock clock, std::function<void()> beforeTick,
                       std::function<void()> afterTick)
    : tally_(tally),
      host_(host),
      gate_(gate),
      followUp_(std::move(clock)),
      beforeTick_(std::move(beforeTick)),
      afterTick_(std::move(afterTick)) {}

void PollTicker::Start() {
    polling_ = true;
    host_.StartTimer(ShellTimer::Poll, kInterval, true, [this] { Tick(); });
}

void PollTicker::Stop() {
    polling_ = false;
    host_.StopTimer(ShellTimer::Poll);
    host_.StopTimer(ShellTimer::EarlyPoll);
}

// Ticks go on while an error box is open; a tick then waits for the box.
void PollTicker::Tick() {
    if (!gate_.TakesActions()) {
        return;
    }
    beforeTick_();
    if (const std::optional<std::string> shown =
            errorShowing_.Poll([this] { tally_.Timer1Timer(); })) {
        gate_.ShowErrorBox(*shown);
    }
    afterTick_();
    FollowUp();
}

// Without a completed start-up nothing is polled: a re-read is answered as the file stands.
void PollTicker::FollowUp() {
    const auto wait = followUp_.AfterPoll(polling_ ? tally_.DataFileSettlesIn() : std::nullopt);
    if (wait && polling_) {
        host_.StartTimer(ShellTimer::EarlyPoll, *wait, false, [this] { Tick(); });
    }
}

void PollTicker::AwaitReread(ActionGate::Reply answer) {
    followUp_.AwaitReread(std::move(answer));
    FollowUp();
}

}  // namespace brine
