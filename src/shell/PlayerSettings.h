// The player's settings as the windows use them, read and written through the settings table.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "action/PlayerAction.h"
#include "shell/SettingsStore.h"
#include "shell/SettingsTable.h"
#include "shell/WindowPlace.h"

namespace brine {

// The key of each action as the settings file holds it; empty leaves the action unbound.
using HotkeyTexts = std::array<std::string, kActionCount>;

class PlayerSettings {
  public:
    explicit PlayerSettings(SettingsStore& store) : store_(store) {}

    // Told, in a sentence for the player, when the file could not take a setting (which then
    // holds for this run): once, until the file takes one again.
    void TellUnkept(std::function<void(const std::string& note)> tell) { tell_ = std::move(tell); }

    WindowLook Look() const;
    void SetStayOnTop(bool onTop);
    void SetOpacity(int percent);
    void SetZoom(int zoom);

    // Where the player last left the window; none until it was moved.
    std::optional<ScreenPoint> Position() const;
    void SetPosition(ScreenPoint place);

    // Whether the battle is kept over a restart (the default).
    bool KeepsBattle() const;
    void SetKeepsBattle(bool keep);

    // Whether a ship crossing its melee or sinking maximum plays a cue (off by default).
    bool PlaysCues() const;
    void SetPlaysCues(bool play);

    // The kind of the game window the tally follows; empty when it follows none (the default).
    std::string FollowedGame() const;
    void SetFollowedGame(const std::string& kind);

    // Beside another window, a followed tally fades (to DimOpacity percent) and lets clicks
    // through instead of hiding; off by default.
    bool DimsAway() const;
    void SetDimsAway(bool dim);
    int DimOpacity() const;

    // Whether clicks go through the tally to the game (off by default).
    bool Locked() const;
    void SetLocked(bool locked);
    // Whether the tray icon shows even while the tally is in plain sight (off by default).
    bool ShowsTray() const;
    void SetShowsTray(bool shown);

    // The live feed (off by default), its port, and the SHA-256 of its secret ("" for none).
    bool FeedOn() const;
    void SetFeedOn(bool on);
    int FeedPort() const;
    std::string FeedSecretHash() const;
    // None when kept, else why not; a secret not kept is not in force, not even for this run.
    std::optional<std::string> SetFeedSecretHash(const std::string& hash);

    // The phone remote (off by default), its port, the private address chosen ("" for the
    // first), and the paired phones as PairedPhones keeps them.
    bool RemoteOn() const;
    void SetRemoteOn(bool on);
    int RemotePort() const;
    std::string RemoteAddress() const;
    void SetRemoteAddress(const std::string& address);
    std::string RemotePhones() const;
    // None when kept, else why not.
    std::optional<std::string> SetRemotePhones(const std::string& phones);

    // Nothing is bound until the player binds it.
    HotkeyTexts Hotkeys() const;
    void SetHotkeys(const HotkeyTexts& keys);

    std::string Where() const { return store_.Where(); }

  private:
    SettingsStore& store_;
    std::function<void(const std::string&)> tell_;
    bool told_ = false;  // a failure was told, and the file has taken nothing since

    void Write(Setting setting, const std::string& text, std::string_view key = {});
    void WriteFlag(Setting setting, bool on) { Write(setting, on ? "true" : "false"); }
};

}  // namespace brine
