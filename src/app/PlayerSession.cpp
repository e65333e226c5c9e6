#include "app/PlayerSession.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <iostream>

#include "app/HotkeyDialog.h"

namespace brine {

PlayerSession::PlayerSession(TForm10& form, PlayerSettings& settings)
    : form_(form), settings_(settings) {
    form_.SetMenuFiller([this](QMenu& menu) {
        menu.addAction(QStringLiteral("Hotkeys..."), [this] { EditHotkeys(); });
    });
    RestorePosition();
    // Saved a moment after the window stops moving, so a kill loses nothing and a drag
    // writes once.
    positionSave_.setSingleShot(true);
    positionSave_.setInterval(500);
    QObject::connect(&positionSave_, &QTimer::timeout, this,
                     [this] { settings_.SetPosition(form_.pos()); });
    form_.installEventFilter(this);
}

void PlayerSession::RestorePosition() {
    const std::optional<QPoint> position = settings_.Position();
    if (position && QGuiApplication::screenAt(*position + QPoint(16, 16)) != nullptr) {
        form_.move(*position);
    }
}

bool PlayerSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Move && form_.isVisible()) {
        positionSave_.start();
    }
    return QObject::eventFilter(watched, event);
}

PlayerSession::~PlayerSession() {
    form_.removeEventFilter(this);
    form_.SetMenuFiller(nullptr);
}

void PlayerSession::Start(const std::optional<std::string>& socketPath) {
    hotkeys_ = X11Hotkeys::Create(
        [this](PlayerAction action, bool pressed) { OnHotkey(action, pressed); });
    GrabHotkeys();
    if (socketPath) {
        server_ = std::make_unique<CommandServer>(
            [this](PlayerAction action, std::function<void(std::string)> reply) {
                form_.TapAction(action, std::move(reply));
            });
        std::string error;
        if (!server_->Listen(QString::fromStdString(*socketPath), error)) {
            std::cerr << "brinecount: --send cannot reach this window: " << error << "\n";
            server_.reset();
        }
    }
}

// A key held down is one press; several keys may be down at once, as fingers roll.
void PlayerSession::OnHotkey(PlayerAction action, bool pressed) {
    if (pressed) {
        if (form_.TakesActions() && pressedByKey_.insert(action).second) {
            form_.PressAction(action);
        }
    } else if (pressedByKey_.erase(action) > 0) {
        form_.ReleaseAction(action);
    }
}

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
    pressedByKey_.clear();
    HotkeyDialog dialog(settings_.Hotkeys(), &form_);
    if (dialog.exec() == QDialog::Accepted) {
        settings_.SetHotkeys(dialog.Bindings());
    }
    GrabHotkeys();
}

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
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace brine
