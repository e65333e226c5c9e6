/*
 * Carries out the steps of a start with Qt and POSIX calls, leaving in members what later steps
 * use. PrepareWindowSystem makes the application, which boxes, pixmaps and the form need.
 * TakeGuard finds the private folder, from which RouteName derives the socket's path and which
 * Client reuses. OpenWindow builds the form that StartWindow shows, and RunUntilClosed then runs
 * the event loop.
 */
#include "app/QtLaunchPlatform.h"

#include <unistd.h>

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "app/DisplayChoice.h"
#include "app/FontConfigWarmUp.h"
#include "app/PrivateFolder.h"
#include "app/QtPictures.h"
#include "app/ShownText.h"
#include "app/WholePixelScale.h"
#include "io/Warn.h"
#include "io/WorkDir.h"
#include "route/PosixRouteClient.h"
#include "shell/BoxTitles.h"
#include "shell/PlayerFolder.h"

namespace brine {

QtLaunchPlatform::~QtLaunchPlatform() {
    form_.reset();  // before the application it lives in
}

void QtLaunchPlatform::Say(const std::string& text) {
    std::cout << text;
}

// Problems that end the start and those that do not are told alike, so the flag is ignored.
void QtLaunchPlatform::Tell(const std::string& problem, bool) {
    Warn(problem);
}

// Started from a menu, nobody reads standard error: a box says it too.
void QtLaunchPlatform::TellAlreadyRunning(const std::string& text) {
    Warn(text);
    // The box needs the QApplication, so PrepareWindowSystem must have succeeded by now.
    if (::isatty(STDERR_FILENO) == 0) {
        QMessageBox::information(nullptr, MessageText(kBoxTitle), MessageText(text));
    }
}

std::ostream& QtLaunchPlatform::Out() {
    return std::cout;
}

// Where the package put the sample: beside the program's own prefix.
std::optional<std::string> QtLaunchPlatform::PlayerFolder(std::string& error) {
    // A short-lived application, there for applicationDirPath. Qt allows one at a time, so this
    // must run before PrepareWindowSystem makes the lasting one. A program in /usr/bin gets
    // /usr/bin/../share/brinecount/sample.
    QCoreApplication paths(argc_, argv_);
    const std::string sample =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/../share/brinecount/sample"))
            .toStdString();
    return PreparePlayerFolder(places_, sample, error);
}

std::optional<std::string> QtLaunchPlatform::EnterFolder(const std::string& folder,
                                                         std::string& reason) {
    // An empty name means staying in the current folder. errno is read at once, before another
    // call can change it.
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return CurrentWorkDir();
}

std::unique_ptr<CommandClientTransport> QtLaunchPlatform::Client(const std::string& workDir) {
    std::string why;
    // Without a folder from TakeGuard, it is opened here. When that fails, the client gets an
    // empty folder name and the reason.
    const std::optional<std::string> folder =
        privateFolder_ ? privateFolder_ : PrivateFolder::Open(why);
    return std::make_unique<PosixRouteClient>(folder.value_or(std::string()), workDir, why);
}

bool QtLaunchPlatform::PrepareWindowSystem(std::string& error) {
    if (!DisplayChoice::Prepare(error)) {
        return false;
    }
    WholePixelScale::Prepare();
    FontConfigWarmUp fonts;
    application_ = std::make_unique<QApplication>(argc_, argv_);
    fonts.Finish();
    QApplication::setApplicationName(MessageText(kBoxTitle));
    QApplication::setDesktopFileName(QStringLiteral(BRINECOUNT_APP_ID));
    // A QPixmap needs the application, so the icon is built only after it.
    QIcon wheel;
    // Pixmaps rather than files: a file would have Qt look for icon engines and image plugins.
    wheel.addPixmap(QPixmap::fromImage(BuiltInImage("wheel32")));
    wheel.addPixmap(QPixmap::fromImage(BuiltInImage("wheel16")));
    QApplication::setWindowIcon(wheel);
    return true;
}

// The lock and the socket live in the user's private folder.
LaunchPlatform::Guard QtLaunchPlatform::TakeGuard(const std::string& workDir, std::string& error) {
    privateFolder_ = PrivateFolder::Open(error);
    if (!privateFolder_) {
        return Guard::Unavailable;
    }
    lock_ = std::make_unique<InstanceLock>(LockPathIn(*privateFolder_, workDir));
    switch (lock_->Current()) {
        case InstanceLock::State::Held:
            return Guard::Held;
        case InstanceLock::State::HeldElsewhere:
            return Guard::HeldElsewhere;
        // Only this case leaves the switch, to report the lock's own reason below.
        case InstanceLock::State::Failed:
            break;
    }
    error = lock_->Error();
    return Guard::Unavailable;
}

std::optional<std::string> QtLaunchPlatform::RouteName(const std::string& workDir, std::string&) {
    // Reads the folder that TakeGuard stored, so TakeGuard must have found one first.
    return SocketPathIn(*privateFolder_, workDir);
}

bool QtLaunchPlatform::OpenWindow(const std::string&, std::string&) {
    // The keys and the speaker are dereferenced for the form, so both must exist before it is
    // built.
    keys_ = std::make_unique<X11Hotkeys>();
    speaker_ = std::make_unique<LazyCueSpeaker>();
    form_ = std::make_unique<TForm10>(PlatformSeams{store_, places_, pictures_, letters_, *keys_,
                                                    *speaker_, LineBreak(), crypto_});
    form_->setWindowIcon(QApplication::windowIcon());
    return true;
}

void QtLaunchPlatform::StartWindow() {
    form_->FormShow();
    form_->show();
}

PlayerShell* QtLaunchPlatform::Shell() {
    // Null until OpenWindow has built the form.
    return form_ ? &form_->Shell() : nullptr;
}

int QtLaunchPlatform::RunUntilClosed() {
    return QApplication::exec();
}

}  // namespace brine
