// Every start, on every system: the command line read, the answers that need no window, the check
// that the figures can be exact here, and then, in this order, the history, the working folder,
// --send, the one-window guard, the command route, the window and its loop. The exit codes and
// every text are the core's; each system brings its steps (shell/LaunchPlatform).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "command/CommandLine.h"
#include "shell/LaunchPlatform.h"

namespace brine {

// A start that ends before any window: what to say and the exit code. A problem is told
// through Warn; anything else (the help, the version) is the program's output.
struct LaunchEnd {
    std::string text;
    int code = 0;
    bool problem = false;
};

// The command line to go on with, or how the start ends.
std::variant<CommandLine, LaunchEnd> BeginLaunch(std::span<const std::string_view> args);

// The whole start; the program's exit code: 0 when all went well; 1 when --send found no window
// to take its action or the action failed, when the player's folder cannot be made, when a
// window runs in the folder already, when no window can be opened; 2 for a command line that
// cannot be read, an unknown --send action, a folder that cannot be worked in; 3 when the
// figures cannot be exact here; the window's own code once it closes.
// --feed-secret: a new secret, printed; 0, or 1 when it cannot be kept.
int MakeFeedSecret(LaunchPlatform& platform);

int Launch(std::span<const std::string_view> args, LaunchPlatform& platform);

// The texts of a start that the player meets.
std::string CannotWorkInText(std::string_view folder, std::string_view reason);
// Without the guard a second window could write the same KeelData.txt: the start ends.
inline constexpr std::string_view kNoGuardText =
    "cannot make sure this is the folder's only window, so this start ends: ";
inline constexpr std::string_view kNoRouteText = "--send cannot reach this window: ";
inline constexpr std::string_view kNoWindowOpensText = "cannot open the window";

}  // namespace brine
