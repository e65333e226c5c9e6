// What the program was asked to do by its arguments, before any window exists.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brine {

struct CommandLine {
    enum class Mode { Window, Help, Version, Send, Pair, History, FeedSecret, Invalid };

    Mode mode = Mode::Window;
    std::string action;         // for Send: the name as given, checked by the running tool
    std::string historyFormat;  // for History: "" (a table), "csv" or "html"
    std::string error;          // for Invalid
    // The working folder: the current one unless --folder names one or --player-folder asks
    // for the player's own (for the window and for --send alike).
    std::string folder;
    bool playerFolder = false;

    // `args` leaves out the program's own name. Options of the toolkit (a single dash, such as
    // "-platform xcb") are left for it.
    static CommandLine Parse(std::span<const std::string_view> args);
};

// The --help text, listing every action.
std::string HelpText();

// The --version text.
std::string VersionText();

// What --send says when it cannot, and what a second start says, the same on every system.
std::string UnknownActionText(std::string_view action);
inline constexpr std::string_view kNoWindowText =
    "Brinecount is not running: there is no window to send to";
inline constexpr std::string_view kSeveralWindowsText =
    "Brinecount runs in several folders: run --send in the folder of the window you mean";
inline constexpr std::string_view kNoAnswerText =
    "the Brinecount window did not answer (it may be stopped or hung); the action may not have "
    "run";
std::string AlreadyRunsText(std::string_view workDir);

}  // namespace brine
