// The core with the shell over it, on in-memory files, form, host, settings and keyboard; the
// shell's clock is the harness's, so a tapped action's hold is a test's to pass.
#pragma once

#include "FakeKeyBackend.h"
#include "FolderPlaces.h"
#include "Harness.h"
#include "MemoryHost.h"
#include "MemorySettingsStore.h"
#include "shell/PlayerShell.h"

namespace brine::test {

struct ShellHarness : Harness {
    MemoryHost host;
    MemorySettingsStore settings;
    FolderPlaces places;
    FakeKeyBackend keys;
    std::chrono::steady_clock::time_point steady{};
    PlayerShell shell{tool, {form, host, files, settings, places, keys}, [this] { return steady; }};

    ShellHarness() {
        places.state = "/state";
        places.data = "/data";
    }

    ActionRunner& Runner() { return shell.Runner(); }
    // Lets time pass on both clocks.
    void Pass(std::chrono::milliseconds duration) {
        Wait(duration);
        steady += duration;
    }
};

}  // namespace brine::test
