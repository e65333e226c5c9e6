// The menu of a right click on the window's background, as data: its entries in order, their
// check marks and the choices they offer. Each window only draws it and reports the entry
// chosen.
#pragma once

#include <string>
#include <vector>

#include "model/BattleState.h"
#include "shell/PlayerSettings.h"

namespace brine {

enum class MenuCommand {
    Option,    // value: the option, 1 to 10
    Template,  // "Report template..."
    StayOnTop,
    Opacity,  // value: the percent
    Zoom,     // value: the zoom
    Hotkeys,  // "Hotkeys..."
    KeepBattle,
    History,  // "Battle history..."
    OpenFolder,
    LiveFeed,      // "Live feed…": on, and its address shown
    StopFeed,      // "Stop the live feed", while it is on
    FeedSecret,    // "New feed secret…"
    PhoneRemote,   // "Phone remote…": on, and a pairing address shown
    StopRemote,    // "Stop the phone remote", while it is on
    PairedPhones,  // "Paired phones…"
    SoundCues,
    TrayIcon,    // value 1: "Tray icon" turned on, 0: off; or what the desktop lacks for one
    FollowGame,  // "Follow the game window…", or "Stop following" while it follows
    DimAway,     // "Dim instead of hiding", for following
    Lock,        // "Lock (clicks go to the game)"
    Unlock,      // "Unlock", in its place while locked
    ShowTally,   // "Show Brinecount", in the tray icon's menu while the tally is hidden
    About,
    Quit,
};

struct MenuChoice {
    MenuCommand command;
    int value = 0;
    bool operator==(const MenuChoice&) const = default;
};

struct MenuEntry {
    std::string label;  // empty: a separator
    MenuChoice choice{MenuCommand::Quit};
    bool checkable = false;
    bool checked = false;
    std::vector<MenuEntry> submenu;  // an entry with a submenu opens it, and does nothing itself
};

// What the menu shows of the tally's state beyond the battle and the settings.
struct MenuContext {
    bool following = false;  // the tally follows the game window, or waits for it to be chosen
    bool locked = false;     // the player's lock
    bool hasTray = true;     // the desktop has a tray for the icon
    bool hidden = false;     // following hides the tally now
    bool feedOn = false;     // the live feed runs
    bool remoteOn = false;   // the phone remote runs
};

// The menu as it stands for this battle and these settings.
std::vector<MenuEntry> BuildMenu(const BattleState& state, const PlayerSettings& settings,
                                 const MenuContext& context = {});
// The tray icon's menu: the window's, after Show Brinecount while the tally is hidden.
std::vector<MenuEntry> BuildTrayMenu(const BattleState& state, const PlayerSettings& settings,
                                     const MenuContext& context);

// The About box's text.
std::string AboutText(const std::string& settingsFile);

}  // namespace brine
