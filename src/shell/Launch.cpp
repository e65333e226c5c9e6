#include "shell/Launch.h"

#include "face/QrText.h"
#include "feed/FeedSecret.h"
#include "history/BattleHistory.h"
#include "io/QrCode.h"
#include "model/Extended.h"
#include "route/RouteServer.h"
#include "shell/HistoryFiles.h"
#include "shell/PlayerSettings.h"
#include "shell/SettingsFile.h"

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
        case CommandLine::Mode::Pair:
        case CommandLine::Mode::History:
        case CommandLine::Mode::FeedSecret:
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

// The token is printed once and only its hash kept; a running window takes it at its next poll.
int MakeFeedSecret(LaunchPlatform& platform) {
    const std::string path = SettingsPathIn(platform.Places());
    if (path.empty()) {
        platform.Tell("the settings folder cannot be made, so no feed secret can be kept", true);
        return 1;
    }
    SettingsFile file(platform.Store(), path, platform.LineBreak());
    const std::optional<FeedToken> token = NewFeedToken(platform.SystemCrypto());
    if (!token) {
        platform.Tell("the system's randomness or hash failed, so no feed secret was made", true);
        return 1;
    }
    if (const std::optional<std::string> why =
            PlayerSettings(file).SetFeedSecretHash(token->hash)) {
        platform.Tell("the feed secret cannot be kept in " + path + " (" + *why +
                          "); the secret before still holds",
                      true);
        return 1;
    }
    platform.Out() << token->text << "\n";
    return 0;
}

// The folder's window is open already: it comes to the front, and this start ends quietly. A
// window that does not answer is named as before.
int BringToFront(LaunchPlatform& platform, const std::string& workDir) {
    const std::unique_ptr<CommandClientTransport> client = platform.Client(workDir);
    std::string message;
    if (SendAction(InfoOf(PlayerAction::Show).name, *client, message) == 0) {
        return 0;
    }
    platform.TellAlreadyRunning(AlreadyRunsText(workDir));
    return 1;
}

// The pairing address, and its code where this build can draw one.
int PrintPairing(LaunchPlatform& platform, const std::string& workDir) {
    const std::unique_ptr<CommandClientTransport> client = platform.Client(workDir);
    std::string message;
    const std::optional<std::string> address = AskPairing(*client, message);
    if (!address) {
        platform.TellSender(message);
        return 1;
    }
    platform.Out() << *address << "\n";
    if (const std::optional<QrModules> modules = EncodeQr(*address)) {
        platform.Out() << QrText(*modules);
    }
    platform.Out() << "Scan it with the phone's camera, on the same network; it pairs one phone, "
                      "within 5 minutes.\n";
    return 0;
}

std::string CannotWorkInText(std::string_view folder, std::string_view reason) {
    return "cannot work in " + std::string(folder) + " (" + std::string(reason) + ")";
}

int Launch(std::span<const std::string_view> args, LaunchPlatform& platform) {
    const auto begun = BeginLaunch(args);
    if (const auto* end = std::get_if<LaunchEnd>(&begun)) {
        end->problem ? platform.Tell(end->text, true) : platform.Say(end->text);
        return end->code;
    }
    const CommandLine& line = std::get<CommandLine>(begun);
    if (line.mode == CommandLine::Mode::History) {
        return PrintHistory(line.historyFormat, platform.Store(), platform.Places(),
                            platform.Out());
    }
    if (line.mode == CommandLine::Mode::FeedSecret) {
        return MakeFeedSecret(platform);
    }

    std::string error;
    std::string folder = line.folder;
    if (line.playerFolder) {
        const std::optional<std::string> own = platform.PlayerFolder(error);
        if (!own) {
            platform.Tell(error, true);
            return 1;
        }
        folder = *own;
    }
    std::string reason;
    const std::optional<std::string> workDir = platform.EnterFolder(folder, reason);
    if (!workDir) {
        platform.Tell(folder.empty() ? reason : CannotWorkInText(folder, reason), true);
        return line.playerFolder ? 1 : 2;
    }

    if (line.mode == CommandLine::Mode::Send) {
        const std::unique_ptr<CommandClientTransport> client = platform.Client(*workDir);
        std::string message;
        const int code = SendAction(line.action, *client, message);
        if (code != 0) {
            platform.TellSender(message);
        }
        return code;
    }

    if (line.mode == CommandLine::Mode::Pair) {
        return PrintPairing(platform, *workDir);
    }

    if (!platform.PrepareWindowSystem(error)) {
        platform.Tell(error, true);
        return 1;
    }
    // One window per working folder: a second would write the same KeelData.txt. A second
    // start brings the one that runs to the front and ends quietly.
    RouteServer route(
        [&platform](const CommandRequest& request, std::function<void(std::string)> reply) {
            if (PlayerShell* shell = platform.Shell()) {
                shell->Route(request, std::move(reply));
            }
        });
    bool routed = false;
    switch (platform.TakeGuard(*workDir, error)) {
        case LaunchPlatform::Guard::HeldElsewhere:
            return BringToFront(platform, *workDir);
        case LaunchPlatform::Guard::Unavailable:
            platform.Tell(std::string(kNoGuardText) + error, true);
            return 1;
        case LaunchPlatform::Guard::Held:
            if (const std::optional<std::string> name = platform.RouteName(*workDir, error)) {
                routed = route.Open(*name, error);
            }
            if (!routed) {
                platform.Tell(std::string(kNoRouteText) + error, false);
            }
            break;
    }
    if (!platform.OpenWindow(*workDir, error)) {
        platform.Tell(std::string(kNoWindowOpensText) + " (" + error + ")", true);
        return 1;
    }
    // The command route reaches the window as its buttons do. It serves before the start-up,
    // so a sender learns of a start-up's error box rather than finding no window.
    if (routed) {
        route.Start();
    }
    platform.StartWindow();
    const int code = platform.RunUntilClosed();
    route.Stop();
    return code;
}

}  // namespace brine
