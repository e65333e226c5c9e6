// Brinecount: a damage tally kept on top of a sea-battle game.
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <variant>
#include <vector>

#include "app/CommandClient.h"
#include "app/CommandServer.h"
#include "app/DisplayChoice.h"
#include "app/InstanceLock.h"
#include "app/PrivateFolder.h"
#include "app/QtSettingsStore.h"
#include "app/TForm10.h"
#include "app/WholePixelScale.h"
#include "app/X11Hotkeys.h"
#include "io/PosixFileStore.h"
#include "io/Warn.h"
#include "io/WorkDir.h"
#include "shell/HistoryFiles.h"
#include "shell/Launch.h"
#include "shell/PlayerFolder.h"

namespace {

int Stop(const std::string& problem, int code) {
    brine::Warn(problem);
    return code;
}

// A second window in the same folder would write the same file against the first.
int AlreadyRunning(const std::string& workDir) {
    const std::string text = brine::AlreadyRunsText(workDir);
    brine::Warn(text);
    if (::isatty(STDERR_FILENO) == 0) {  // started from a menu: nobody reads standard error
        QMessageBox::information(nullptr, QStringLiteral("Brinecount"),
                                 QString::fromLocal8Bit(text.c_str()));
    }
    return 1;
}

// --folder and --player-folder: the working folder becomes the current directory, as a start
// from that folder would have it.
bool EnterFolder(const brine::CommandLine& line, std::string& error) {
    std::string folder = line.folder;
    if (line.playerFolder) {
        // Where the package put the sample: beside the program's own prefix.
        const std::string sample =
            (QCoreApplication::applicationDirPath() + QStringLiteral("/../share/brinecount/sample"))
                .toStdString();
        brine::NativePlayerPlaces places;
        const std::optional<std::string> own = brine::PreparePlayerFolder(places, sample, error);
        if (!own) {
            return false;
        }
        folder = *own;
    }
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        error = "cannot work in " + folder + " (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

int Send(int argc, char** argv, const std::string& action) {
    QCoreApplication application(argc, argv);
    brine::CommandClient client(brine::CurrentWorkDir());
    std::string message;
    const int code = brine::SendAction(action, client, message);
    return code == 0 ? 0 : Stop(message, code);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto begun = brine::BeginLaunch(args);
    if (const auto* end = std::get_if<brine::LaunchEnd>(&begun)) {
        if (end->problem) {
            return Stop(end->text, end->code);
        }
        std::cout << end->text;
        return end->code;
    }
    const brine::CommandLine& line = std::get<brine::CommandLine>(begun);
    if (line.mode == brine::CommandLine::Mode::History) {
        brine::PosixFileStore store;
        brine::NativePlayerPlaces places;
        return brine::PrintHistory(line.historyFormat, store, places, std::cout);
    }
    std::string error;
    if (line.playerFolder) {
        QCoreApplication paths(argc, argv);  // the program's own folder, to find the sample
        if (!EnterFolder(line, error)) {
            return Stop(error, 1);
        }
    } else if (!EnterFolder(line, error)) {
        return Stop(error, 2);
    }
    if (line.mode == brine::CommandLine::Mode::Send) {
        return Send(argc, argv, line.action);
    }

    if (!brine::DisplayChoice::Prepare(error)) {
        return Stop(error, 1);
    }
    brine::WholePixelScale::Prepare();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brinecount"));
    QIcon wheel;
    wheel.addFile(QStringLiteral(":/art/wheel32.png"), QSize(32, 32));
    wheel.addFile(QStringLiteral(":/art/wheel16.png"), QSize(16, 16));
    QApplication::setWindowIcon(wheel);

    // One window per working folder; its lock and socket live in the user's private folder.
    const std::string workDir = brine::CurrentWorkDir();
    std::unique_ptr<brine::InstanceLock> lock;
    std::optional<std::string> socketPath;
    if (const std::optional<std::string> folder = brine::PrivateFolder::Open(error)) {
        lock = std::make_unique<brine::InstanceLock>(brine::LockPathIn(*folder, workDir));
        if (lock->Current() == brine::InstanceLock::State::HeldElsewhere) {
            return AlreadyRunning(workDir);
        }
        if (lock->Current() == brine::InstanceLock::State::Held) {
            socketPath = brine::SocketPathIn(*folder, workDir);
        } else {
            error = lock->Error();
        }
    }
    if (!socketPath) {
        brine::Warn("without --send and the one-window guard: " + error);
    }

    brine::PosixFileStore store;
    brine::QtSettingsStore settings;
    brine::NativePlayerPlaces places;
    brine::X11Hotkeys keys;
    brine::TForm10 form10({store, settings, places, keys});
    form10.setWindowIcon(wheel);
    brine::ActionRunner& runner = form10.Shell().Runner();
    keys.SetHandler([&runner](brine::PlayerAction action, bool pressed) {
        pressed ? runner.KeyDown(action) : runner.KeyUp(action);
    });
    form10.FormShow();
    form10.show();
    // The command route reaches the window as its buttons do.
    std::unique_ptr<brine::CommandServer> server;
    if (socketPath) {
        server = std::make_unique<brine::CommandServer>(runner);
        if (!server->Listen(QString::fromStdString(*socketPath), error)) {
            brine::Warn("--send cannot reach this window: " + error);
            server.reset();
        }
    }
    return QApplication::exec();
}
