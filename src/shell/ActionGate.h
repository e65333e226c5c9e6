// Runs what the player asks for one way, whatever asked: a handler's error ends it and is shown
// in the error box, and while a box is open the window takes no action.
#pragma once

#include <functional>
#include <string>

#include "shell/WindowDialogs.h"

namespace brine {

class ActionGate {
  public:
    // Told a reply line: kOkReply, or an error reply (command/CommandRequest).
    using Reply = std::function<void(const std::string& reply)>;

    // `beforeEachRun` comes before every handler, `afterEachRun` follows it, failed or not (the
    // poll's follow-up).
    ActionGate(WindowDialogs& host, std::function<void()> beforeEachRun,
               std::function<void()> afterEachRun)
        : host_(host),
          beforeEachRun_(std::move(beforeEachRun)),
          afterEachRun_(std::move(afterEachRun)) {}

    // Runs a handler; an error ends it and is shown in the error box.
    void Run(const std::function<void()>& handler);
    // Does `act` for a client that waits for the outcome: a handler it runs that fails tells
    // `witness` the error before its box opens. False when one failed.
    bool RunWitnessed(const std::function<void()>& act, const Reply& witness);

    // While an error box is open the window takes no action: no button, key or request.
    bool TakesActions() const { return openBoxes_ == 0; }
    // Told just before an error box opens: what is held then (a pressed button) is given up.
    void WhenABoxOpens(std::function<void()> told) { boxOpens_ = std::move(told); }
    void ShowErrorBox(const std::string& errorText);

  private:
    WindowDialogs& host_;
    std::function<void()> beforeEachRun_;
    std::function<void()> afterEachRun_;
    std::function<void()> boxOpens_;
    int openBoxes_ = 0;
    Reply failureWitness_;
};

}  // namespace brine
