/*
 * Builds the parts behind the tally's window, wires them to each other and hands them the window's
 * events. Handlers run through the gate, with readings_.BeforeHandler ahead of them and
 * FollowChanges after, so that cues, readings, tray, feed, remote and witness catch up with what
 * changed. Prepare sets the window's look and the battle files, Start shows the form and resumes
 * what the settings keep, and Close stops the parts again. FollowReach also runs outside handlers,
 * after a menu choice or a change in following, since either may alter how the player can reach
 * the tally.
 */
#include "shell/PlayerShell.h"

#include <cstdlib>

#include "io/BrineError.h"
#include "io/Warn.h"
#include "shell/BattleKeeping.h"
#include "shell/CommandExchange.h"
#include "shell/ErrorShowing.h"
#include "shell/HistoryFiles.h"
#include "shell/NoteLines.h"
#include "shell/PlayerTexts.h"

namespace brine {

namespace {

// A refused action's note stays as long as the lock's.
constexpr std::chrono::milliseconds kRefusalShown{8000};

}  // namespace

// The callbacks capture this and use other members, some of them listed later, as following_'s
// does with lock_ and tray_. None of them may be called before those members are built.
PlayerShell::PlayerShell(Tally& tally, const ShellSeams& seams, PollFollowUp::Clock clock)
    : tally_(tally),
      face_(seams.face),
      host_(seams.host),
      store_(seams.store),
      places_(seams.places),
      settings_(seams.settings),
      cues_(tally, settings_, seams.speaker),
      readings_(tally, seams.face, seams.announcer),
      gate_(
          seams.host, [this] { readings_.BeforeHandler(); },
          [this] {
              FollowChanges();
              if (const std::string notice = tally_.TakeHistoryNotice(); !notice.empty()) {
                  host_.ShowNote(notice);
              }
              poll_.FollowUp();
          }),
      poll_(
          tally, seams.host, gate_, clock, [this] { readings_.BeforeHandler(); },
          [this] { FollowChanges(); }),
      buttons_(
          tally, seams.face, gate_, [this](PlayerAction action) { return RunShellAction(action); },
          [this](const std::string& why) {
              // The same wherever the action came from: told, and nothing holds the player.
              Warn(why);
              notes_.Show(why, kRefusalShown);
          }),
      keyPresses_(buttons_),
      pointer_(seams.face, buttons_, [this] { Run([this] { tally_.Label4DblClick(); }); }),
      taps_({buttons_, gate_, poll_, seams.face, seams.host}, clock),
      hotkeys_(seams.keys),
      following_(settings_, seams.desktop, seams.host,
                 [this] {
                     // The dimming is set first because FollowReach passes lock_.Dimmed() on to
                     // the tray.
                     lock_.SetDimmed(following_.Dimmed(), settings_.DimOpacity());
                     FollowReach();
                 }),
      look_(settings_, seams.host),
      notes_(seams.host, seams.letters),
      lock_(settings_, seams.host, seams.host, seams.face, hotkeys_, look_, notes_),
      tray_(settings_, seams.host, seams.host),
      feed_(
          settings_, seams.host, seams.host, seams.crypto, seams.face, tally,
          [this](PlayerAction action, std::function<void(const std::string&)> reply) {
              Tap(action, std::move(reply));
          },
          seams.makeFeed),
      remote_(
          settings_, seams.host, seams.host, seams.face, tally,
          [this](PlayerAction action, std::function<void(const std::string&)> reply) {
              Tap(action, std::move(reply));
          },
          seams.makeRemote, seams.addresses),
      witness_(seams.face, seams.canvas, seams.store),
      menu_({tally, settings_, seams.host, seams.store, seams.places, gate_, buttons_, cues_,
             following_, tray_, feed_, remote_, look_, hotkeys_, keyPresses_, seams.keys,
             battlesFile_}) {
    // A setting that cannot be kept is reported on standard error as well as in a note.
    settings_.TellUnkept([this](const std::string& note) { ShowNoteLines(host_, {note}); });
    gate_.WhenABoxOpens([this] { pointer_.Cancel(); });
    hotkeys_.DeliverTo([this](PlayerAction action, bool pressed) {
        pressed ? keyPresses_.Down(action) : keyPresses_.Up(action);
    });
}

// Only Lock can be refused. None comes back both for an action done here and for one that is not
// the shell's, so it does not tell the caller which of the two happened.
std::optional<std::string> PlayerShell::RunShellAction(PlayerAction action) {
    if (action == PlayerAction::Lock) {
        return lock_.Lock();
    }
    if (action == PlayerAction::Unlock) {
        lock_.Unlock();
    }
    if (action == PlayerAction::Show) {
        TrayClicked();
    }
    return std::nullopt;
}

void PlayerShell::Route(const CommandRequest& request, std::function<void(std::string)> reply) {
    // The request and the reply are captured by value, since the work may run after Route has
    // returned and its arguments are gone.
    host_.RunOnWindow([this, request, reply = std::move(reply)] {
        Serve(request, *this, [reply](const std::string& answer) { reply(answer); });
    });
}

// The lock is looked at first, so that the tray is told the state after a lock with no way back
// was given up.
void PlayerShell::FollowReach() {
    lock_.GiveUpWithNoWayBack();
    tray_.Follow({lock_.Locked(), lock_.Dimmed(), following_.Hidden()});
}

void PlayerShell::FollowChanges() {
    cues_.Follow();
    readings_.Follow();
    FollowReach();
    feed_.Follow();
    remote_.Follow();
    witness_.Follow();
}

void PlayerShell::PressButton(const AccessibleControl& control) {
    // A control that stands for no action is ignored; for the others the reply is dropped, as
    // nobody waits for it here.
    if (const std::optional<PlayerAction> action = AccessibleAction(control)) {
        Tap(*action, [](const std::string&) {});
    }
}

void PlayerShell::Prepare() {
    const std::optional<ScreenPoint> place = settings_.Position();
    // A saved place may lie on a screen that is no longer there. The window is then left unmoved
    // and only its look is applied, so it cannot open out of sight.
    if (place && OnScreen(*place, host_.Screens())) {
        look_.MoveTo(*place);
    } else {
        look_.Apply();
    }
    ApplyBattleKeeping(tally_, settings_, places_, store_);
    RecordHistory();
}

// Without a file for the battles the tally still runs: the reason goes to standard error and
// battlesFile_ stays as it was.
void PlayerShell::RecordHistory() {
    std::string error;
    if (const std::optional<std::string> file = BattlesFile(places_, error)) {
        battlesFile_ = *file;
        tally_.RecordBattlesIn(battlesFile_, [](const std::string& note) { Warn(note); });
    } else {
        Warn(NoHistoryRecordText(error));
    }
}

// Every key goes back to the desktop, and none is held any more.
void PlayerShell::Close() {
    tally_.FormClose();
    poll_.Stop();
    hotkeys_.ReleaseAll();
    keyPresses_.Forget();
    following_.Close();
    tray_.Close();
    feed_.Close();
    // Close and not TurnOff: the setting stays on, so the next start's Resume brings the remote
    // back.
    remote_.Close();
}

void PlayerShell::Start() {
    const std::string advice = places_.UnwritableFolderAdvice();
    bool completed = false;
    // The lambda uses locals by reference, so Run has to finish it before returning. If FormShow
    // throws, completed stays false and polling never starts, while the rest of the start goes on
    // once Run returns.
    Run([this, &completed, &advice] {
        try {
            tally_.FormShow();
        } catch (const UnwritableFolderError& error) {
            // A folder that takes no new file: the error and what to do.
            throw BrineError(ErrorShowing::BoxText(error.what()) +
                             (advice.empty() ? "" : "\n" + advice));
        }
        completed = true;
    });
    cues_.Settle();
    readings_.Settle();
    if (completed) {
        poll_.Start();
    }
    // A kept battle that a later start can restore: the player is told what to put back.
    if (const std::string& why = tally_.KeptBattleNotRestored(); !why.empty()) {
        host_.ShowNote(why);
    }
    // The keys are bound before the lock resumes, because MouseLock::Refusal asks whether the
    // unlock key is grabbed. In the other order, a kept lock on a desktop without a tray would be
    // given up although its key works.
    menu_.BindHotkeys();
    following_.Resume();
    lock_.Resume();
    tray_.Resume();
    // Following, lock and tray have all resumed by now, so the tray gets their final state in one
    // go.
    FollowReach();
    if (const std::optional<std::string> note = feed_.Resume()) {
        host_.ShowNote(*note);
    }
    if (const std::optional<std::string> note = remote_.Resume()) {
        host_.ShowNote(*note);
    }
}

void PlayerShell::ListChanged(ListId list) {
    Run([this, list] {
        list == ListId::ComboBox1 ? tally_.ComboBox1Change() : tally_.ComboBox2Change();
    });
}

void PlayerShell::ListChosen(ListId list, int position) {
    // The face gets the new position before the change handler runs; the other way round, the
    // handler would run with the old one still in place.
    face_.SetListPosition(list, position);
    ListChanged(list);
}

MenuContext PlayerShell::Context() const {
    // The values must stand in the order of MenuContext's fields: all six are bool, so two swapped
    // ones would still compile. Following counts as on in every state but Off, and Locked is the
    // player's lock alone, without dimming.
    return {following_.State() != Following::Off,
            lock_.Locked(),
            host_.HasTray(),
            following_.Hidden(),
            feed_.On(),
            remote_.On()};
}

std::vector<MenuEntry> PlayerShell::Menu() const {
    return BuildMenu(tally_.State(), settings_, Context());
}

std::vector<MenuEntry> PlayerShell::TrayMenu() const {
    return BuildTrayMenu(tally_.State(), settings_, Context());
}

// Works whether the remote is on or off, since TurnOn does nothing when it already runs. whyNot is
// written only on failure.
std::optional<std::string> PlayerShell::PairingAddress(std::string& whyNot) {
    if (const std::optional<std::string> why = remote_.TurnOn()) {
        whyNot = *why;
        return std::nullopt;
    }
    std::optional<std::string> address = remote_.NewPairing();
    if (!address) {
        // The remote is on by now, which leaves failed randomness as the reason for no address.
        // The remote stays on.
        whyNot = "the system's randomness failed";
    }
    return address;
}

void PlayerShell::TrayClicked() {
    // A tally that following has hidden must be shown before raising it can bring it into view.
    following_.ShowForNow();
    host_.RaiseTally();
}

void PlayerShell::Choose(MenuChoice choice) {
    menu_.Choose(choice);
    // A choice may change the lock, the tray icon or the unlock key, so the ways back are checked
    // again at once.
    FollowReach();
}

void PlayerShell::WindowMoved() {
    // The place is read when the timer fires, not when the move is reported, so what is saved is
    // where the window stands after the delay. If the host gives no place, the saved one is kept.
    host_.StartTimer(ShellTimer::PlaceSave, kPlaceSaveDelay, false, [this] {
        if (const std::optional<ScreenPoint> place = host_.Place()) {
            settings_.SetPosition(*place);
        }
    });
}

}  // namespace brine
