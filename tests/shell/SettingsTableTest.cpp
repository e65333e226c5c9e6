/*
 * Checks how player settings are read from and written to a key/value store, with an in-memory
 * store standing in for the settings file. Reading is covered twice: through PlayerSettings on an
 * empty store, and through ReadSetting with one stored text per case. The write test goes the
 * other way, calling the setters and then comparing the store's raw contents. Both directions use
 * the same "group/key" names and text forms, so a change to either has to be matched in the
 * expectations here.
 */
#include "shell/SettingsTable.h"

#include <gtest/gtest.h>

#include "MemorySettingsStore.h"
#include "shell/PlayerSettings.h"

namespace brine {
namespace {

using test::MemorySettingsStore;

TEST(PlayerSettings, AnEmptyFileReadsAsTheDefaults) {
    MemorySettingsStore store;
    const PlayerSettings settings(store);
    EXPECT_EQ(settings.Look(), (WindowLook{true, 100, 1}));
    EXPECT_EQ(settings.Position(), std::nullopt);
    EXPECT_TRUE(settings.KeepsBattle());
    EXPECT_EQ(settings.Hotkeys(), HotkeyTexts{});
}

// What the file holds (as either system wrote it, or a player by hand) and what it reads as.
struct ValueCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    std::string name;
    std::string key;  // group/key
    std::string stored;
    Setting setting;
    // Always text, even for flags and numbers; a position that cannot be parsed reads as the empty
    // string.
    std::string read;
};

class StoredValues : public testing::TestWithParam<ValueCase> {};

TEST_P(StoredValues, ReadAsTheTableAllows) {
    const ValueCase& c = GetParam();
    MemorySettingsStore store;
    store.values[c.key] = c.stored;
    // The Hotkey case depends on this name, as its value is stored under hotkeys/own-hit; the
    // other cases just pass it along.
    EXPECT_EQ(ReadSetting(store, c.setting, "own-hit"), c.read);
}

// A value outside its range falls back to the default and is not clamped to the nearest limit:
// opacity 10 reads as 100, and port 65536 as 48620. Both ends of a range are tested from each
// side, so 1023 is refused and 1024 kept. RemoteOffUnlessSet stores a different key on purpose,
// which leaves remote/on absent.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValues,
    testing::Values(
        ValueCase{"FlagTrue", "window/stayOnTop", "true", Setting::StayOnTop, "true"},
        ValueCase{"FlagOne", "window/stayOnTop", "1", Setting::StayOnTop, "true"},
        ValueCase{"FlagZero", "battle/keep", "0", Setting::KeepBattle, "false"},
        ValueCase{"FlagOther", "battle/keep", "yes", Setting::KeepBattle, "true"},
        ValueCase{"OpacityInRange", "window/opacity", "85", Setting::Opacity, "85"},
        ValueCase{"OpacityByHand", "window/opacity", "90", Setting::Opacity, "90"},
        ValueCase{"OpacityTooLow", "window/opacity", "10", Setting::Opacity, "100"},
        ValueCase{"OpacityNotANumber", "window/opacity", "8x", Setting::Opacity, "100"},
        ValueCase{"ZoomTooLarge", "window/zoom", "4", Setting::Zoom, "1"},
        ValueCase{"ZoomThree", "window/zoom", "3", Setting::Zoom, "3"},
        ValueCase{"Place", "window/position", "@Point(250 150)", Setting::Position,
                  "@Point(250 150)"},
        ValueCase{"PlaceMangled", "window/position", "250,150", Setting::Position, ""},
        ValueCase{"Hotkey", "hotkeys/own-hit", "Ctrl+Alt+1", Setting::Hotkey, "Ctrl+Alt+1"},
        ValueCase{"FeedPortBelowItsRange", "feed/port", "1023", Setting::FeedPort, "48620"},
        ValueCase{"FeedPortLowest", "feed/port", "1024", Setting::FeedPort, "1024"},
        ValueCase{"FeedPortHighest", "feed/port", "65535", Setting::FeedPort, "65535"},
        ValueCase{"FeedPortAboveItsRange", "feed/port", "65536", Setting::FeedPort, "48620"},
        ValueCase{"RemoteOffUnlessSet", "remote/other", "true", Setting::RemoteOn, "false"},
        ValueCase{"RemoteOn", "remote/on", "true", Setting::RemoteOn, "true"},
        ValueCase{"RemotePort", "remote/port", "50000", Setting::RemotePort, "50000"},
        ValueCase{"RemotePortBelowItsRange", "remote/port", "80", Setting::RemotePort, "48621"},
        ValueCase{"RemotePortAboveItsRange", "remote/port", "70000", Setting::RemotePort, "48621"},
        ValueCase{"RemoteAddress", "remote/address", "192.168.1.20", Setting::RemoteAddress,
                  "192.168.1.20"},
        ValueCase{"DimBelowItsRange", "follow/dim", "9", Setting::DimOpacity, "30"},
        ValueCase{"DimLowest", "follow/dim", "10", Setting::DimOpacity, "10"},
        ValueCase{"DimHighest", "follow/dim", "90", Setting::DimOpacity, "90"},
        ValueCase{"DimAboveItsRange", "follow/dim", "91", Setting::DimOpacity, "30"}),
    [](const auto& info) { return info.param.name; });

TEST(PlayerSettings, WrittenValuesUseTheFilesFormsAndAnEmptyKeyIsRemoved) {
    MemorySettingsStore store;
    PlayerSettings settings(store);
    settings.SetStayOnTop(false);
    settings.SetOpacity(70);
    settings.SetZoom(2);
    settings.SetPosition({250, 150});
    HotkeyTexts keys;
    // The index decides the key: slot 0 is written as hotkeys/own-hit and slot 11 as
    // hotkeys/reread.
    keys[0] = "Ctrl+Alt+1";
    keys[11] = "F9";
    settings.SetHotkeys(keys);
    // Comparing the whole map also proves that the hotkey slots left empty add no entries.
    EXPECT_EQ(store.values,
              (std::map<std::string, std::string>{{"hotkeys/own-hit", "Ctrl+Alt+1"},
                                                  {"hotkeys/reread", "F9"},
                                                  {"window/opacity", "70"},
                                                  {"window/position", "@Point(250 150)"},
                                                  {"window/stayOnTop", "false"},
                                                  {"window/zoom", "2"}}));
    // An emptied slot must erase the entry written earlier, not leave the old key or an empty text
    // behind.
    keys[0].clear();
    settings.SetHotkeys(keys);
    EXPECT_FALSE(store.values.contains("hotkeys/own-hit"));
    EXPECT_EQ(settings.Look(), (WindowLook{false, 70, 2}));
}

}  // namespace
}  // namespace brine
