// The core with the shell over it, on in-memory files, form, host, settings and keyboard; the
// shell's clock is the harness's, so a tapped action's hold is a test's to pass.
#pragma once

#include "FakeDesktop.h"
#include "FakeFeed.h"
#include "FakeKeyBackend.h"
#include "FakeRemote.h"
#include "FolderPlaces.h"
#include "Harness.h"
#include "MemoryHost.h"
#include "MemorySettingsStore.h"
#include "RecordingAnnouncer.h"
#include "RecordingSpeaker.h"
#include "shell/PlayerShell.h"

namespace brine::test {

struct ShellHarness : Harness {
    MemoryHost host;
    MemorySettingsStore settings;
    FolderPlaces places;
    FakeKeyBackend keys;
    RecordingSpeaker speaker;
    FakeDesktop desktop;
    RecordingAnnouncer announcer;
    FakeCrypto crypto;
    FakeFeed feed;
    FakeRemote remote;
    std::vector<std::string> addresses{"127.0.0.1", "203.0.113.7", "192.168.1.20"};
    BlockLetters letters;
    FaceCanvas canvas{form, letters};
    std::chrono::steady_clock::time_point steady{};
    PlayerShell shell{tool,
                      {form, canvas, letters, host, files, settings, places, keys, speaker, desktop,
                       announcer, crypto,
                       [this](FeedAct act, FeedFault fault) {
                           return feed.Make(std::move(act), std::move(fault));
                       },
                       [this](FeedAct act, FeedFault fault, RemoteNews news, PairedPhones phones) {
                           return remote.Make(std::move(act), std::move(fault), std::move(news),
                                              std::move(phones));
                       },
                       [this] { return addresses; }},
                      [this] { return steady; }};

    ShellHarness() {
        places.state = "/state";
        places.data = "/data";
    }

    // What the replies to requests and the boxes said, in order.
    std::vector<std::string> events;
    ActionGate::Reply Record(std::string what = "") {
        return [this, what](const std::string& reply) { events.push_back(what + reply); };
    }
    // A portrait that is gone: the next own vessel handler (and the poll that runs it) fails.
    void LosePortrait() {
        SetDataValue("==HomeVessel==", "Cutter");
        files.files.erase(PathIn(kWork, "images/cutter.png"));
    }
    std::string LostPortraitError() const {
        return "Cannot open file " + PathIn(kWork, "images/cutter.png") + ".";
    }

    using Harness::Press;
    // A left press in the middle of a picture's place, as the window reports it.
    void Press(PictureId picture) {
        const PixelRect area = AreaOf(*form.PictureOf(picture).spec);
        shell.PointerDown((area.left + area.right) / 2, (area.top + area.bottom) / 2, false);
    }
    // A click on a picture button, pressed and released.
    void Click(PictureId picture) {
        Press(picture);
        shell.PointerUp();
    }
    // A double click on the enemy's scale figure: its second press, and the release.
    void DoubleClickLabel4() {
        for (const ControlSpec& c : FormLayout()) {
            if (c.kind == ControlKind::Label && c.id == static_cast<int>(LabelId::Label4)) {
                shell.PointerDown(c.left + c.width / 2, c.top + c.height / 2, true);
                shell.PointerUp();
            }
        }
    }

    // Lets time pass on both clocks.
    void Pass(std::chrono::milliseconds duration) {
        Wait(duration);
        steady += duration;
    }
};

}  // namespace brine::test
