/*
 * Describes the window's and the tray's menus as plain values and acts on nothing. Labels, check
 * marks and choices are worked out from the battle state, the settings and the context at the
 * moment of the call, so a menu has to be built anew to show a later change. The tray's menu is
 * the window's with an addition at the top, which keeps the two alike. Each choice is meant for
 * MenuCommands::Choose, and the values set here must agree with how it reads them.
 */
#include "shell/MenuModel.h"

#include <algorithm>

#include "command/CommandLine.h"
#include "shell/OptionNames.h"

namespace brine {

namespace {

MenuEntry Item(std::string label, MenuChoice choice) {
    return MenuEntry{std::move(label), choice, false, false, {}};
}

// Differs from Item in being checkable: the first flag says that a mark can be shown, the second
// whether it is.
MenuEntry Check(std::string label, MenuChoice choice, bool checked) {
    return MenuEntry{std::move(label), choice, true, checked, {}};
}

MenuEntry Submenu(std::string label, std::vector<MenuEntry> entries) {
    // A submenu has no action, and Quit merely fills the field. Code that handles entries must
    // look for children first, because passing this choice to Choose would quit the program.
    return MenuEntry{std::move(label), {MenuCommand::Quit}, false, false, std::move(entries)};
}

MenuEntry Separator() {
    return MenuEntry{};
}

}  // namespace

// The options and the template are the data file's: choosing them edits the file and the poll
// takes the edit over. The rest is the player's settings'.
std::vector<MenuEntry> BuildMenu(const BattleState& state, const PlayerSettings& settings,
                                 const MenuContext& context) {
    const WindowLook look = settings.Look();
    std::vector<MenuEntry> options;
    // Options are numbered from 1 in names and choices, but from 0 in the state: k = 3 carries the
    // value 3 and takes its mark from index 2.
    for (int k = 1; k <= kOptionCount; ++k) {
        options.push_back(Check(std::string(OptionName(k)), {MenuCommand::Option, k},
                                state.Options[static_cast<std::size_t>(k - 1)]));
    }
    std::vector<MenuEntry> opacities;
    for (const int percent : kOpacities) {
        // The mark needs an exact match, so an opacity in the settings that is not among
        // kOpacities leaves the whole submenu unmarked.
        opacities.push_back(Check(std::to_string(percent) + " %", {MenuCommand::Opacity, percent},
                                  look.opacity == percent));
    }
    std::vector<MenuEntry> zooms;
    for (int zoom = 1; zoom <= kLargestZoom; ++zoom) {
        zooms.push_back(
            Check("\u00d7" + std::to_string(zoom), {MenuCommand::Zoom, zoom}, look.zoom == zoom));
    }
    // The tray entry's value is the state to change to: 0 while the icon is shown, 1 while it is
    // not. Without a tray it becomes a plain item that can still be chosen, and Choose answers it
    // with a note.
    std::vector<MenuEntry> menu{
        Submenu("Options", std::move(options)),
        Item("Report template...", {MenuCommand::Template}),
        Separator(),
        Check("Stay on top", {MenuCommand::StayOnTop}, look.stayOnTop),
        Submenu("Opacity", std::move(opacities)),
        Submenu("Zoom", std::move(zooms)),
        Item("Hotkeys...", {MenuCommand::Hotkeys}),
        Check("Keep the battle over a restart", {MenuCommand::KeepBattle}, settings.KeepsBattle()),
        Separator(),
        Item("Battle history...", {MenuCommand::History}),
        Item("Open the working folder", {MenuCommand::OpenFolder}),
        Item("Live feed\u2026", {MenuCommand::LiveFeed}),
        Item("New feed secret\u2026", {MenuCommand::FeedSecret}),
        Item("Phone remote\u2026", {MenuCommand::PhoneRemote}),
        Item("Paired phones\u2026", {MenuCommand::PairedPhones}),
        Check("Sound cues", {MenuCommand::SoundCues}, settings.PlaysCues()),
        context.hasTray ? Check("Tray icon", {MenuCommand::TrayIcon, settings.ShowsTray() ? 0 : 1},
                                settings.ShowsTray())
                        : Item("Tray icon (this desktop has no tray)", {MenuCommand::TrayIcon}),
        Check("Dim instead of hiding", {MenuCommand::DimAway}, settings.DimsAway()),
        context.locked ? Item("Unlock", {MenuCommand::Unlock})
                       : Item("Lock (clicks go to the game)", {MenuCommand::Lock}),
        Item(context.following ? "Stop following" : "Follow the game window\u2026",
             {MenuCommand::FollowGame}),
        Item("About Brinecount", {MenuCommand::About}),
        Item("Quit", {MenuCommand::Quit}),
    };
    if (context.feedOn) {
        // Found by its command, so entries can be added or moved above without touching this. The
        // list must go on holding a LiveFeed entry, since feed + 1 is not valid from the end.
        const auto feed = std::find_if(menu.begin(), menu.end(), [](const MenuEntry& entry) {
            return entry.choice.command == MenuCommand::LiveFeed;
        });
        menu.insert(feed + 1, Item("Stop the live feed", {MenuCommand::StopFeed}));
    }
    if (context.remoteOn) {
        // Searched for only now, because the insertion above can move the entries and invalidate
        // earlier iterators.
        const auto remote = std::find_if(menu.begin(), menu.end(), [](const MenuEntry& entry) {
            return entry.choice.command == MenuCommand::PhoneRemote;
        });
        menu.insert(remote + 1, Item("Stop the phone remote", {MenuCommand::StopRemote}));
    }
    return menu;
}

std::vector<MenuEntry> BuildTrayMenu(const BattleState& state, const PlayerSettings& settings,
                                     const MenuContext& context) {
    std::vector<MenuEntry> menu = BuildMenu(state, settings, context);
    if (context.hidden) {
        // Put before everything else, so a hidden window's way back is the first entry of the
        // tray's menu.
        menu.insert(menu.begin(), {Item("Show Brinecount", {MenuCommand::ShowTally}), Separator()});
    }
    return menu;
}

std::string AboutText(const std::string& settingsFile) {
    // Nothing is put between the two parts, so a line break there has to come from VersionText.
    return VersionText() + "A damage tally kept on top of a sea battle.\nSettings: " + settingsFile;
}

}  // namespace brine
