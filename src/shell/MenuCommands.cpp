/*
 * Carries out one menu choice at a time: Choose either acts directly on a collaborator in parts_
 * or hands over to a private method that runs a dialog. Edits of the tally go through the gate,
 * and Show, Lock and Unlock through the buttons, while preferences are written to the settings
 * first and applied afterwards. The dialogs share one pattern: ask, stop quietly when nothing
 * comes back, and tell a failure through ShowNoteLines. The window look is the one thing applied
 * at the end of Choose itself.
 */
#include "shell/MenuCommands.h"

#include <chrono>

#include "face/QrPicture.h"
#include "history/HistoryText.h"
#include "io/QrCode.h"
#include "io/Warn.h"
#include "remote/CodePage.h"
#include "report/ScoreMessage.h"
#include "shell/BattleKeeping.h"
#include "shell/BoxTitles.h"
#include "shell/HistoryFiles.h"
#include "shell/HotkeyDialogModel.h"
#include "shell/NoteLines.h"
#include "shell/PlayerTexts.h"
#include "text/Windows1252.h"

namespace brine {

// A case that changes the window's look ends in break and so reaches the Apply at the bottom; the
// other cases return. A new look setting must break too, or it is saved but not shown.
void MenuCommands::Choose(MenuChoice choice) {
    Tally& tally = parts_.tally;
    PlayerSettings& settings = parts_.settings;
    const WindowLook look = settings.Look();
    switch (choice.command) {
        case MenuCommand::Option: {
            // The value counts from 1 and the array from 0, so option 3 is read at index 2. The
            // state is read now, not taken from the menu, so the choice flips what holds at this
            // moment even if the menu was built earlier.
            const bool on = tally.State().Options[static_cast<std::size_t>(choice.value - 1)];
            parts_.gate.Run([&tally, choice, on] { tally.SetOption(choice.value, !on); });
            return;
        }
        case MenuCommand::Template:
            EditTemplate();
            return;
        case MenuCommand::StayOnTop:
            settings.SetStayOnTop(!look.stayOnTop);
            break;
        case MenuCommand::Opacity:
            settings.SetOpacity(choice.value);
            break;
        case MenuCommand::Zoom:
            settings.SetZoom(choice.value);
            break;
        case MenuCommand::Hotkeys:
            EditHotkeys();
            return;
        case MenuCommand::KeepBattle:
            // Flipped before the call below, which is handed the settings and not the new value.
            settings.SetKeepsBattle(!settings.KeepsBattle());
            ApplyBattleKeeping(tally, settings, parts_.places, parts_.store);
            return;
        case MenuCommand::History:
            ShowHistory();
            return;
        case MenuCommand::OpenFolder:
            parts_.host.OpenPath(tally.State().WorkDir);
            return;
        case MenuCommand::SoundCues:
            settings.SetPlaysCues(!settings.PlaysCues());
            parts_.cues.TurnedOn();
            return;
        case MenuCommand::FollowGame:
            parts_.following.Toggle();
            return;
        case MenuCommand::DimAway:
            settings.SetDimsAway(!settings.DimsAway());
            return;
        case MenuCommand::TrayIcon:
            // Here the value is the state asked for, 1 for shown and 0 for not, so choosing the
            // same entry twice does not flip the icon back. Without a tray the choice is answered
            // with a note and nothing is asked of it.
            if (parts_.host.HasTray()) {
                parts_.tray.SetAsked(choice.value != 0);
            } else {
                parts_.host.ShowNote(std::string(kNoTrayText));
            }
            return;
        case MenuCommand::LiveFeed:
            TurnFeedOn();
            return;
        case MenuCommand::StopFeed:
            parts_.feed.TurnOff();
            return;
        case MenuCommand::FeedSecret:
            NewFeedSecret();
            return;
        case MenuCommand::PhoneRemote:
            ShowPairing();
            return;
        case MenuCommand::StopRemote:
            parts_.remote.TurnOff();
            return;
        case MenuCommand::PairedPhones:
            EditPhones();
            return;
        case MenuCommand::ShowTally:
            parts_.buttons.ActOnce(PlayerAction::Show);
            return;
        case MenuCommand::Unlock:
            parts_.buttons.ActOnce(PlayerAction::Unlock);
            return;
        case MenuCommand::Lock:
            // A choice made in a menu opened before a lock by key is one already done.
            parts_.buttons.ActOnce(PlayerAction::Lock);
            return;
        case MenuCommand::About:
            parts_.host.ShowAbout(AboutText(settings.Where()));
            return;
        case MenuCommand::Quit:
            parts_.host.Quit();
            return;
    }
    // A look chosen: the whole look again, as the settings now have it.
    parts_.look.Apply();
}

void MenuCommands::BindHotkeys() {
    ShowNoteLines(parts_.host, parts_.hotkeys.Bind(parts_.settings.Hotkeys()));
}

// The dialog must see the keys it binds, so none is bound while it is open.
void MenuCommands::EditHotkeys() {
    parts_.hotkeys.ReleaseAll();
    parts_.keyPresses.Forget();
    // Lets the dialog check a set of keys against this keyboard while it is still open, so a
    // refusal can be told before the keys reach the settings.
    const auto refusal = [this](const HotkeyTexts& keys) {
        return HotkeyDialogModel::Refusal(keys, parts_.keyboard);
    };
    if (const std::optional<HotkeyTexts> keys =
            parts_.host.AskHotkeys(parts_.settings.Hotkeys(), refusal)) {
        parts_.settings.SetHotkeys(*keys);
    }
    // Runs whether or not new keys came back: all were released above, so leaving early after a
    // cancelled dialog would leave the player without hotkeys.
    BindHotkeys();
}

// The template is the data file's: it is written as another program would and the poll takes
// it over.
void MenuCommands::EditTemplate() {
    Tally& tally = parts_.tally;
    const std::optional<std::u16string> typed = parts_.host.AskTemplate(
        Windows1252ToUtf16(std::string(kTemplatePromptStart) + TemplatePlaceholderList()),
        Windows1252ToUtf16(tally.State().MessageTemplate));
    if (!typed) {
        return;
    }
    // The dialog works in UTF-16 and the template is kept in Windows-1252. One character outside
    // that code page is enough to refuse the whole text, and the old template then stays as it
    // was.
    const std::optional<std::string> bytes = Utf16ToWindows1252(*typed);
    if (!bytes) {
        ShowNoteLines(parts_.host, {std::string(kTemplateNotInCodePage)});
        return;
    }
    parts_.gate.Run([&tally, &bytes] { tally.SetMessageTemplate(*bytes); });
}

// Writes the history page and opens it. The battle on screen goes on whatever the history
// holds.
void MenuCommands::ShowHistory() {
    if (parts_.battlesFile.empty()) {
        ShowNoteLines(parts_.host, {std::string(kNoHistoryText)});
        return;
    }
    try {
        const BattleHistory history = LoadHistory(parts_.store, parts_.battlesFile);
        // What loading had to remark on goes to Warn and does not stop the page from being
        // written.
        for (const std::string& note : history.notes) {
            Warn(note);
        }
        // Milliseconds since the system clock's epoch, taken once so the page is written for a
        // single moment.
        const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        parts_.host.OpenPath(WriteHistoryPage(parts_.store, parts_.battlesFile, history, now));
    } catch (const FileStoreError& failed) {
        // A failure of the file store has a text of its own; the handler after it takes the other
        // standard exceptions, so none of them leaves the menu command.
        ShowNoteLines(parts_.host, {HistoryPageUnwrittenText(failed.what())});
    } catch (const std::exception& failed) {
        ShowNoteLines(parts_.host, {HistoryUnshownText(failed.what())});
    }
}

void MenuCommands::TurnFeedOn() {
    // TurnOn also returns nothing when the feed is on already, so choosing the entry again simply
    // shows the address once more. While the port is awaited there is a note, and no address is
    // offered.
    if (const std::optional<std::string> why = parts_.feed.TurnOn()) {
        ShowNoteLines(parts_.host, {*why});
        return;
    }
    parts_.host.ShowCopyText(kFeedTitle, std::string(kFeedOnPrompt), parts_.feed.Address());
}

void MenuCommands::NewFeedSecret() {
    std::string why;
    if (const std::optional<std::string> token = parts_.feed.NewSecret(why)) {
        parts_.host.ShowCopyText(kFeedTitle, std::string(kFeedSecretPrompt), *token);
    } else {
        ShowNoteLines(parts_.host, {NoFeedSecretText(why)});
    }
}

// The pairing address and its code; the player may move the remote to another address, and
// gets a new code for it.
void MenuCommands::ShowPairing() {
    PhoneRemote& remote = parts_.remote;
    // Each round shows one address, and only a move to another leads to the next. The bound keeps
    // this finite: with two addresses there are at most three rounds.
    for (std::size_t moves = 0; moves <= remote.Addresses().size(); ++moves) {
        // Asked in each round, since the remote has to be on before a pairing can be made; a
        // refusal ends the whole exchange.
        if (const std::optional<std::string> why = remote.TurnOn()) {
            ShowNoteLines(parts_.host, {*why});
            return;
        }
        const std::optional<std::string> address = remote.NewPairing();
        if (!address) {
            ShowNoteLines(parts_.host, {std::string(kNoPairingText)});
            return;
        }
        // Stays empty when no QR code could be encoded, and that emptiness selects the prompt for
        // the browser below.
        PixelPicture code;
        if (const std::optional<QrModules> modules = EncodeQr(*address)) {
            code = QrPicture(*modules, kPairingCodeScale);
        } else {
            // A build with no QR encoder of its own: the browser draws the code.
            parts_.host.OpenPath(CodePageAddress(*address));
        }
        const std::optional<std::string> other = parts_.host.ShowPairing(
            code, std::string(code.Empty() ? kPairingPromptInBrowser : kPairingPrompt), *address,
            remote.Addresses(), remote.Address());
        // Closing the dialog or picking the address already in use ends here, with the remote left
        // on.
        if (!other || *other == remote.Address()) {
            return;
        }
        if (const std::optional<std::string> why = remote.MoveTo(*other)) {
            ShowNoteLines(parts_.host, {*why});
            return;
        }
    }
}

void MenuCommands::EditPhones() {
    PhoneRemote& remote = parts_.remote;
    std::vector<PhoneRow> rows;
    for (const PairedPhone& phone : remote.Phones()) {
        // The row carries the id because the answer refers to the phone by it, and names can
        // change. A lastSeen of 0 means never seen since pairing and must not be shown as a time;
        // otherwise it is scaled for UtcText, 90 becoming 90000.
        rows.push_back({phone.id, phone.name,
                        phone.lastSeen == 0 ? std::string("not since pairing")
                                            : UtcText(phone.lastSeen * 1000)});
    }
    const std::optional<PhoneChoice> choice = parts_.host.AskPhones(rows);
    if (!choice) {
        return;
    }
    // One dialog makes one change. Whatever is not Forget is carried out as a rename, so a further
    // kind of choice would need its own branch here.
    const std::optional<std::string> unkept = choice->kind == PhoneChoice::Kind::Forget
                                                  ? remote.Forget(choice->id)
                                                  : remote.Rename(choice->id, choice->name);
    if (unkept) {
        ShowNoteLines(parts_.host, {*unkept});
    }
}

}  // namespace brine
