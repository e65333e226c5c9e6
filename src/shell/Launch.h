// The first steps of every start, on every system, before any window: the command line read,
// the answers that need no window, and the check that the figures can be exact here.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "command/CommandLine.h"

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

}  // namespace brine
