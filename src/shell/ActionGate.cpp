/*
 * Runs each handler between two hooks, turns its exception into an error box and counts the open
 * boxes, which is what closes the gate.
 */
#include "shell/ActionGate.h"

#include <exception>
#include <utility>

#include "command/CommandRequest.h"
#include "shell/ErrorShowing.h"

namespace brine {

void ActionGate::ShowErrorBox(const std::string& errorText) {
    if (boxOpens_) {
        boxOpens_();
    }
    // With two boxes open, closing one leaves 1, so the gate stays closed.
    ++openBoxes_;
    host_.ShowErrorBox(ErrorShowing::BoxText(errorText));
    --openBoxes_;
}

void ActionGate::Run(const std::function<void()>& handler) {
    beforeEachRun_();
    try {
        handler();
    } catch (const std::exception& error) {
        if (failureWitness_) {
            // The exchange empties the witness before calling it, so one act reports at most one
            // failure.
            std::exchange(failureWitness_,
                          nullptr)(ErrorReply(ErrorShowing::BoxText(error.what())));
        }
        ShowErrorBox(error.what());
    }
    afterEachRun_();
}

bool ActionGate::RunWitnessed(const std::function<void()>& act, const Reply& witness) {
    bool failed = false;
    failureWitness_ = [&failed, &witness](const std::string& errorReply) {
        failed = true;
        witness(errorReply);
    };
    act();
    failureWitness_ = nullptr;
    return !failed;
}

}  // namespace brine
