#include "shell/Launch.h"

#include "model/Extended.h"

namespace brine {

std::variant<CommandLine, LaunchEnd> BeginLaunch(std::span<const std::string_view> args) {
    const CommandLine line = CommandLine::Parse(args);
    switch (line.mode) {
        case CommandLine::Mode::Help:
            return LaunchEnd{HelpText(), 0, false};
        case CommandLine::Mode::Version:
            return LaunchEnd{VersionText(), 0, false};
        case CommandLine::Mode::Invalid:
            return LaunchEnd{line.error, 2, true};
        case CommandLine::Mode::Send:
        case CommandLine::Mode::History:
        case CommandLine::Mode::Window:
            break;
    }
    // The figures are exact only with the whole 64-bit significand; a start without it would
    // show other numbers than the game's players expect, so it stops here, loudly.
    if (!ExtendedPrecisionInEffect()) {
        return LaunchEnd{
            "This processor state computes with less than 64 significant bits; Brinecount "
            "cannot count exactly and stops.",
            3, true};
    }
    return line;
}

}  // namespace brine
