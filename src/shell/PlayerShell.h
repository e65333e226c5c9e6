// Everything around the battle that a window offers the player, once for every window: the
// action runner, the menu and what its entries do, the look and place of the window, the
// hotkeys and the kept battle. A window builds one over its seams and reports to it.
#pragma once

#include <vector>

#include "battle/Tally.h"
#include "io/FileStore.h"
#include "io/FormControls.h"
#include "io/PlayerPlaces.h"
#include "shell/ActionRunner.h"
#include "shell/HotkeyBinder.h"
#include "shell/KeyBackend.h"
#include "shell/MenuModel.h"
#include "shell/PlayerSettings.h"
#include "shell/WindowHost.h"

namespace brine {

struct ShellSeams {
    FormControls& form;
    WindowHost& host;
    FileStore& store;
    SettingsStore& settings;
    PlayerPlaces& places;
    KeyBackend& keys;
};

class PlayerShell {
  public:
    PlayerShell(Tally& tally, const ShellSeams& seams,
                ActionRunner::Clock clock = std::chrono::steady_clock::now);
    PlayerShell(const PlayerShell&) = delete;
    PlayerShell& operator=(const PlayerShell&) = delete;

    // Once the window exists, before it shows: its look, its place where the player left it
    // (when that is on a screen now) and the kept battle, from the settings.
    void Prepare();
    // The start-up sequence, then the hotkeys; a key that does nothing is named in a note.
    void Start();
    // Closing: a battle not kept over a restart goes into the history, the polls stop, every
    // hotkey is released and none stays held.
    void Close();

    ActionRunner& Runner() { return runner_; }
    const PlayerSettings& Settings() const { return settings_; }

    std::vector<MenuEntry> Menu() const;
    void Choose(MenuChoice choice);

    // The window was moved by the player: its place is kept once it rests.
    void WindowMoved();

  private:
    Tally& tally_;
    WindowHost& host_;
    FileStore& store_;
    PlayerPlaces& places_;
    PlayerSettings settings_;
    ActionRunner runner_;
    std::string battlesFile_;
    HotkeyBinder hotkeys_;

    // Battles that end go into the player's history.
    void RecordHistory();
    // Writes the history page and opens it.
    void ShowHistory();
    void BindHotkeys();
    void EditHotkeys();
    void EditTemplate();
    // Problems that leave the tally going: on standard error and in a note.
    void ShowNote(const std::vector<std::string>& lines);
};

}  // namespace brine
