/*
 * Runs argument lists through CommandLine::Parse and compares the mode chosen and the one detail
 * that belongs to it. The table holds the spellings of each option and the refusals, whose
 * messages are compared in full. Separate tests show that the folder options choose no mode of
 * their own, and that the help text keeps up with the list of player actions.
 */
#include "action/PlayerAction.h"
#include "command/CommandLine.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

struct LineCase {
    const char* name;
    // The views point into string literals, which last as long as the program; a view of a
    // temporary string would dangle by the time the case runs.
    std::vector<std::string_view> args;
    CommandLine::Mode mode;
    std::string detail;  // the action for Send, the format for History, the error for Invalid
};

class Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Lines, Parse) {
    const LineCase& c = GetParam();
    const CommandLine line = CommandLine::Parse(c.args);
    // A wrong mode does not end the case, so the detail expected for the right mode is still
    // compared and reported. For Window, Help, Version and Pair the detail is not looked at.
    EXPECT_EQ(line.mode, c.mode);
    if (c.mode == CommandLine::Mode::Send) {
        EXPECT_EQ(line.action, c.detail);
    }
    if (c.mode == CommandLine::Mode::History) {
        EXPECT_EQ(line.historyFormat, c.detail);
    }
    if (c.mode == CommandLine::Mode::Invalid) {
        EXPECT_EQ(line.error, c.detail);
    }
}

using M = CommandLine::Mode;
// An option with one hyphen is left to the toolkit together with its value, so "xcb" after
// "-platform" is no stray argument, while "KeelData.txt" on its own is; "-h" is the exception. The
// value of --history may be missing: in history_then_a_folder the next argument is itself an
// option, so the format stays empty and the folder is read as usual.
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
                 "choose one of --help, --version, --send, --pair, --history and --feed-secret"},
        LineCase{"pair", {"--pair", "--folder", "/x"}, M::Pair, ""},
        LineCase{"pair_and_send",
                 {"--pair", "--send", "ram"},
                 M::Invalid,
                 "choose one of --help, --version, --send, --pair, --history and --feed-secret"},
        LineCase{"empty_folder", {"--folder="}, M::Invalid, "--folder needs a folder; see --help"},
        LineCase{"empty_folder_apart",
                 {"--folder", ""},
                 M::Invalid,
                 "--folder needs a folder; see --help"},
        LineCase{"history_table", {"--history"}, M::History, ""},
        LineCase{"history_csv", {"--history", "csv"}, M::History, "csv"},
        LineCase{"history_html_with_equals", {"--history=html"}, M::History, "html"},
        LineCase{"history_then_a_folder", {"--history", "--folder", "/x"}, M::History, ""},
        LineCase{"history_of_an_unknown_form",
                 {"--history=pdf"},
                 M::Invalid,
                 "--history takes csv, html or nothing; see --help"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, FoldersGoWithTheWindowAndWithSend) {
    const std::vector<std::string_view> window{"--folder", "/fights"};
    EXPECT_EQ(CommandLine::Parse(window).folder, "/fights");
    EXPECT_EQ(CommandLine::Parse(window).mode, M::Window);
    // The folder option stands before the mode here, so Parse must remember it whatever comes
    // later.
    const std::vector<std::string_view> send{"--player-folder", "--send=ram"};
    const CommandLine line = CommandLine::Parse(send);
    EXPECT_TRUE(line.playerFolder);
    EXPECT_EQ(line.mode, M::Send);
    EXPECT_EQ(line.action, "ram");
}

TEST(CommandLine, HelpListsEveryAction) {
    const std::string help = HelpText();
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        // The two spaces before the name and the one after it tie the match to an entry of the
        // list; a bare "ram" would also be found inside a longer word such as "program".
        EXPECT_NE(help.find("  " + std::string(info.name) + " "), std::string::npos) << info.name;
    }
}

}  // namespace
}  // namespace brine
