/*
 * Checks that HotkeyBinder grabs the usable keys from a fake backend and returns one line of text
 * for each key that does nothing. The keys are passed in a table indexed by action, and the number
 * of grabbed keys is compared along with the texts.
 */
#include "shell/HotkeyBinder.h"

#include <gtest/gtest.h>

#include "FakeKeyBackend.h"

namespace brine {
namespace {

struct BindCase {
    std::string name;
    std::vector<std::pair<PlayerAction, std::string>> keys;
    std::vector<std::string> problems;
    std::size_t bound;
};

class Binding : public testing::TestWithParam<BindCase> {};

TEST_P(Binding, NamesEachKeyThatDoesNothing) {
    const BindCase& c = GetParam();
    test::FakeKeyBackend backend;
    backend.missing = {"F13"};
    backend.taken = {"Ctrl+Alt+1"};
    HotkeyBinder binder(backend);
    // Actions that a case does not list keep an empty text, which is neither grabbed nor reported.
    HotkeyTexts keys{};
    for (const auto& [action, key] : c.keys) {
        keys[static_cast<std::size_t>(action)] = key;
    }
    EXPECT_EQ(binder.Bind(keys), c.problems);
    EXPECT_EQ(backend.grabbed.size(), c.bound);
}

using A = PlayerAction;
// In BoundTwice the ram action gets the key and undo-own is reported, so one key is grabbed and
// one line returned. Ctrl+Bogus+X is refused although the backend does not list it as missing.
INSTANTIATE_TEST_SUITE_P(
    Keys, Binding,
    testing::Values(
        BindCase{"NoneBound", {}, {}, 0},
        BindCase{"AllGood", {{A::OwnHit, "Ctrl+Alt+2"}, {A::Reread, "F9"}}, {}, 2},
        BindCase{"HeldByAnotherProgram",
                 {{A::OwnHit, "Ctrl+Alt+1"}},
                 {"The hotkey Ctrl+Alt+1 for own-hit (a cannon ball hit on your own ship) is held "
                  "by another program and does nothing."},
                 0},
        BindCase{"BoundTwice",
                 {{A::Ram, "Ctrl+Alt+Q"}, {A::UndoOwn, "Ctrl+Alt+Q"}},
                 {"The hotkey Ctrl+Alt+Q for undo-own (undo your ship's last event) is bound to "
                  "another action too."},
                 1},
        BindCase{"NotOnTheKeyboard",
                 {{A::Reset, "F13"}, {A::Score, "Ctrl+Bogus+X"}},
                 {"The hotkey F13 for reset (reset all damage) is not a key of this keyboard.",
                  "The hotkey Ctrl+Bogus+X for score (write the score report) is not a key of "
                  "this keyboard."},
                 0}),
    [](const auto& info) { return info.param.name; });

TEST(Binding, WhereNoKeyCanBeBoundOneLineSaysWhyOnceAKeyIsBound) {
    test::FakeKeyBackend backend;
    backend.unavailable = "Hotkeys work in an X11 session only.";
    HotkeyBinder binder(backend);
    // With no key bound there is nothing to explain, so the unavailable backend is not mentioned;
    // two bound keys then give one shared line, not two.
    EXPECT_TRUE(binder.Bind({}).empty());
    const HotkeyTexts keys{"F9", "F10"};
    EXPECT_EQ(binder.Bind(keys), std::vector<std::string>{"Hotkeys work in an X11 session only."});
}

}  // namespace
}  // namespace brine
