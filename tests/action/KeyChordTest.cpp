/*
 * Checks that a hotkey's text is parsed into the expected chord and written back in one fixed
 * form, and that a refused hotkey is explained in full. Each table row drives the same test: the
 * parsed result is compared first, and the written form only where a chord came out.
 */
#include "action/KeyChord.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

struct ChordCase {
    const char* name;
    std::string text;
    // Chords are compared whole, so a key of the keypad differs from the same key elsewhere.
    std::optional<KeyChord> chord;  // none: refused
    std::string written;            // what Text() gives back
};

class Chords : public testing::TestWithParam<ChordCase> {};

TEST_P(Chords, AreReadAndWrittenBackInOneForm) {
    const ChordCase& c = GetParam();
    const std::optional<KeyChord> chord = KeyChord::Parse(c.text);
    // Two empty optionals are equal, so a refused row passes here and skips the check below.
    // ASSERT stops a row that parsed wrongly before its text is compared.
    ASSERT_EQ(chord, c.chord);
    if (chord) {
        EXPECT_EQ(chord->Text(), c.written);
    }
}

KeyChord Chord(std::string key, bool control, bool alt, bool shift = false, bool super = false,
               bool keypad = false) {
    // KeyChord's fields start with super, while the parameters start with control and alt, which
    // most rows set.
    return KeyChord{super, control, alt, shift, keypad, std::move(key)};
}

// The plus sign both separates and names a key: "Ctrl++" is Ctrl with the plus key, while "Ctrl+"
// has no key and is refused. The row names become part of the test names, where GoogleTest takes
// no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Command, Chords,
    testing::Values(
        ChordCase{"control_alt_digit", "Ctrl+Alt+1", Chord("1", true, true), "Ctrl+Alt+1"},
        ChordCase{"key_alone", "F9", Chord("F9", false, false), "F9"},
        ChordCase{"keypad", "Num+5", Chord("5", false, false, false, false, true), "Num+5"},
        ChordCase{"plus_key", "Ctrl++", Chord("+", true, false), "Ctrl++"},
        ChordCase{"keypad_plus", "Ctrl+Num++", Chord("+", true, false, false, false, true),
                  "Ctrl+Num++"},
        ChordCase{"every_modifier_in_any_order", "shift+alt+META+ctrl+PgUp",
                  Chord("PgUp", true, true, true, true), "Meta+Ctrl+Alt+Shift+PgUp"},
        ChordCase{"small_letter", "Alt+q", Chord("Q", false, true), "Alt+Q"},
        ChordCase{"comma_key", "Ctrl+,", Chord(",", true, false), "Ctrl+,"},
        ChordCase{"empty", "", std::nullopt, ""},
        ChordCase{"modifier_without_key", "Ctrl+", std::nullopt, ""},
        ChordCase{"two_keys", "Ctrl+A+B", std::nullopt, ""},
        ChordCase{"a_sequence_of_two", "Ctrl+A, B", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyChord, HotkeyProblemsNameTheKeyTheActionAndWhy) {
    EXPECT_EQ(HotkeyProblem("Ctrl+Alt+1", PlayerAction::OwnHit, HotkeyFault::HeldElsewhere),
              "The hotkey Ctrl+Alt+1 for own-hit (a cannon ball hit on your own ship) is held by "
              "another program and does nothing.");
    EXPECT_EQ(HotkeyProblem("F13", PlayerAction::Reread, HotkeyFault::NotOnKeyboard),
              "The hotkey F13 for reread (read the data file again now) is not a key of this "
              "keyboard.");
}

}  // namespace
}  // namespace brine
