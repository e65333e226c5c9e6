#include "shell/SettingsTable.h"

#include <array>
#include <charconv>

#include "model/InEnumOrder.h"

#include "shell/WindowPlace.h"

namespace brine {

namespace {

using K = SettingKind;
using S = Setting;

constexpr std::array<SettingSpec, 19> kSettings{{
    {S::StayOnTop, "window", "stayOnTop", K::Flag, "true"},
    // 50 % keeps the window readable; the menu offers 100, 85, 70 and 50.
    {S::Opacity, "window", "opacity", K::Number, "100", 50, 100},
    {S::Zoom, "window", "zoom", K::Number, "1", 1, kLargestZoom},
    {S::Position, "window", "position", K::Place, ""},
    {S::KeepBattle, "battle", "keep", K::Flag, "true"},
    {S::SoundCues, "sound", "cues", K::Flag, "false"},
    // The kind of the game's window that the tally follows; empty: none.
    {S::FollowGame, "follow", "game", K::Name, ""},
    // Beside another window the followed tally hides ("hide") or fades and lets clicks through
    // ("dim"), to the percent of `dim`.
    {S::FollowAway, "follow", "away", K::Name, "hide"},
    {S::DimOpacity, "follow", "dim", K::Number, "30", 10, 90},
    // Clicks go through the tally to the game; kept over a restart.
    {S::Locked, "window", "locked", K::Flag, "false"},
    // The tray icon in plain sight too; it shows by itself while the tally is locked or hidden.
    {S::Tray, "window", "tray", K::Flag, "false"},
    // The live feed on 127.0.0.1: whether it runs, its port, and its secret's SHA-256.
    {S::FeedOn, "feed", "on", K::Flag, "false"},
    {S::FeedPort, "feed", "port", K::Number, "48620", 1024, 65535},
    {S::FeedSecret, "feed", "secret", K::Name, ""},
    // The phone remote on a private address: whether it runs, its port, the address chosen
    // (empty: the first private one), and the paired phones with their keys, in one line.
    {S::RemoteOn, "remote", "on", K::Flag, "false"},
    {S::RemotePort, "remote", "port", K::Number, "48621", 1024, 65535},
    {S::RemoteAddress, "remote", "address", K::Name, ""},
    {S::RemotePhones, "remote", "phones", K::Name, ""},
    {S::Hotkey, "hotkeys", "", K::Key, ""},
}};

// SpecOf finds a setting by its place in the table.
static_assert(InEnumOrder(kSettings, &SettingSpec::setting));

}  // namespace

std::span<const SettingSpec> AllSettings() {
    return kSettings;
}

const SettingSpec& SpecOf(Setting setting) {
    return kSettings[static_cast<std::size_t>(setting)];
}

// Returns the text in one standard form, so a flag stored as "1" comes back as "true" and callers
// need compare with one spelling only.
std::optional<std::string> Allowed(const SettingSpec& spec, std::string_view text) {
    switch (spec.kind) {
        case K::Flag:
            if (text == "true" || text == "1") {
                return "true";
            }
            if (text == "false" || text == "0") {
                return "false";
            }
            return std::nullopt;
        case K::Number: {
            int value = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be a number: "85%" stops at the percent sign and is refused,
            // while "085" comes back as "85".
            if (error != std::errc() || end != text.data() + text.size() || value < spec.least ||
                value > spec.most) {
                return std::nullopt;
            }
            return std::to_string(value);
        }
        case K::Place:
            if (const std::optional<ScreenPoint> place = PlaceOfText(text)) {
                return PlaceText(*place);
            }
            return std::nullopt;
        case K::Key:
            return std::string(text);
        case K::Name:
            // A line break would split the entry in the INI file.
            if (text.find_first_of("\r\n") != std::string_view::npos) {
                return std::nullopt;
            }
            return std::string(text);
    }
    return std::nullopt;
}

std::string ReadSetting(const SettingsStore& store, Setting setting, std::string_view key) {
    const SettingSpec& spec = SpecOf(setting);
    // A row without a key of its own takes the caller's, which for a hotkey is the action's name.
    const std::optional<std::string> stored =
        store.Read(spec.group, spec.key.empty() ? key : spec.key);
    if (!stored) {
        return std::string(spec.fallback);
    }
    // An unusable value is replaced only in the answer; the store keeps what it held.
    return Allowed(spec, *stored).value_or(std::string(spec.fallback));
}

std::optional<std::string> WriteSetting(SettingsStore& store, Setting setting,
                                        const std::string& text, std::string_view key,
                                        Unkept unkept) {
    const SettingSpec& spec = SpecOf(setting);
    const std::string_view name = spec.key.empty() ? key : spec.key;
    return store.Write(spec.group, name,
                       text.empty() ? std::nullopt : std::optional<std::string>(text), unkept);
}

}  // namespace brine
