/*
 * Turns the windows' typed settings into the settings table's text and back; nothing is cached
 * here, so a getter reads through the store on each call. Setters go through Write, which tells
 * the player when the file refuses, except those for the feed secret's hash and the paired phones,
 * which hand the reason to their caller. The getters make no checks of their own and rely on
 * ReadSetting to give text that the setting can take.
 */
#include "shell/PlayerSettings.h"

#include <utility>

#include "shell/SettingsTable.h"

namespace brine {

namespace {

// A yes-or-no setting, read as the table gives it (a value it does not take reads as its
// default) and written as true or false.
bool FlagOf(const SettingsStore& store, Setting setting) {
    return ReadSetting(store, setting) == "true";
}

}  // namespace

// Failures in a row make one note, and a success arms it again: fail, fail, success, fail tells
// the player twice.
void PlayerSettings::Write(Setting setting, const std::string& text, std::string_view key) {
    const std::optional<std::string> why = WriteSetting(store_, setting, text, key);
    if (!why) {
        told_ = false;
    } else if (!std::exchange(told_, true) && tell_) {
        tell_("This choice cannot be kept in " + store_.Where() + " (" + *why +
              "); it holds until Brinecount closes.");
    }
}

// std::stoi throws on text that does not start with a number, so the table has to give numerals
// for opacity and zoom, as it does for the ports and the dim opacity.
WindowLook PlayerSettings::Look() const {
    return WindowLook{FlagOf(store_, Setting::StayOnTop),
                      std::stoi(ReadSetting(store_, Setting::Opacity)),
                      std::stoi(ReadSetting(store_, Setting::Zoom))};
}

void PlayerSettings::SetStayOnTop(bool onTop) {
    WriteFlag(Setting::StayOnTop, onTop);
}

void PlayerSettings::SetOpacity(int percent) {
    Write(Setting::Opacity, std::to_string(percent));
}

void PlayerSettings::SetZoom(int zoom) {
    Write(Setting::Zoom, std::to_string(zoom));
}

std::optional<ScreenPoint> PlayerSettings::Position() const {
    return PlaceOfText(ReadSetting(store_, Setting::Position));
}

void PlayerSettings::SetPosition(ScreenPoint place) {
    Write(Setting::Position, PlaceText(place));
}

bool PlayerSettings::KeepsBattle() const {
    return FlagOf(store_, Setting::KeepBattle);
}

void PlayerSettings::SetKeepsBattle(bool keep) {
    WriteFlag(Setting::KeepBattle, keep);
}

bool PlayerSettings::DimsAway() const {
    // Only the exact text "dim" fades the tally; anything else means hiding.
    return ReadSetting(store_, Setting::FollowAway) == "dim";
}

void PlayerSettings::SetDimsAway(bool dim) {
    Write(Setting::FollowAway, dim ? "dim" : "hide");
}

int PlayerSettings::DimOpacity() const {
    return std::stoi(ReadSetting(store_, Setting::DimOpacity));
}

bool PlayerSettings::Locked() const {
    return FlagOf(store_, Setting::Locked);
}

void PlayerSettings::SetLocked(bool locked) {
    WriteFlag(Setting::Locked, locked);
}

bool PlayerSettings::ShowsTray() const {
    return FlagOf(store_, Setting::Tray);
}

void PlayerSettings::SetShowsTray(bool shown) {
    WriteFlag(Setting::Tray, shown);
}

bool PlayerSettings::FeedOn() const {
    return FlagOf(store_, Setting::FeedOn);
}

void PlayerSettings::SetFeedOn(bool on) {
    WriteFlag(Setting::FeedOn, on);
}

int PlayerSettings::FeedPort() const {
    return std::stoi(ReadSetting(store_, Setting::FeedPort));
}

std::string PlayerSettings::FeedSecretHash() const {
    return ReadSetting(store_, Setting::FeedSecret);
}

std::optional<std::string> PlayerSettings::SetFeedSecretHash(const std::string& hash) {
    // Written past Write, so neither tell_ nor told_ is involved: the caller has the reason and
    // must report it. Unkept::Dropped sets this apart from an ordinary setting, which holds for
    // the run even when the file refuses it.
    return WriteSetting(store_, Setting::FeedSecret, hash, {}, Unkept::Dropped);
}

bool PlayerSettings::RemoteOn() const {
    return FlagOf(store_, Setting::RemoteOn);
}

void PlayerSettings::SetRemoteOn(bool on) {
    WriteFlag(Setting::RemoteOn, on);
}

int PlayerSettings::RemotePort() const {
    return std::stoi(ReadSetting(store_, Setting::RemotePort));
}

std::string PlayerSettings::RemoteAddress() const {
    return ReadSetting(store_, Setting::RemoteAddress);
}

void PlayerSettings::SetRemoteAddress(const std::string& address) {
    Write(Setting::RemoteAddress, address);
}

std::string PlayerSettings::RemotePhones() const {
    return ReadSetting(store_, Setting::RemotePhones);
}

std::optional<std::string> PlayerSettings::SetRemotePhones(const std::string& phones) {
    // The same path as the feed secret's; PhoneRemote::Keep words the note from the reason
    // returned.
    return WriteSetting(store_, Setting::RemotePhones, phones, {}, Unkept::Dropped);
}

bool PlayerSettings::PlaysCues() const {
    return FlagOf(store_, Setting::SoundCues);
}

void PlayerSettings::SetPlaysCues(bool play) {
    WriteFlag(Setting::SoundCues, play);
}

std::string PlayerSettings::FollowedGame() const {
    return ReadSetting(store_, Setting::FollowGame);
}

void PlayerSettings::SetFollowedGame(const std::string& kind) {
    Write(Setting::FollowGame, kind);
}

HotkeyTexts PlayerSettings::Hotkeys() const {
    HotkeyTexts keys;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        // The action's enum value is its place in the array, and its name is the key that tells
        // its entry in the table from the others.
        keys[static_cast<std::size_t>(info.action)] =
            ReadSetting(store_, Setting::Hotkey, info.name);
    }
    return keys;
}

// Every action is written, changed or not, and an unbound one as empty text. If the file refuses
// them all, told_ holds the player's notes to one instead of one for each action.
void PlayerSettings::SetHotkeys(const HotkeyTexts& keys) {
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        Write(Setting::Hotkey, keys[static_cast<std::size_t>(info.action)], info.name);
    }
}

}  // namespace brine
