// The one place where the core is put together, the same for every window: from what the
// platform hands over (its files, its places, its pictures, its letters, its keys and its
// speaker) the core makes the face and its picture, the settings file and the tally; once the
// window exists, the shell over its host, its desktop and its announcer. A window makes one,
// shows the picture and reports to its shell.
#pragma once

#include <optional>
#include <string_view>

#include "battle/Tally.h"
#include "face/Face.h"
#include "face/FaceCanvas.h"
#include "face/PictureSource.h"
#include "feed/FeedSecret.h"
#include "io/FileStore.h"
#include "io/PlayerPlaces.h"
#include "shell/ControlAnnouncer.h"
#include "shell/CueSpeaker.h"
#include "shell/DesktopWatch.h"
#include "shell/KeyBackend.h"
#include "shell/PlayerShell.h"
#include "shell/SettingsFile.h"
#include "shell/WindowHost.h"

namespace brine {

struct PlatformSeams {
    FileStore& store;
    PlayerPlaces& places;
    const PictureSource& pictures;
    TextPainter& letters;  // the captions' letters, drawn into the face's picture
    KeyBackend& keys;
    CueSpeaker& speaker;
    std::string_view lineBreak;  // a new settings file's, as the system writes text files
    const Crypto& crypto;        // the live feed's hash and randomness
};

// What only a window that exists can give.
struct WindowSeams {
    WindowHost& host;
    DesktopWatch& desktop;
    ControlAnnouncer& announcer;
};

class TallyParts {
  public:
    explicit TallyParts(const PlatformSeams& platform);
    TallyParts(const TallyParts&) = delete;
    TallyParts& operator=(const TallyParts&) = delete;

    Face& Shown() { return face_; }
    const Face& Shown() const { return face_; }
    // The face composed into one picture, which the window shows.
    FaceCanvas& Canvas() { return canvas_; }
    Tally& Core() { return tally_; }
    const Tally& Core() const { return tally_; }

    // Made once, when the window's own seams exist.
    PlayerShell& MakeShell(const WindowSeams& window);

  private:
    PlatformSeams platform_;
    Face face_;
    FaceCanvas canvas_;
    SettingsFile settings_;
    Tally tally_;
    std::optional<PlayerShell> shell_;
};

}  // namespace brine
