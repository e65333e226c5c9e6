// The Linux system's steps of a start (shell/LaunchPlatform): Qt and X11 for the window, a lock
// and a local socket in the user's private folder for the one-window guard and the route.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <optional>

#include "app/InstanceLock.h"
#include "app/LazyCueSpeaker.h"
#include "app/QtPictures.h"
#include "app/QtTextPainter.h"
#include "app/TForm10.h"
#include "app/X11Hotkeys.h"
#include "io/NativeCrypto.h"
#include "io/PosixFileStore.h"
#include "shell/LaunchPlatform.h"

namespace brine {

// Owns what a start builds up, in an order that matters: members are destroyed in reverse, so the
// form goes before the speaker, keys, painter and pictures it was given, and the application goes
// after all of these. A new member that needs the application belongs below application_, and one
// that the form uses belongs above form_.
class QtLaunchPlatform : public LaunchPlatform {
  public:
    QtLaunchPlatform(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    ~QtLaunchPlatform() override;

    void Say(const std::string& text) override;
    void Tell(const std::string& problem, bool ends) override;
    void TellAlreadyRunning(const std::string& text) override;
    void TellSender(const std::string& problem) override { Tell(problem, true); }
    FileStore& Store() override { return store_; }
    PlayerPlaces& Places() override { return places_; }
    std::ostream& Out() override;
    const Crypto& SystemCrypto() override { return crypto_; }
    std::string_view LineBreak() const override { return "\n"; }
    std::optional<std::string> PlayerFolder(std::string& error) override;
    std::optional<std::string> EnterFolder(const std::string& folder, std::string& reason) override;
    std::unique_ptr<CommandClientTransport> Client(const std::string& workDir) override;
    bool PrepareWindowSystem(std::string& error) override;
    Guard TakeGuard(const std::string& workDir, std::string& error) override;
    std::optional<std::string> RouteName(const std::string& workDir, std::string& error) override;
    bool OpenWindow(const std::string& workDir, std::string& error) override;
    PlayerShell* Shell() override;
    void StartWindow() override;
    int RunUntilClosed() override;

  private:
    // A reference, because QApplication keeps one to the count and may lower it when it takes out
    // its own options; the caller's variable must outlive this object.
    int& argc_;
    char** argv_;
    PosixFileStore store_;
    NativePlayerPlaces places_;
    // Holds a QApplication, and stays empty until PrepareWindowSystem has got past the display
    // choice.
    std::unique_ptr<QCoreApplication> application_;
    // Set by TakeGuard; while it is empty, Client opens the folder for itself.
    std::optional<std::string> privateFolder_;
    // A member rather than a local of TakeGuard, so the lock object lives on while the window
    // runs.
    std::unique_ptr<InstanceLock> lock_;
    QtPictures pictures_;
    QtTextPainter letters_;
    NativeCrypto crypto_;
    std::unique_ptr<X11Hotkeys> keys_;
    std::unique_ptr<LazyCueSpeaker> speaker_;
    std::unique_ptr<TForm10> form_;
};

}  // namespace brine
