// What a start needs of its system, step by step: each system's main implements it, and the
// core's launch (shell/Launch) decides the order, the exit codes and every text.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "feed/FeedSecret.h"
#include "io/FileStore.h"
#include "io/PlayerPlaces.h"
#include "shell/CommandExchange.h"
#include "shell/PlayerShell.h"

namespace brine {

class LaunchPlatform {
  public:
    enum class Guard {
        Held,           // this start is the folder's one window
        HeldElsewhere,  // a window of this user runs in the folder already
        Unavailable,    // no guard can be had here (the reason is told)
    };

    virtual ~LaunchPlatform() = default;

    // The program's own output (the help, the version).
    virtual void Say(const std::string& text) = 0;
    // Why the start ends, or cannot do all it should, where a script or the player sees it.
    virtual void Tell(const std::string& problem, bool ends) = 0;
    // A second start in a folder whose window is open: told as the system tells a player.
    virtual void TellAlreadyRunning(const std::string& text) = 0;
    // Why --send failed: for the script that sent it, never in a box that waits.
    virtual void TellSender(const std::string& problem) = 0;

    // --history's files and its output.
    virtual FileStore& Store() = 0;
    virtual PlayerPlaces& Places() = 0;
    virtual std::ostream& Out() = 0;
    // The live feed's hash and randomness, and the line break of a new settings file.
    virtual const Crypto& SystemCrypto() = 0;
    virtual std::string_view LineBreak() const = 0;

    // --player-folder: the player's folder, made and filled from the sample where needed.
    virtual std::optional<std::string> PlayerFolder(std::string& error) = 0;
    // Makes `folder` (the current one for "") the current folder; the working folder whole, or
    // none with the system's reason (or, for the current folder, the whole text of why not).
    virtual std::optional<std::string> EnterFolder(const std::string& folder,
                                                   std::string& reason) = 0;

    // --send's way to the window of the working folder, or to the only one open.
    virtual std::unique_ptr<CommandClientTransport> Client(const std::string& workDir) = 0;

    // Whatever a window needs before anything else of it (a display); false with why.
    virtual bool PrepareWindowSystem(std::string& error) = 0;
    // The one-window guard of the working folder.
    virtual Guard TakeGuard(const std::string& workDir, std::string& error) = 0;
    // The command route's name for the working folder (a socket's path, a pipe's name); none
    // with why.
    virtual std::optional<std::string> RouteName(const std::string& workDir,
                                                 std::string& error) = 0;
    // The window made, not yet started or shown; false with why.
    virtual bool OpenWindow(const std::string& workDir, std::string& error) = 0;
    // The window's shell, once it is made: the route's requests go to it.
    virtual PlayerShell* Shell() = 0;
    // The window's start-up run and the window shown.
    virtual void StartWindow() = 0;
    // Runs the window until it closes; the exit code.
    virtual int RunUntilClosed() = 0;
};

}  // namespace brine
