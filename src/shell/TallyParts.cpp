/*
 * Builds the core in two steps: the constructor makes what needs no window, and MakeShell, called
 * once a window exists, puts the shell over those same parts.
 */
#include "shell/TallyParts.h"

#include "feed/FeedPage.h"
#include "feed/FeedServer.h"
#include "remote/LocalAddresses.h"
#include "remote/PhonePage.h"
#include "remote/RemoteServer.h"

namespace brine {

// Members are built in the order the class declares them, so the canvas and the tally get a
// finished face; they are destroyed in reverse, the shell first.
TallyParts::TallyParts(const PlatformSeams& platform)
    : platform_(platform),
      face_(platform.pictures, platform.store),
      canvas_(face_, platform.letters),
      settings_(platform.store, SettingsPathIn(platform.places), platform.lineBreak),
      tally_(face_, platform.store) {
    // The canvas needs the face to be built, so the face can be given its canvas only here.
    face_.DrawIn(&canvas_);
}

PlayerShell& TallyParts::MakeShell(const WindowSeams& window) {
    // A second call would destroy the first shell and leave the reference returned for it
    // dangling.
    return shell_.emplace(
        tally_, ShellSeams{face_, canvas_, platform_.letters, window.host, platform_.store,
                           settings_, platform_.places, platform_.keys, platform_.speaker,
                           window.desktop, window.announcer, platform_.crypto,
                           [this](FeedAct act, FeedFault fault) -> std::unique_ptr<FeedEndpoint> {
                               // The page is made anew from the face for each server.
                               return std::make_unique<FeedServer>(platform_.crypto, std::move(act),
                                                                   std::move(fault),
                                                                   FeedPageHtml(face_));
                           },
                           [this](FeedAct act, FeedFault fault, RemoteNews news,
                                  PairedPhones phones) -> std::unique_ptr<RemoteEndpoint> {
                               return std::make_unique<RemoteServer>(
                                   platform_.crypto, std::move(act), std::move(fault),
                                   std::move(news), PhonePageHtml(face_), std::move(phones));
                           },
                           [] { return LocalAddresses(); }});
}

}  // namespace brine
