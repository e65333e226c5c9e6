/*
 * Parses the arguments into one CommandLine and builds the texts for help, version and refusals.
 * Parse walks the arguments once, left to right; ValueOf reads options that carry a value and may
 * advance the shared index, while TakesValue tells which toolkit options have a value to skip. The
 * first wrong argument ends the walk with a result from Invalid. An action's name is taken as
 * given, not checked against the list HelpText prints.
 */
#include "command/CommandLine.h"

#include <algorithm>
#include <array>
#include <optional>

#include "action/PlayerAction.h"

#ifndef BRINECOUNT_VERSION
// Must be a quoted string, as VersionText joins it to its text; the build can define it before
// this point.
#define BRINECOUNT_VERSION "unknown"
#endif

namespace brine {

namespace {

// The toolkit's own options that take a value in the next argument.
constexpr std::array<std::string_view, 11> kToolkitOptionsWithValue{
    "-platform",     "-platformpluginpath", "-platformtheme", "-plugin",   "-qwindowgeometry",
    "-qwindowtitle", "-qwindowicon",        "-display",       "-geometry", "-style",
    "-stylesheet"};

bool TakesValue(std::string_view option) {
    return std::find(kToolkitOptionsWithValue.begin(), kToolkitOptionsWithValue.end(), option) !=
           kToolkitOptionsWithValue.end();
}

// An option with a value, as "--name value" or "--name=value": none when args[i] is not that
// option; an empty inner value when the value is missing. Moves i past a separate value.
std::optional<std::optional<std::string>> ValueOf(std::string_view name,
                                                  std::span<const std::string_view> args,
                                                  std::size_t& i) {
    const std::string_view arg = args[i];
    if (arg == name) {
        if (i + 1 == args.size()) {
            return std::optional<std::string>();
        }
        // The next argument is taken whatever it looks like: "--send --help" gives the action
        // "--help".
        return std::optional<std::string>(args[++i]);
    }
    // The "=" must follow the name directly, so "--folders=x" is not read as --folder. Only that
    // first "=" splits: "--folder=a=b" gives "a=b".
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        return std::optional<std::string>(arg.substr(name.size() + 1));
    }
    return std::nullopt;
}

CommandLine Invalid(std::string error) {
    CommandLine line;
    line.mode = CommandLine::Mode::Invalid;
    line.error = std::move(error);
    return line;
}

}  // namespace

// The program's own name must not be in args, since a bare word is refused as unexpected. Options
// that pick a mode reach the check at the loop's end; folder and toolkit options skip it with
// continue, so they combine with any mode.
CommandLine CommandLine::Parse(std::span<const std::string_view> args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        Mode mode = Mode::Window;
        if (arg == "--help" || arg == "-h") {
            mode = Mode::Help;
        } else if (arg == "--version") {
            mode = Mode::Version;
        } else if (const auto action = ValueOf("--send", args, i)) {
            if (!*action) {
                return Invalid("--send needs an action; see --help");
            }
            mode = Mode::Send;
            line.action = **action;
        } else if (arg == "--history" || arg.starts_with("--history=")) {
            mode = Mode::History;
            // "--history" has 9 characters, so substr(10) starts past the "=": "--history=csv"
            // gives "csv", and "--history=" gives an empty format.
            std::string_view format = arg.size() > 9 ? arg.substr(10) : std::string_view();
            // A separate word is consumed only when it is a known format. In "--history --folder
            // a" the next option is left for its own turn, and in "--history xml" the word is
            // refused there as unexpected.
            if (arg.size() == 9 && i + 1 < args.size() &&
                (args[i + 1] == "csv" || args[i + 1] == "html" || args[i + 1] == "table")) {
                format = args[++i];
            }
            if (format != "" && format != "csv" && format != "html" && format != "table") {
                return Invalid("--history takes csv, html or nothing; see --help");
            }
            line.historyFormat = format == "table" ? "" : std::string(format);
        } else if (arg == "--feed-secret") {
            mode = Mode::FeedSecret;
        } else if (arg == "--pair") {
            mode = Mode::Pair;
        } else if (const auto folder = ValueOf("--folder", args, i)) {
            // An empty name would quietly mean the current folder.
            if (!*folder || (*folder)->empty()) {
                return Invalid("--folder needs a folder; see --help");
            }
            line.folder = **folder;
            continue;
        } else if (arg == "--player-folder") {
            line.playerFolder = true;
            continue;
        } else if (arg.starts_with("--")) {
            return Invalid("unknown option " + std::string(arg) + "; see --help");
        } else if (arg.starts_with("-")) {
            if (TakesValue(arg)) {
                // Stepping past the value keeps "-style fusion" from failing on its bare word.
                // With nothing after the option, the index passes the end and the loop stops.
                ++i;  // the toolkit's, with its value
            }
            continue;
        } else {
            return Invalid("unexpected argument " + std::string(arg) + "; see --help");
        }
        // Two different modes are refused. The same one twice passes, and the later value replaces
        // the earlier: "--send a --send b" keeps "b".
        if (line.mode != Mode::Window && line.mode != mode) {
            return Invalid(
                "choose one of --help, --version, --send, --pair, --history and --feed-secret");
        }
        line.mode = mode;
    }
    // Checked after the loop, so the order of the two options does not matter. An empty folder can
    // stand for "not given" because the loop refuses an empty name.
    if (!line.folder.empty() && line.playerFolder) {
        return Invalid("choose one of --folder and --player-folder");
    }
    return line;
}

std::string HelpText() {
    std::string text =
        "Usage: brinecount [--folder DIR | --player-folder] [--send ACTION | --pair]\n"
        "       brinecount --history [csv | html]\n"
        "       brinecount --feed-secret\n"
        "       brinecount --help | --version\n"
        "\n"
        "Keeps the damage tally of a sea battle in a small window on top of the game.\n"
        "It works in the folder it is started from: Config.txt, images/, KeelData.txt.\n"
        "\n"
        "  --folder DIR     work in DIR instead\n"
        "  --player-folder  work in your own folder, filled with the sample fleet on\n"
        "                   first start: ~/.local/share/brinecount ($XDG_DATA_HOME)\n"
        "                   on Linux, Documents\\Brinecount on Windows; the menu\n"
        "                   entry starts it so\n"
        "  --send ACTION    run an action in the Brinecount window already open, as\n"
        "                   its button would, and exit 0 once it has run\n"
        "  --pair           turn the phone remote of the window already open on, and\n"
        "                   print a pairing address and its QR code for a phone to\n"
        "                   scan: it pairs one phone, within 5 minutes\n"
        "  --history        print your battle history as a table; with csv as CSV;\n"
        "                   with html write it as a page and print the page's path\n"
        "  --feed-secret    make a new secret for the live feed's actions, print it\n"
        "                   once and keep only its hash in the settings; it replaces\n"
        "                   the one before, in a running window too\n"
        "  --help           show this text\n"
        "  --version        show the version\n"
        "\n"
        "Actions:\n";
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        std::string name(info.name);
        // Pads the name with spaces to 16 characters so that the descriptions line up; a longer
        // name would be cut.
        name.resize(16, ' ');
        text += "  " + name + std::string(info.description) + "\n";
    }
    text +=
        "\n"
        "--send reaches the window started in the current folder, or the only one open.\n"
        "Hotkeys for the same actions are bound in the window: right-click its background.\n";
    return text;
}

std::string VersionText() {
    return std::string("brinecount ") + BRINECOUNT_VERSION + "\n";
}

std::string UnknownActionText(std::string_view action) {
    return "unknown action '" + std::string(action) + "'; brinecount --help lists them";
}

std::string AlreadyRunsText(std::string_view workDir) {
    return "Brinecount already runs in " + std::string(workDir) +
           "; its window keeps the tally there, so this start ends.";
}

}  // namespace brine
