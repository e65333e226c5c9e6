/*
 * Ties the tally window to the player's settings, the hotkeys and the command route. The
 * constructor applies the stored look, position and battle keeping and hooks into the form's menu
 * and events; Start then adds the keys and the socket. Menu entries for the look and the battle
 * store the setting first and then apply it from settings_, so a start and a menu choice take the
 * same path. The form and the settings are held by reference and must outlive this object, whose
 * destructor still calls the form.
 */
#include "app/PlayerSession.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <iostream>

#include "app/HotkeyDialog.h"
#include "app/KeptBattlePath.h"
#include "app/ShownText.h"
#include "app/X11Window.h"
#include "battle/OptionNames.h"
#include "command/CommandLine.h"
#include "report/ScoreMessage.h"

namespace brine {

PlayerSession::PlayerSession(TForm10& form, PlayerSettings& settings)
    : form_(form), settings_(settings) {
    // The filler captures this object, so the destructor has to take it off the form again.
    form_.SetMenuFiller([this](QMenu& menu) { FillMenu(menu); });
    ApplyLook();
    RestorePosition();
    ApplyBattleKeeping();
    // Saved a moment after the window stops moving, so a kill loses nothing and a drag
    // writes once.
    positionSave_.setSingleShot(true);
    positionSave_.setInterval(500);
    QObject::connect(&positionSave_, &QTimer::timeout, this,
                     [this] { settings_.SetPosition(form_.geometry().topLeft()); });
    form_.installEventFilter(this);
}

// The options and the template are the data file's: the menu edits the file and the poll
// takes the edit over. The look of the window is the player's settings'.
void PlayerSession::FillMenu(QMenu& menu) {
    QMenu* options = menu.addMenu(QStringLiteral("Options"));
    for (int k = 1; k <= kOptionCount; ++k) {
        const std::string_view name = OptionName(k);
        QAction* item = options->addAction(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
            [this, k](bool on) {
                form_.Run([this, k, on] { form_.MutableCore().SetOption(k, on); });
            });
        item->setCheckable(true);
        // Options are numbered from 1 but stored from 0: option 1 is ticked from Options[0].
        item->setChecked(form_.Core().State().Options[static_cast<std::size_t>(k - 1)]);
    }
    menu.addAction(QStringLiteral("Report template..."), [this] { EditTemplate(); });
    menu.addSeparator();
    QAction* onTop = menu.addAction(QStringLiteral("Stay on top"), [this](bool on) {
        settings_.SetStayOnTop(on);
        ApplyLook();
    });
    onTop->setCheckable(true);
    onTop->setChecked(settings_.StayOnTop());
    QMenu* opacity = menu.addMenu(QStringLiteral("Opacity"));
    for (const int percent : {100, 85, 70, 50}) {
        QAction* item = opacity->addAction(QStringLiteral("%1 %").arg(percent), [this, percent] {
            settings_.SetOpacity(percent);
            ApplyLook();
        });
        item->setCheckable(true);
        // A tick needs an exact match: an opacity of 90 written into the settings file by hand is
        // used, but ticks no entry.
        item->setChecked(settings_.Opacity() == percent);
    }
    QMenu* zoom = menu.addMenu(QStringLiteral("Zoom"));
    for (int times = 1; times <= FacePlace::kLargestZoom; ++times) {
        QAction* item = zoom->addAction(QStringLiteral("\u00d7%1").arg(times), [this, times] {
            settings_.SetZoom(times);
            ApplyLook();
        });
        item->setCheckable(true);
        item->setChecked(settings_.Zoom() == times);
    }
    menu.addAction(QStringLiteral("Hotkeys..."), [this] { EditHotkeys(); });
    QAction* keep =
        menu.addAction(QStringLiteral("Keep the battle over a restart"), [this](bool on) {
            settings_.SetKeepsBattle(on);
            ApplyBattleKeeping();
        });
    keep->setCheckable(true);
    keep->setChecked(settings_.KeepsBattle());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Open the working folder"), [this] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromStdString(form_.Core().State().WorkDir)));
    });
    menu.addAction(QStringLiteral("About Brinecount"), [this] {
        QMessageBox::about(&form_, QStringLiteral("About Brinecount"),
                           QString::fromStdString(VersionText()) +
                               QStringLiteral("\nA damage tally kept on top of a sea battle.\n"
                                              "Settings: ") +
                               settings_.FileName());
    });
    menu.addAction(QStringLiteral("Quit"), [this] { form_.close(); });
}

// Shows the template as text and turns the answer back into bytes for the data file. Text that has
// no such bytes is reported, and the template stays as it was.
void PlayerSession::EditTemplate() {
    bool accepted = false;
    const QString text = QInputDialog::getText(
        &form_, QStringLiteral("Brinecount report template"),
        QStringLiteral("Placeholders: ") + QString::fromStdString(TemplatePlaceholderList()),
        QLineEdit::Normal, ShownText(form_.Core().State().MessageTemplate), &accepted);
    // The flag tells a cancelled dialog from an empty text that was confirmed.
    if (!accepted) {
        return;
    }
    const std::optional<std::string> bytes = BytesOfShown(text);
    if (!bytes) {
        Report({QString::fromLatin1(kTemplateNotInCodePage.data(),
                                    static_cast<qsizetype>(kTemplateNotInCodePage.size()))});
        return;
    }
    form_.Run([this, &bytes] { form_.MutableCore().SetMessageTemplate(*bytes); });
}

// Brings the window in line with the settings; called at the start and after each menu change of
// the look. The window flag is touched only when it differs, because setting it hides the window,
// which a mere change of opacity or zoom should not do.
void PlayerSession::ApplyLook() {
    if (form_.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != settings_.StayOnTop()) {
        // Read before the flag changes, since that hides the window. A window not yet shown, as
        // may be the case during construction, stays hidden.
        const bool visible = form_.isVisible();
        form_.setWindowFlag(Qt::WindowStaysOnTopHint, settings_.StayOnTop());
        X11Window::NeverTakeFocus(form_);  // the window may be made anew
        if (visible) {
            form_.show();  // changed flags take effect on the next show
        }
    }
    // Qt takes a fraction: 85 percent becomes 0.85.
    form_.setWindowOpacity(settings_.Opacity() / 100.0);
    form_.SetZoom(settings_.Zoom());
}

// Works out the path even when keeping is turned off, because the file there has to be removed.
// Without a path neither branch runs: the reason goes to standard error and the stored setting
// stays unchanged.
void PlayerSession::ApplyBattleKeeping() {
    std::string error;
    const std::optional<std::string> path =
        KeptBattlePath::For(form_.Core().State().WorkDir, error);
    if (!path) {
        std::cerr << "brinecount: the battle is not kept over a restart: " << error << "\n";
        return;
    }
    if (!settings_.KeepsBattle()) {
        // The core gets the empty path before the file is removed, so that it does not write the
        // old battle there again.
        form_.MutableCore().KeepBattleIn("", nullptr);
        QFile::remove(QString::fromStdString(*path));
        return;
    }
    form_.MutableCore().KeepBattleIn(
        *path, [](const std::string& note) { std::cerr << "brinecount: " << note << "\n"; });
}

// Tests a point 16 pixels inside the window's corner, so a place with only a sliver left on screen
// is not used. On a single 1920 by 1080 screen, a left edge of 1900 is restored (1916 is on it),
// while 1910 is not (1926 is off it). Otherwise the window system picks the place.
void PlayerSession::RestorePosition() {
    const std::optional<QPoint> position = settings_.Position();
    // The client area's place: before the first show the frame's size is not known yet.
    if (position && QGuiApplication::screenAt(*position + QPoint(16, 16)) != nullptr) {
        form_.setGeometry(QRect(*position, form_.size()));
    }
}

bool PlayerSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Move && form_.isVisible()) {
        // Each move starts the 500 ms wait again: moves at 0, 200 and 400 ms give one write at
        // about 900 ms. Moves of a hidden window, such as the one RestorePosition makes before the
        // first show, are not counted.
        positionSave_.start();
    }
    return QObject::eventFilter(watched, event);
}

// Takes back both hooks that lead from the form to this object, so the form can go on without it.
PlayerSession::~PlayerSession() {
    form_.removeEventFilter(this);
    form_.SetMenuFiller(nullptr);
}

void PlayerSession::Start(const std::optional<std::string>& socketPath) {
    // May be null, which GrabHotkeys checks before it grabs or explains.
    hotkeys_ = X11Hotkeys::Create(
        [this](PlayerAction action, bool pressed) { OnHotkey(action, pressed); });
    GrabHotkeys();
    if (socketPath) {
        server_ = std::make_unique<CommandServer>(
            [this](PlayerAction action, std::function<void(std::string)> reply) {
                // A command has no key that is held and let go, so it goes to the form as one tap
                // and bypasses pressedByKey_.
                form_.TapAction(action, std::move(reply));
            });
        std::string error;
        // A route that cannot be opened is dropped with a note on standard error; the window and
        // its hotkeys work on without it.
        if (!server_->Listen(QString::fromStdString(*socketPath), error)) {
            std::cerr << "brinecount: --send cannot reach this window: " << error << "\n";
            server_.reset();
        }
    }
}

// Passes a key's press and release on as a pair. TakesActions is asked first, so a press refused
// by the form is not recorded in pressedByKey_. A release does not ask the form again: an action
// that began is also ended when the form has stopped taking actions in between.
void PlayerSession::OnHotkey(PlayerAction action, bool pressed) {
    if (pressed) {
        if (form_.TakesActions() && pressedByKey_.Press(action)) {
            form_.PressAction(action);
        }
    } else if (pressedByKey_.Release(action)) {
        form_.ReleaseAction(action);
    }
}

// Grabs the stored bindings and reports what the grab complains about. Without hotkey support the
// player is told only if some key is bound, and the return after the first bound key keeps it to
// one message.
void PlayerSession::GrabHotkeys() {
    const HotkeyBindings bindings = settings_.Hotkeys();
    if (hotkeys_) {
        Report(hotkeys_->Grab(bindings));
        return;
    }
    for (const QKeySequence& key : bindings) {
        if (!key.isEmpty()) {
            Report(
                {QStringLiteral("Hotkeys work in an X11 session only (under Wayland, start "
                                "Brinecount with QT_QPA_PLATFORM=xcb, or bind your "
                                "desktop's keys to brinecount --send).")});
            return;
        }
    }
}

void PlayerSession::EditHotkeys() {
    // The dialog must see the keys it binds, so none is grabbed while it is open.
    if (hotkeys_) {
        hotkeys_->ReleaseAll();
    }
    // A key held right now may send no release once its grab is gone, so it must not stay marked
    // as pressed.
    pressedByKey_.Clear();
    HotkeyDialog dialog(settings_.Hotkeys(), &form_);
    if (dialog.exec() == QDialog::Accepted) {
        settings_.SetHotkeys(dialog.Bindings());
    }
    // Needed after a cancel too, since the old keys were let go above.
    GrabHotkeys();
}

// Takes an empty list as nothing to say, so GrabHotkeys can hand over the result of a grab
// unchecked.
void PlayerSession::Report(const QStringList& problems) {
    if (problems.isEmpty()) {
        return;
    }
    for (const QString& line : problems) {
        std::cerr << "brinecount: " << line.toStdString() << "\n";
    }
    // Not modal: the tally goes on while the note is open.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Brinecount"),
                                problems.join(QLatin1Char('\n')), QMessageBox::Ok, &form_);
    // Nothing here keeps the pointer: the box deletes itself when closed, or goes with the form,
    // its parent.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace brine
