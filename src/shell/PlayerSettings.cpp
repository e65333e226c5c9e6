#include "shell/PlayerSettings.h"

#include "shell/SettingsTable.h"

namespace brine {

namespace {

std::string FlagText(bool on) {
    return on ? "true" : "false";
}

}  // namespace

WindowLook PlayerSettings::Look() const {
    return WindowLook{ReadSetting(store_, Setting::StayOnTop) == "true",
                      std::stoi(ReadSetting(store_, Setting::Opacity)),
                      std::stoi(ReadSetting(store_, Setting::Zoom))};
}

void PlayerSettings::SetStayOnTop(bool onTop) {
    WriteSetting(store_, Setting::StayOnTop, FlagText(onTop));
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
    return ReadSetting(store_, Setting::KeepBattle) == "true";
}

void PlayerSettings::SetKeepsBattle(bool keep) {
    WriteSetting(store_, Setting::KeepBattle, FlagText(keep));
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
    return ReadSetting(store_, Setting::Locked) == "true";
}

void PlayerSettings::SetLocked(bool locked) {
    WriteSetting(store_, Setting::Locked, FlagText(locked));
}

bool PlayerSettings::ShowsTray() const {
    return ReadSetting(store_, Setting::Tray) == "true";
}

void PlayerSettings::SetShowsTray(bool shown) {
    WriteSetting(store_, Setting::Tray, FlagText(shown));
}

bool PlayerSettings::FeedOn() const {
    return ReadSetting(store_, Setting::FeedOn) == "true";
}

void PlayerSettings::SetFeedOn(bool on) {
    WriteSetting(store_, Setting::FeedOn, FlagText(on));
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
    return ReadSetting(store_, Setting::SoundCues) == "true";
}

void PlayerSettings::SetPlaysCues(bool play) {
    WriteSetting(store_, Setting::SoundCues, FlagText(play));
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
