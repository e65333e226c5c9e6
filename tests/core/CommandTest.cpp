// The command route's requests, the command line, and the names both share.
#include <gtest/gtest.h>

#include "command/CommandLine.h"
#include "command/CommandRequest.h"
#include "command/HeldKeys.h"
#include "command/InstanceKey.h"
#include "command/KeyChord.h"

namespace brine {
namespace {

// One entry in chunks stands for one delivery, so a case fixes both the bytes and where they are
// split.
struct RequestCase {
    const char* name;
    std::vector<std::string> chunks;  // as they arrive
    CommandRequest::Status status;
    std::string reply;  // the refusal, for refused requests
};

class Requests : public testing::TestWithParam<RequestCase> {};

// Add's return value is ignored here, and the status is read once after the last chunk. This
// covers requests whose outcome was settled by an earlier chunk. The refusal is compared only
// where one is expected.
TEST_P(Requests, AreTakenOrRefused) {
    const RequestCase& c = GetParam();
    CommandRequest request;
    for (const std::string& chunk : c.chunks) {
        request.Add(chunk);
    }
    EXPECT_EQ(request.Current(), c.status);
    if (c.status == CommandRequest::Status::Refused) {
        EXPECT_EQ(request.Refusal(), c.reply);
    }
}

using S = CommandRequest::Status;
// The length limit lies between "own-hit" and 65 bytes: 64 letters with their line feed are
// refused, and so are 40 + 40 letters with no line feed at all, so an endless line cannot keep a
// request waiting. Splitting "ram" and "ram" into two chunks gives Ready, since the first line
// feed completes the request, while both in one chunk are refused. Names match by exact letter
// case, and a carriage return before the line feed is refused as a bad byte.
INSTANTIATE_TEST_SUITE_P(
    Command, Requests,
    testing::Values(
        RequestCase{"whole", {"own-hit\n"}, S::Ready, ""},
        RequestCase{"in_pieces", {"ene", "my-r", "ock", "\n"}, S::Ready, ""},
        RequestCase{"waiting_for_the_line_feed", {"reset"}, S::Incomplete, ""},
        RequestCase{"unknown", {"sink-all\n"}, S::Refused, "error: unknown action 'sink-all'\n"},
        RequestCase{
            "letter_case_counts", {"Own-Hit\n"}, S::Refused, "error: unknown action 'Own-Hit'\n"},
        RequestCase{"empty_line", {"\n"}, S::Refused, "error: not an action name\n"},
        RequestCase{"control_bytes", {"own-hit\r\n"}, S::Refused, "error: not an action name\n"},
        RequestCase{"eight_bit_bytes", {"own\xE9hit\n"}, S::Refused, "error: not an action name\n"},
        RequestCase{"two_actions", {"ram\nram\n"}, S::Refused, "error: one action per request\n"},
        RequestCase{"later_bytes_are_not_read", {"ram\n", "ram\n"}, S::Ready, ""},
        RequestCase{
            "too_long_at_once", {std::string(5000, 'a')}, S::Refused, "error: request too long\n"},
        RequestCase{"too_long_in_pieces",
                    {std::string(40, 'a'), std::string(40, 'a')},
                    S::Refused,
                    "error: request too long\n"},
        RequestCase{"line_feed_past_the_limit",
                    {std::string(64, 'a') + "\n"},
                    S::Refused,
                    "error: request too long\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A round trip over the whole action table: Text() must produce a request that Add accepts in one
// piece and that names the same action again. An action whose name broke the request rules would
// fail here.
TEST(Command, EveryActionTravelsByItsName) {
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        CommandRequest request;
        ASSERT_EQ(request.Add(CommandRequest::Text(info.action)), S::Ready) << info.name;
        EXPECT_EQ(request.Action(), info.action);
        // The addresses are compared, so InfoOf must refer to the entry in the table itself.
        EXPECT_EQ(&InfoOf(info.action), &info);
    }
}

// ReplyError gives an empty string for success and otherwise the message, with the wrapping of
// ErrorReply taken off. Anything that is neither form, even "ok" alone, gives the fixed message
// about an invalid reply.
TEST(Command, RepliesMeanWhatTheySay) {
    EXPECT_EQ(ReplyError(kOkReply), "");
    EXPECT_EQ(ReplyError(ErrorReply("an error box is open")), "an error box is open");
    EXPECT_EQ(ReplyError(""), "no valid reply from Brinecount");  // the window went away
    EXPECT_EQ(ReplyError("ok"), "no valid reply from Brinecount");
}

// The views refer to string literals, so they stay valid however the case is copied by the test
// framework.
struct LineCase {
    const char* name;
    std::vector<std::string_view> args;
    CommandLine::Mode mode;
    std::string detail;  // the action for Send, the error for Invalid
};

class Lines : public testing::TestWithParam<LineCase> {};

// The detail is checked for Send and Invalid; for the other modes the mode alone decides the
// result.
TEST_P(Lines, Parse) {
    const LineCase& c = GetParam();
    const CommandLine line = CommandLine::Parse(c.args);
    EXPECT_EQ(line.mode, c.mode);
    if (c.mode == CommandLine::Mode::Send) {
        EXPECT_EQ(line.action, c.detail);
    }
    if (c.mode == CommandLine::Mode::Invalid) {
        EXPECT_EQ(line.error, c.detail);
    }
}

using M = CommandLine::Mode;
// Both "--send ram" and "--send=undo-own" carry the action, and "--send" at the end of the
// arguments is an error. "-platform xcb" passes untouched, though a bare "KeelData.txt" is refused
// as unexpected.
INSTANTIATE_TEST_SUITE_P(
    Command, Lines,
    testing::Values(
        LineCase{"nothing_opens_the_window", {}, M::Window, ""},
        LineCase{"toolkit_options_are_left_alone", {"-platform", "xcb", "-reverse"}, M::Window, ""},
        LineCase{"help", {"--help"}, M::Help, ""}, LineCase{"short_help", {"-h"}, M::Help, ""},
        LineCase{"version", {"--version"}, M::Version, ""},
        LineCase{"send", {"--send", "ram"}, M::Send, "ram"},
        LineCase{"send_with_equals", {"--send=undo-own"}, M::Send, "undo-own"},
        LineCase{
            "send_without_action", {"--send"}, M::Invalid, "--send needs an action; see --help"},
        LineCase{"unknown_option", {"--fast"}, M::Invalid, "unknown option --fast; see --help"},
        LineCase{"stray_argument",
                 {"KeelData.txt"},
                 M::Invalid,
                 "unexpected argument KeelData.txt; see --help"},
        LineCase{"two_modes",
                 {"--help", "--send", "ram"},
                 M::Invalid,
                 "choose one of --help, --version and --send"}),
    [](const auto& info) { return std::string(info.param.name); });

// Folder options do not choose a mode: "--folder" with its path keeps the default Window, and
// "--player-folder", which takes no value, leaves --send free to set the mode and action.
TEST(Command, FoldersGoWithTheWindowAndWithSend) {
    const std::vector<std::string_view> window{"--folder", "/fights"};
    EXPECT_EQ(CommandLine::Parse(window).folder, "/fights");
    EXPECT_EQ(CommandLine::Parse(window).mode, M::Window);
    const std::vector<std::string_view> send{"--player-folder", "--send=ram"};
    const CommandLine line = CommandLine::Parse(send);
    EXPECT_TRUE(line.playerFolder);
    EXPECT_EQ(line.mode, M::Send);
    EXPECT_EQ(line.action, "ram");
}

TEST(Command, HelpListsEveryAction) {
    const std::string help = HelpText();
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        // The leading two spaces and the trailing one tie the check to the help's layout: the name
        // must stand as a whole word, so changing the indentation breaks this test.
        EXPECT_NE(help.find("  " + std::string(info.name) + " "), std::string::npos) << info.name;
    }
}

// The same folder must give the same key each time, and one missing letter must give another. The
// key is a 64-bit value written as 16 hexadecimal digits.
TEST(Command, InstanceKeyIsStableAndTellsFoldersApart) {
    EXPECT_EQ(InstanceKey("/home/player/fights"), InstanceKey("/home/player/fights"));
    EXPECT_NE(InstanceKey("/home/player/fights"), InstanceKey("/home/player/fight"));
    EXPECT_EQ(InstanceKey("").size(), 16u);
    EXPECT_EQ(InstanceKey(""), "cbf29ce484222325");  // FNV-1a's offset basis: no input hashed
}

// A held key repeats as presses: one press shows, one release runs; rolled keys each run once,
// in the order they come up.
TEST(Command, HeldKeysRunOncePerPressInTheOrderTheyComeUp) {
    HeldKeys keys;
    EXPECT_TRUE(keys.Press(PlayerAction::OwnHit));
    EXPECT_FALSE(keys.Press(PlayerAction::OwnHit));  // repeating while held
    EXPECT_TRUE(keys.Press(PlayerAction::Ram));
    EXPECT_EQ(keys.Held().size(), 2u);
    // Ram was pressed second but comes up first, so release does not depend on the order of the
    // presses.
    EXPECT_TRUE(keys.Release(PlayerAction::Ram));
    EXPECT_FALSE(keys.Release(PlayerAction::Ram));    // up once
    EXPECT_FALSE(keys.Release(PlayerAction::Score));  // never pressed
    EXPECT_TRUE(keys.Release(PlayerAction::OwnHit));
    EXPECT_TRUE(keys.Held().empty());
    EXPECT_TRUE(keys.Press(PlayerAction::OwnHit));  // a new press
    // Clear forgets keys that are still down, so their later release returns false and runs
    // nothing.
    keys.Clear();
    EXPECT_FALSE(keys.Release(PlayerAction::OwnHit));
}

// An empty chord marks a text that must be refused; written is then left empty and not compared.
struct ChordCase {
    const char* name;
    std::string text;
    std::optional<KeyChord> chord;  // none: refused
    std::string written;            // what Text() gives back
};

class Chords : public testing::TestWithParam<ChordCase> {};

// Comparing the optionals checks acceptance and every part of the chord at once. The assertion
// stops the case on a mismatch, so Text() runs only on the expected chord.
TEST_P(Chords, AreReadAndWrittenBackInOneForm) {
    const ChordCase& c = GetParam();
    const std::optional<KeyChord> chord = KeyChord::Parse(c.text);
    ASSERT_EQ(chord, c.chord);
    if (chord) {
        EXPECT_EQ(chord->Text(), c.written);
    }
}

// Takes the key and the common modifiers first so that most cases stay short.
KeyChord Chord(std::string key, bool control, bool alt, bool shift = false, bool super = false,
               bool keypad = false) {
    // The aggregate is filled by position, and five of its members are flags: a changed member
    // order would still compile but mix up the modifiers.
    return KeyChord{super, control, alt, shift, keypad, std::move(key)};
}

// "+" both separates and names a key: in "Ctrl+Num++" the last one is the key and Num marks the
// keypad. A comma after "Ctrl+" is a key too, but "Ctrl+A, B" is refused as a sequence. Input
// order is not kept, so "shift+alt+META+ctrl+PgUp" comes back as "Meta+Ctrl+Alt+Shift+PgUp".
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

// The whole sentence is compared, so rewording an action's description in the table also changes
// the text expected here.
TEST(Command, HotkeyProblemsNameTheKeyTheActionAndWhy) {
    EXPECT_EQ(HotkeyProblem("Ctrl+Alt+1", PlayerAction::OwnHit, HotkeyFault::HeldElsewhere),
              "The hotkey Ctrl+Alt+1 for own-hit (a cannon ball hit on your own ship) is held by "
              "another program and does nothing.");
    EXPECT_EQ(HotkeyProblem("F13", PlayerAction::Reread, HotkeyFault::NotOnKeyboard),
              "The hotkey F13 for reread (read the data file again now) is not a key of this "
              "keyboard.");
}

}  // namespace
}  // namespace brine
