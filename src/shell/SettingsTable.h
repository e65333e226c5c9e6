// Every setting of the player's settings file, once: its group, key, kind, default and the
// values it may take. Reading, writing and defaults go through this table only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/SettingsStore.h"

namespace brine {

enum class SettingKind {
    Flag,    // "true" or "false" ("1" and "0" read as well)
    Number,  // a whole number from `least` to `most`
    Place,   // a point of the desktop, "@Point(x y)"
    Key,     // a hotkey as the binding dialog writes it ("Ctrl+Alt+1"); empty: none
    Name,    // a name of one line; empty: none
};

enum class Setting {
    StayOnTop,
    Opacity,
    Zoom,
    Position,
    KeepBattle,
    SoundCues,
    FollowGame,
    FollowAway,
    DimOpacity,
    Locked,
    Tray,
    FeedOn,
    FeedPort,
    FeedSecret,
    RemoteOn,
    RemotePort,
    RemoteAddress,
    RemotePhones,
    Hotkey,  // one per action: the key is the action's name
};

struct SettingSpec {
    Setting setting;
    std::string_view group;
    std::string_view key;  // empty for the hotkeys: the action's name
    SettingKind kind;
    std::string_view fallback;  // what an unset or unusable value reads as
    int least = 0;
    int most = 0;
};

std::span<const SettingSpec> AllSettings();
const SettingSpec& SpecOf(Setting setting);

// The value in the store as the table allows it: the default when it is unset or not one of the
// allowed values. `key` names the action of a hotkey.
std::string ReadSetting(const SettingsStore& store, Setting setting, std::string_view key = {});
// Writes a value (an empty one removes the key): none when the file took it, else why not.
std::optional<std::string> WriteSetting(SettingsStore& store, Setting setting,
                                        const std::string& text, std::string_view key = {},
                                        Unkept unkept = Unkept::HoldsForTheRun);

// A text as the table reads a value of that kind; none when it is not one.
std::optional<std::string> Allowed(const SettingSpec& spec, std::string_view text);

}  // namespace brine
