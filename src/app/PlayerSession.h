// What lets a player use the window without the mouse and without giving it the keyboard: the
// hotkeys, the command route and the menu entry that binds the keys. Both run exactly the
// handlers that the clicks run.
#pragma once

#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandServer.h"
#include "app/PlayerSettings.h"
#include "app/TForm10.h"
#include "app/X11Hotkeys.h"
#include "command/HeldKeys.h"

namespace brine {

class PlayerSession : public QObject {
  public:
    PlayerSession(TForm10& form, PlayerSettings& settings);
    ~PlayerSession() override;

    // Grabs the bound keys and opens the command route at `socketPath` (none: no route). What
    // does not work is said on standard error and in a box.
    void Start(const std::optional<std::string>& socketPath);

    // The binding dialog; the keys it binds work as soon as it closes.
    void EditHotkeys();

  private:
    TForm10& form_;
    PlayerSettings& settings_;
    std::unique_ptr<X11Hotkeys> hotkeys_;
    std::unique_ptr<CommandServer> server_;
    HeldKeys pressedByKey_;

    void OnHotkey(PlayerAction action, bool pressed);
    void GrabHotkeys();
    void Report(const QStringList& problems);

    void FillMenu(QMenu& menu);
    void EditTemplate();
    // Stay on top, opacity and zoom, from the settings.
    void ApplyLook();
    // The window opens where the player left it, when that place is on a screen now.
    void RestorePosition();
    // Keeps the battle over restarts while the setting says so; turned off, the kept battle
    // is removed, so turning it on again never brings back an old one.
    void ApplyBattleKeeping();
    QTimer positionSave_;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brine
