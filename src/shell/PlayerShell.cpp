#include "shell/PlayerShell.h"

#include <algorithm>
#include <cstdlib>

#include "io/BrineError.h"
#include "io/Warn.h"
#include "report/ScoreMessage.h"
#include "shell/BattleKeeping.h"
#include "shell/BoxTitles.h"
#include "shell/CommandExchange.h"
#include "shell/ErrorShowing.h"
#include "shell/HistoryFiles.h"
#include "shell/HotkeyDialogModel.h"
#include "text/Windows1252.h"

namespace brine {

namespace {

// A refused action's note stays as long as the lock's.
constexpr std::chrono::milliseconds kRefusalShown{8000};

}  // namespace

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
      keyboard_(seams.keys),
      hotkeys_(seams.keys),
      following_(settings_, seams.desktop, seams.host,
                 [this] {
                     // Never brighter than the player's own opacity.
                     lock_.SetDimmed(following_.Dimmed(),
                                     std::min(settings_.DimOpacity(), settings_.Look().opacity));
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
      witness_(seams.face, seams.canvas, seams.store) {
    settings_.TellUnkept([this](const std::string& note) { ShowNote({note}); });
    gate_.WhenABoxOpens([this] { pointer_.Cancel(); });
    hotkeys_.DeliverTo([this](PlayerAction action, bool pressed) {
        pressed ? keyPresses_.Down(action) : keyPresses_.Up(action);
    });
}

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
    host_.RunOnWindow([this, request, reply = std::move(reply)] {
        Serve(request, *this, [reply](const std::string& answer) { reply(answer); });
    });
}

void PlayerShell::FollowReach() {
    lock_.GiveUpWithNoWayBack();
    tray_.Follow({lock_.Locked(), lock_.Dimmed(), following_.Hidden()});
}

void PlayerShell::FollowChanges() {
    cues_.Follow();
    readings_.Follow();
    FollowReach();
    feed_.Follow();
    witness_.Follow();
}

void PlayerShell::PressButton(const AccessibleControl& control) {
    if (const std::optional<PlayerAction> action = AccessibleAction(control)) {
        Tap(*action, [](const std::string&) {});
    }
}

void PlayerShell::Prepare() {
    const std::optional<ScreenPoint> place = settings_.Position();
    if (place && OnScreen(*place, host_.Screens())) {
        look_.MoveTo(*place);
    } else {
        look_.Apply();
    }
    ApplyBattleKeeping(tally_, settings_, places_, store_);
    RecordHistory();
}

void PlayerShell::RecordHistory() {
    std::string error;
    if (const std::optional<std::string> file = BattlesFile(places_, error)) {
        battlesFile_ = *file;
        tally_.RecordBattlesIn(battlesFile_, [](const std::string& note) { Warn(note); });
    } else {
        Warn("battles are not added to the history: " + error);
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
}

void PlayerShell::ShowHistory() {
    if (battlesFile_.empty()) {
        ShowNote({"There is no battle history: its folder cannot be made."});
        return;
    }
    try {
        const BattleHistory history = LoadHistory(store_, battlesFile_);
        for (const std::string& note : history.notes) {
            Warn(note);
        }
        const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        host_.OpenPath(WriteHistoryPage(store_, battlesFile_, history, now));
    } catch (const FileStoreError& failed) {
        ShowNote({"The history page cannot be written (" + std::string(failed.what()) + ")."});
    } catch (const std::exception& failed) {
        // The battle on screen goes on whatever the history holds.
        ShowNote({"The battle history cannot be shown (" + std::string(failed.what()) + ")."});
    }
}

void PlayerShell::Start() {
    const std::string advice = places_.UnwritableFolderAdvice();
    bool completed = false;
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
    BindHotkeys();
    following_.Resume();
    lock_.Resume();
    tray_.Resume();
    FollowReach();
    if (const std::optional<std::string> note = feed_.Resume()) {
        host_.ShowNote(*note);
    }
}

void PlayerShell::ListChanged(ListId list) {
    Run([this, list] {
        list == ListId::ComboBox1 ? tally_.ComboBox1Change() : tally_.ComboBox2Change();
    });
}

void PlayerShell::ListChosen(ListId list, int position) {
    face_.SetListPosition(list, position);
    ListChanged(list);
}

MenuContext PlayerShell::Context() const {
    return {following_.State() != Following::Off, lock_.Locked(), host_.HasTray(),
            following_.Hidden(), feed_.On()};
}

std::vector<MenuEntry> PlayerShell::Menu() const {
    return BuildMenu(tally_.State(), settings_, Context());
}

std::vector<MenuEntry> PlayerShell::TrayMenu() const {
    return BuildTrayMenu(tally_.State(), settings_, Context());
}

void PlayerShell::TrayClicked() {
    following_.ShowForNow();
    host_.RaiseTally();
}

void PlayerShell::Choose(MenuChoice choice) {
    ChooseEntry(choice);
    FollowReach();
}

// A dialog opened from the menu does not hold the tally as an error box does: polls, hotkeys
// and requests go on while the player types, and nothing they change is lost when it closes.
void PlayerShell::ChooseEntry(MenuChoice choice) {
    WindowLook look = settings_.Look();
    switch (choice.command) {
        case MenuCommand::Option: {
            const bool on = tally_.State().Options[static_cast<std::size_t>(choice.value - 1)];
            Run([this, choice, on] { tally_.SetOption(choice.value, !on); });
            return;
        }
        case MenuCommand::Template:
            EditTemplate();
            return;
        case MenuCommand::StayOnTop:
            settings_.SetStayOnTop(!look.stayOnTop);
            break;
        case MenuCommand::Opacity:
            settings_.SetOpacity(choice.value);
            break;
        case MenuCommand::Zoom:
            settings_.SetZoom(choice.value);
            break;
        case MenuCommand::Hotkeys:
            EditHotkeys();
            return;
        case MenuCommand::KeepBattle:
            settings_.SetKeepsBattle(!settings_.KeepsBattle());
            ApplyBattleKeeping(tally_, settings_, places_, store_);
            return;
        case MenuCommand::History:
            ShowHistory();
            return;
        case MenuCommand::OpenFolder:
            host_.OpenPath(tally_.State().WorkDir);
            return;
        case MenuCommand::SoundCues:
            settings_.SetPlaysCues(!settings_.PlaysCues());
            cues_.TurnedOn();
            return;
        case MenuCommand::FollowGame:
            following_.Toggle();
            return;
        case MenuCommand::DimAway:
            settings_.SetDimsAway(!settings_.DimsAway());
            return;
        case MenuCommand::TrayIcon:
            if (host_.HasTray()) {
                tray_.SetAsked(choice.value != 0);
            } else {
                host_.ShowNote(
                    "This desktop has no tray for Brinecount's icon. A locked tally is unlocked "
                    "by its unlock key or by brinecount --send unlock.");
            }
            return;
        case MenuCommand::LiveFeed:
            if (const std::optional<std::string> why = feed_.TurnOn()) {
                ShowNote({*why});
                return;
            }
            host_.ShowCopyText(kFeedTitle,
                               "The live feed is on at this address. Add it to OBS as a browser "
                               "source; ?zoom=2&parts=gauges chooses its size and parts.",
                               feed_.Address());
            return;
        case MenuCommand::StopFeed:
            feed_.TurnOff();
            return;
        case MenuCommand::FeedSecret: {
            std::string why;
            if (const std::optional<std::string> token = feed_.NewSecret(why)) {
                host_.ShowCopyText(kFeedTitle,
                                   "The feed's new secret, shown only now; it replaces the one "
                                   "before. Send it with each action: Authorization: Bearer "
                                   "SECRET.",
                                   *token);
            } else {
                ShowNote({"No new feed secret: " + why + ". The secret before still holds."});
            }
            return;
        }
        case MenuCommand::ShowTally:
            TrayClicked();
            return;
        case MenuCommand::Unlock:
            buttons_.ActOnce(PlayerAction::Unlock);
            return;
        case MenuCommand::Lock:
            // A choice made in a menu opened before a lock by key is one already done.
            buttons_.ActOnce(PlayerAction::Lock);
            return;
        case MenuCommand::About:
            host_.ShowAbout(AboutText(settings_.Where()));
            return;
        case MenuCommand::Quit:
            host_.Quit();
            return;
    }
    look_.Apply();
}

void PlayerShell::WindowMoved() {
    host_.StartTimer(ShellTimer::PlaceSave, kPlaceSaveDelay, false, [this] {
        if (const std::optional<ScreenPoint> place = host_.Place()) {
            settings_.SetPosition(*place);
        }
    });
}

void PlayerShell::BindHotkeys() {
    ShowNote(hotkeys_.Bind(settings_.Hotkeys()));
}

// The dialog must see the keys it binds, so none is bound while it is open.
void PlayerShell::EditHotkeys() {
    hotkeys_.ReleaseAll();
    keyPresses_.Forget();
    const auto refusal = [this](const HotkeyTexts& keys) {
        return HotkeyDialogModel::Refusal(keys, keyboard_);
    };
    if (const std::optional<HotkeyTexts> keys = host_.AskHotkeys(settings_.Hotkeys(), refusal)) {
        settings_.SetHotkeys(*keys);
    }
    BindHotkeys();
}

// The template is the data file's: it is written as another program would and the poll takes
// it over.
void PlayerShell::EditTemplate() {
    const std::optional<std::u16string> typed =
        host_.AskTemplate(u"Placeholders: " + Windows1252ToUtf16(TemplatePlaceholderList()),
                          Windows1252ToUtf16(tally_.State().MessageTemplate));
    if (!typed) {
        return;
    }
    const std::optional<std::string> bytes = Utf16ToWindows1252(*typed);
    if (!bytes) {
        ShowNote({std::string(kTemplateNotInCodePage)});
        return;
    }
    Run([this, &bytes] { tally_.SetMessageTemplate(*bytes); });
}

void PlayerShell::ShowNote(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    std::string text;
    for (const std::string& line : lines) {
        Warn(line);
        text += (text.empty() ? "" : "\n") + line;
    }
    host_.ShowNote(text);
}

}  // namespace brine
