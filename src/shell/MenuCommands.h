// What the entries of the window's menu and of the tray icon's menu do. An action the menu
// offers (Lock, Unlock, Show Brinecount) goes through the one way in for actions; a dialog
// opened from the menu does not hold the tally as an error box does: polls, hotkeys and
// requests go on while the player types, and nothing they change is lost when it closes.
#pragma once

#include <string>

#include "battle/Tally.h"
#include "io/FileStore.h"
#include "io/PlayerPlaces.h"
#include "shell/ActionButtons.h"
#include "shell/ActionGate.h"
#include "shell/GameFollowing.h"
#include "shell/HotkeyBinder.h"
#include "shell/KeyBackend.h"
#include "shell/KeyPresses.h"
#include "shell/LiveFeed.h"
#include "shell/MenuModel.h"
#include "shell/PhoneRemote.h"
#include "shell/PlayerSettings.h"
#include "shell/SoundCues.h"
#include "shell/TallyLook.h"
#include "shell/TrayIcon.h"
#include "shell/WindowHost.h"

namespace brine {

class MenuCommands {
  public:
    struct Parts {
        Tally& tally;
        PlayerSettings& settings;
        WindowHost& host;
        FileStore& store;
        PlayerPlaces& places;
        ActionGate& gate;
        ActionButtons& buttons;
        SoundCues& cues;
        GameFollowing& following;
        TrayIcon& tray;
        LiveFeed& feed;
        PhoneRemote& remote;
        TallyLook& look;
        HotkeyBinder& hotkeys;
        KeyPresses& keyPresses;
        KeyBackend& keyboard;
        const std::string& battlesFile;  // the history's file; empty when it has none
    };

    explicit MenuCommands(const Parts& parts) : parts_(parts) {}

    void Choose(MenuChoice choice);
    // Binds the keys the settings name; a key that does nothing is named in a note.
    void BindHotkeys();

  private:
    Parts parts_;

    void ShowHistory();
    void EditHotkeys();
    void EditTemplate();
    void TurnFeedOn();
    void NewFeedSecret();
    void ShowPairing();
    void EditPhones();
};

}  // namespace brine
