// An announcer that records the names of the controls it was told about, listening or not as a
// test sets.
#pragma once

#include <string>
#include <vector>

#include "shell/ControlAnnouncer.h"

namespace brine::test {

struct RecordingAnnouncer : ControlAnnouncer {
    bool listening = true;
    std::vector<std::string> changed;

    bool Listening() const override { return listening; }
    void Changed(const AccessibleControl& control, const AccessibleReading&,
                 const AccessibleReading&) override {
        changed.emplace_back(control.name);
    }
};

}  // namespace brine::test
