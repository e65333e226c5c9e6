#include "shell/PlayerSettings.h"

#include "shell/SettingsTable.h"

namespace brine {

namespace {

// A yes-or-no setting, read as the table gives it (a value it does not take reads as its
// default) and written as true or false.
bool FlagOf(const SettingsStore& store, Setting setting) {
    return ReadSetting(store, setting) == "true";
}

void WriteFlag(SettingsStore& store, Setting setting, bool on) {
    WriteSetting(store, setting, on ? "true" : "false");
}

}  // namespace

WindowLook PlayerSettings::Look() const {
    return WindowLook{FlagOf(store_, Setting::StayOnTop),
                      std::stoi(ReadSetting(store_, Setting::Opacity)),
                      std::stoi(ReadSetting(store_, Setting::Zoom))};
}

void PlayerSettings::SetStayOnTop(bool onTop) {
    WriteFlag(store_, Setting::StayOnTop, onTop);
}

void PlayerSettings::SetOpacity(int percent) {
    WriteSetting(store_, Setting::Opacity, std::to_string(percent));
}

void PlayerSettings::SetZoom(int zoom) {
    WriteSetting(store_, Setting::Zoom, std::to_string(zoom));
}

std::optional<ScreenPoint> PlayerSettings::Position() const {
    return PlaceOfText(ReadSetting(store_, Setting::Position));
}

void PlayerSettings::SetPosition(ScreenPoint place) {
    WriteSetting(store_, Setting::Position, PlaceText(place));
}

bool PlayerSettings::KeepsBattle() const {
    return FlagOf(store_, Setting::KeepBattle);
}

void PlayerSettings::SetKeepsBattle(bool keep) {
    WriteFlag(store_, Setting::KeepBattle, keep);
}

bool PlayerSettings::DimsAway() const {
    return ReadSetting(store_, Setting::FollowAway) == "dim";
}

void PlayerSettings::SetDimsAway(bool dim) {
    WriteSetting(store_, Setting::FollowAway, dim ? "dim" : "hide");
}

int PlayerSettings::DimOpacity() const {
    return std::stoi(ReadSetting(store_, Setting::DimOpacity));
}

bool PlayerSettings::Locked() const {
    return FlagOf(store_, Setting::Locked);
}

void PlayerSettings::SetLocked(bool locked) {
    WriteFlag(store_, Setting::Locked, locked);
}

bool PlayerSettings::ShowsTray() const {
    return FlagOf(store_, Setting::Tray);
}

void PlayerSettings::SetShowsTray(bool shown) {
    WriteFlag(store_, Setting::Tray, shown);
}

bool PlayerSettings::FeedOn() const {
    return FlagOf(store_, Setting::FeedOn);
}

void PlayerSettings::SetFeedOn(bool on) {
    WriteFlag(store_, Setting::FeedOn, on);
}

int PlayerSettings::FeedPort() const {
    return std::stoi(ReadSetting(store_, Setting::FeedPort));
}

std::string PlayerSettings::FeedSecretHash() const {
    return ReadSetting(store_, Setting::FeedSecret);
}

void PlayerSettings::SetFeedSecretHash(const std::string& hash) {
    WriteSetting(store_, Setting::FeedSecret, hash);
}

bool PlayerSettings::PlaysCues() const {
    return FlagOf(store_, Setting::SoundCues);
}

void PlayerSettings::SetPlaysCues(bool play) {
    WriteFlag(store_, Setting::SoundCues, play);
}

std::string PlayerSettings::FollowedGame() const {
    return ReadSetting(store_, Setting::FollowGame);
}

void PlayerSettings::SetFollowedGame(const std::string& kind) {
    WriteSetting(store_, Setting::FollowGame, kind);
}

HotkeyTexts PlayerSettings::Hotkeys() const {
    HotkeyTexts keys;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        keys[static_cast<std::size_t>(info.action)] =
            ReadSetting(store_, Setting::Hotkey, info.name);
    }
    return keys;
}

void PlayerSettings::SetHotkeys(const HotkeyTexts& keys) {
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        WriteSetting(store_, Setting::Hotkey, keys[static_cast<std::size_t>(info.action)],
                     info.name);
    }
}

}  // namespace brine
