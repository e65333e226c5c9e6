// Stored keys as Windows names them, and back from what the binding dialog records.
#include "win/VirtualKey.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace brine {
namespace {

struct KeyCase {
    const char* name;
    std::string text;
    std::optional<VirtualKey> key;  // none: no key of this keyboard
    std::string writtenBack;        // the text the key gives back
};

class StoredKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(StoredKeys, AreNamedToWindowsAndBack) {
    const KeyCase& c = GetParam();
    const std::optional<KeyChord> chord = KeyChord::Parse(c.text);
    ASSERT_TRUE(chord);
    const std::optional<VirtualKey> key = VirtualKey::Of(*chord);
    ASSERT_EQ(key, c.key);
    if (key) {
        const std::optional<KeyChord> back = key->Chord();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Text(), c.writtenBack);
    }
}

VirtualKey Key(UINT code, UINT modifiers = 0) {
    return VirtualKey{code, modifiers};
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StoredKeys,
    testing::Values(KeyCase{"control_alt_digit", "Ctrl+Alt+1", Key('1', MOD_CONTROL | MOD_ALT),
                            "Ctrl+Alt+1"},
                    KeyCase{"letter", "Shift+q", Key('Q', MOD_SHIFT), "Shift+Q"},
                    KeyCase{"function_key", "F9", Key(VK_F9), "F9"},
                    KeyCase{"last_function_key", "Alt+F24", Key(VK_F24, MOD_ALT), "Alt+F24"},
                    KeyCase{"keypad_digit", "Num+5", Key(VK_NUMPAD5), "Num+5"},
                    KeyCase{"keypad_plus", "Ctrl+Num++", Key(VK_ADD, MOD_CONTROL), "Ctrl+Num++"},
                    KeyCase{"named_key", "PgDown", Key(VK_NEXT), "PgDown"},
                    KeyCase{"windows_key", "Meta+A", Key('A', MOD_WIN), "Meta+A"},
                    // Windows has one code for both: the keypad's Enter is written back as Return.
                    KeyCase{"keypad_enter", "Num+Enter", Key(VK_RETURN), "Return"},
                    KeyCase{"punctuation", "Alt+,", Key(VK_OEM_COMMA, MOD_ALT), "Alt+,"},
                    KeyCase{"unknown_name", "Ctrl+Alt+Bogus", std::nullopt, ""},
                    KeyCase{"beyond_the_function_keys", "F25", std::nullopt, ""},
                    KeyCase{"letter_on_the_keypad", "Num+A", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog's hotkey control packs its own modifier flags, in another order than MOD_'s.
TEST(HotkeyControl, KeysTravelThroughItUnchanged) {
    const VirtualKey key{'Q', MOD_CONTROL | MOD_SHIFT};
    EXPECT_EQ(key.ForControl(), MAKEWORD('Q', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
    EXPECT_EQ(VirtualKey::FromControl(key.ForControl()), key);
    EXPECT_EQ(VirtualKey::FromControl(MAKEWORD(VK_F9, HOTKEYF_ALT)), (VirtualKey{VK_F9, MOD_ALT}));
}

}  // namespace
}  // namespace brine
