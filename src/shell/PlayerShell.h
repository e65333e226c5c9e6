// Everything around the battle that a window offers the player, once for every window: its
// actions by button, key and command route, the poll, the menu and what its entries do, the
// look and place of the window, the hotkeys and the kept battle. A window builds one over its
// seams and reports to it, and to nothing else, what the player did.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/Tally.h"
#include "command/CommandRequest.h"
#include "face/Face.h"
#include "face/FaceCanvas.h"
#include "io/FileStore.h"
#include "io/PlayerPlaces.h"
#include "shell/AccessibleReadings.h"
#include "shell/ActionButtons.h"
#include "shell/ActionGate.h"
#include "shell/ControlAnnouncer.h"
#include "shell/CueSpeaker.h"
#include "shell/DesktopWatch.h"
#include "shell/FacePointer.h"
#include "shell/FaceWitness.h"
#include "shell/GameFollowing.h"
#include "shell/HotkeyBinder.h"
#include "shell/KeyBackend.h"
#include "shell/KeyPresses.h"
#include "shell/LiveFeed.h"
#include "shell/MenuCommands.h"
#include "shell/MenuModel.h"
#include "shell/MouseLock.h"
#include "shell/PassingNotes.h"
#include "shell/PhoneRemote.h"
#include "shell/PlayerSettings.h"
#include "shell/PollTicker.h"
#include "shell/SoundCues.h"
#include "shell/TallyLook.h"
#include "shell/TapQueue.h"
#include "shell/TrayIcon.h"
#include "shell/WindowHost.h"

namespace brine {

struct ShellSeams {
    Face& face;
    FaceCanvas& canvas;    // the face's picture, as the window shows it
    TextPainter& letters;  // the system's letters, to set the notes' text
    WindowHost& host;
    FileStore& store;
    SettingsStore& settings;
    PlayerPlaces& places;
    KeyBackend& keys;
    CueSpeaker& speaker;
    DesktopWatch& desktop;
    ControlAnnouncer& announcer;
    const Crypto& crypto;
    LiveFeed::MakeEndpoint makeFeed;       // the live feed's server, made when it is turned on
    PhoneRemote::MakeEndpoint makeRemote;  // the phone remote's, made when it is turned on
    PhoneRemote::ListAddresses addresses;  // the computer's addresses
};

class PlayerShell {
  public:
    PlayerShell(Tally& tally, const ShellSeams& seams,
                PollFollowUp::Clock clock = std::chrono::steady_clock::now);
    PlayerShell(const PlayerShell&) = delete;
    PlayerShell& operator=(const PlayerShell&) = delete;

    // Once the window exists, before it shows: its look, its place where the player left it
    // (when that is on a screen now) and the kept battle, from the settings.
    void Prepare();
    // The start-up sequence, then the poll and the hotkeys; an error ends the start-up and is
    // shown, and the poll then never starts. A key that does nothing is named in a note. What
    // the start-up brings plays no cue. A game followed before is followed again.
    void Start();
    // Closing: a battle not kept over a restart goes into the history, the polls stop, every
    // hotkey is released and none stays held, and the desktop is no longer watched.
    void Close();

    // The one way in for an action, whatever reached it: turned away while an error box is
    // open, refused (the reason shown in a passing note) when the shell cannot do it.
    ActionResult Act(PlayerAction action, ActionEdge edge) { return buttons_.Act(action, edge); }

    // The mouse on the face, at its points (FacePointer): a left press (`twice` for a double
    // click's second), its release wherever the pointer is, and a press the system took away.
    void PointerDown(int x, int y, bool twice) { pointer_.Down(x, y, twice); }
    void PointerUp() { pointer_.Up(); }
    void PointerCancel() { pointer_.Cancel(); }
    // Whether a press is held (the window keeps the mouse for it meanwhile).
    bool PointerHolding() const { return pointer_.Holding(); }
    // Whether a right click at the point opens the menu (anywhere but on a button).
    bool OpensMenuAt(int x, int y) const { return pointer_.OpensMenuAt(x, y); }
    // The hint where the pointer rests, Windows-1252 text; "" for none.
    std::string HintAt(int x, int y) const { return pointer_.HintAt(x, y); }

    // A vessel chosen in a list.
    void ListChanged(ListId list);
    // The player chose the entry at `position` in a list's drop-down: the face takes the choice,
    // then the list's change handler runs.
    void ListChosen(ListId list, int position);
    // The command route: `reply` is told "ok" once the action ran, else why not.
    void Tap(PlayerAction action, ActionGate::Reply reply) { taps_.Tap(action, std::move(reply)); }
    // A whole request of the route, from its server's thread: served on the window's thread,
    // and `reply` told the answer there.
    void Route(const CommandRequest& request, std::function<void(std::string)> reply);

    // Assistive technology: what a control shows now, and a button pressed through it, which
    // runs as the command route runs its action (the pressed look shown for a moment).
    AccessibleReading Reading(const AccessibleControl& control) const {
        return readings_.Reading(control);
    }
    void PressButton(const AccessibleControl& control);

    // While an error box is open the window takes no action: no button, key or request.
    bool TakesActions() const { return gate_.TakesActions(); }
    std::span<const PlayerAction> HeldKeys() const { return keyPresses_.Held(); }
    const PlayerSettings& Settings() const { return settings_; }
    Following FollowsGame() const { return following_.State(); }

    std::vector<MenuEntry> Menu() const;
    // The tray icon's menu: the window's, with Show Brinecount while following hides the tally.
    std::vector<MenuEntry> TrayMenu() const;
    void Choose(MenuChoice choice);
    // A click on the tray icon: the tally shows, even when following hid it, and comes to the
    // front without taking the keyboard.
    void TrayClicked();
    bool TrayIconShown() const { return tray_.Shown(); }
    bool Locked() const { return lock_.Locked(); }
    bool FeedOn() const { return feed_.On(); }
    bool RemoteOn() const { return remote_.On(); }
    // A pairing address for `brinecount --pair`: the remote turned on first when it is off.
    // None, with the reason, when it cannot be.
    std::optional<std::string> PairingAddress(std::string& whyNot);

    // The window was moved by the player: its place is kept once it rests.
    void WindowMoved();

  private:
    Tally& tally_;
    Face& face_;
    WindowHost& host_;
    FileStore& store_;
    PlayerPlaces& places_;
    PlayerSettings settings_;
    SoundCues cues_;
    AccessibleReadings readings_;
    ActionGate gate_;
    PollTicker poll_;
    ActionButtons buttons_;
    KeyPresses keyPresses_;
    FacePointer pointer_;
    TapQueue taps_;
    std::string battlesFile_;
    HotkeyBinder hotkeys_;
    GameFollowing following_;
    TallyLook look_;
    PassingNotes notes_;
    MouseLock lock_;
    TrayIcon tray_;
    LiveFeed feed_;
    PhoneRemote remote_;
    FaceWitness witness_;
    MenuCommands menu_;

    MenuContext Context() const;
    // Locked, dimmed or hidden: the mouse cannot reach the tally.
    void FollowReach();

    // The actions the shell runs itself, the lock and the unlock: none when done, else why not.
    std::optional<std::string> RunShellAction(PlayerAction action);

    // After every handler, the poll's included: what it changed is heard (and the face is
    // written out for the window tests, FaceWitness).
    void FollowChanges();
    // Battles that end go into the player's history.
    void RecordHistory();
    // A handler run for the player: an error ends it and is shown.
    void Run(const std::function<void()>& handler) { gate_.Run(handler); }
};

}  // namespace brine
