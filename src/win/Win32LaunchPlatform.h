// The Windows system's steps of a start (shell/LaunchPlatform): a mutex of the user and the
// folder for the one-window guard, a named pipe for the route, Win32 for the window. A start
// from a shortcut has no console: what it says goes to a box too.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "io/NativeCrypto.h"
#include "io/Win32FileStore.h"
#include "shell/LaunchPlatform.h"
#include "win/PictureDecoder.h"
#include "win/Win32Form.h"

namespace brine {

class Win32LaunchPlatform : public LaunchPlatform {
  public:
    explicit Win32LaunchPlatform(HINSTANCE instance) : instance_(instance) {}
    ~Win32LaunchPlatform() override;

    void Say(const std::string& text) override;
    void Tell(const std::string& problem, bool ends) override;
    void TellAlreadyRunning(const std::string& text) override;
    void TellSender(const std::string& problem) override;
    FileStore& Store() override { return store_; }
    PlayerPlaces& Places() override { return places_; }
    std::ostream& Out() override;
    const Crypto& SystemCrypto() override { return crypto_; }
    std::string_view LineBreak() const override { return "\r\n"; }
    std::optional<std::string> PlayerFolder(std::string& error) override;
    std::optional<std::string> EnterFolder(const std::string& folder, std::string& reason) override;
    std::unique_ptr<CommandClientTransport> Client(const std::string& workDir) override;
    bool PrepareWindowSystem(std::string&) override { return true; }
    Guard TakeGuard(const std::string& workDir, std::string& error) override;
    std::optional<std::string> RouteName(const std::string& workDir, std::string& error) override;
    bool OpenWindow(const std::string& workDir, std::string& error) override;
    PlayerShell* Shell() override;
    void StartWindow() override;
    int RunUntilClosed() override;

  private:
    HINSTANCE instance_;
    Win32FileStore store_;
    NativePlayerPlaces places_;
    bool console_ = false;
    HANDLE guard_ = nullptr;
    std::unique_ptr<PictureDecoder> pictures_;
    NativeCrypto crypto_;
    std::unique_ptr<Win32Form> form_;

    // What a script that ran the program reads: on its console, when it was started from one.
    void AttachParentConsole();
};

}  // namespace brine
