#include "app/FormHost.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "app/FormFonts.h"
#include "app/HotkeyDialog.h"
#include "app/PairingDialog.h"
#include "app/PhonesDialog.h"
#include "app/ShownText.h"
#include "app/X11Window.h"
#include "shell/BoxTitles.h"
#include "shell/PassingNotes.h"

namespace brine {

namespace {

QString FromUtf16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FormHost::FormHost(QWidget& form, Zoom zoom)
    : form_(form), zoom_(std::move(zoom)), presentBox_([&form](const QString& text) {
          QMessageBox::critical(&form, MessageText(kBoxTitle), text);
      }) {}

// Defined outside the header, where Timer is only declared: destroying the map's entries needs the
// complete type.
FormHost::~FormHost() = default;

void FormHost::ShowErrorBox(const std::string& text) {
    presentBox_(MessageText(text));
}

// Not modal: the tally goes on while the note is open.
void FormHost::ShowNote(const std::string& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, MessageText(kBoxTitle), MessageText(text),
                                QMessageBox::Ok, &form_);
    // No pointer to the box is kept, so it has to delete itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

// A tooltip-like window below the tally: it takes neither the mouse nor the keyboard.
// A note asked for before the window's first show waits for it, the latest only: only a
// framed window has its place on the desktop.
void FormHost::ShowPassingNote(const std::string& text, NoteSize size,
                               std::chrono::milliseconds shown) {
    if (!everShown_) {
        pendingNote_ = PendingNote{text, size, shown};
        return;
    }
    auto* note = new QLabel(MessageText(text), nullptr,
                            Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    note->setAttribute(Qt::WA_DeleteOnClose);
    // Set as the core measured it: the same font, width and margins.
    note->setFont(FormFont(kNoteFontPixelHeight));
    note->setWordWrap(true);
    note->setContentsMargins(kNoteMarginX, kNoteMarginY, kNoteMarginX, kNoteMarginY);
    note->setFixedSize(size.width, size.height);
    const QRect frame = form_.frameGeometry();
    const ScreenPoint at = NotePlace({frame.x(), frame.y(), frame.width(), frame.height()},
                                     size.width, size.height, WorkAreas());
    note->move(at.x, at.y);
    note->show();
    QTimer::singleShot(shown, note, &QLabel::close);
}

// Whether it takes clicks: an empty input shape on X11, so every click, wheel and hover
// reaches the window below. It is set once the window manager has framed the window: a shape
// set before then does not reach the frame it puts around the window (Openbox), and the frame
// would take the clicks. A hidden window takes it when it shows again.
void FormHost::ApplyClicks() {
    QWindow* window = form_.windowHandle();
    if (window == nullptr || !form_.isVisible()) {
        return;
    }
    form_.setAttribute(Qt::WA_TransparentForMouseEvents, !look_.takesClicks);
    window->setFlag(Qt::WindowTransparentForInput, false);  // set anew, for the frame to see
    window->setFlag(Qt::WindowTransparentForInput, !look_.takesClicks);
}

void FormHost::SetTrayHandlers(TrayView::Handlers handlers) {
    tray_ = std::make_unique<TrayView>(std::move(handlers));
}

void FormHost::ShowTrayIcon(bool shown) {
    if (tray_) {
        tray_->Show(shown);
    }
}

void FormHost::RaiseTally() {
    if (form_.isMinimized()) {
        form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    }
    form_.raise();
    X11Window::NeverTakeFocus(form_);
    X11Window::Flush();
}

// Called at the first paint after a show, once the window manager has framed the window and
// mapped it; once more a little later, for a window manager that frames it late.
void FormHost::Shown() {
    ApplyClicks();
    everShown_ = true;
    if (const auto note = std::exchange(pendingNote_, std::nullopt)) {
        ShowPassingNote(note->text, note->size, note->shown);
    }
    QTimer::singleShot(250, &form_, [this] { ApplyClicks(); });
}

struct FormHost::Timer {
    QTimer timer;
    std::function<void()> due;
};

void FormHost::StartTimer(ShellTimer timer, std::chrono::milliseconds interval, bool repeat,
                          std::function<void()> due) {
    // A timer not seen before gets a null entry here. The connection is made only then, as a
    // second one would run the call twice per tick.
    std::unique_ptr<Timer>& t = timers_[timer];
    if (!t) {
        // The lambda below holds a plain pointer to this object. It stays valid because entries
        // are never erased: StopTimer merely stops them.
        t = std::make_unique<Timer>();
        // A copy runs: the call may set the timer anew.
        QObject::connect(&t->timer, &QTimer::timeout, &form_, [t = t.get()] {
            const std::function<void()> due = t->due;
            due();
        });
    }
    t->due = std::move(due);
    t->timer.setSingleShot(!repeat);
    t->timer.start(static_cast<int>(interval.count()));
}

void FormHost::StopTimer(ShellTimer timer) {
    // Looked up with find, because operator[] would leave a null entry for a timer never started,
    // and TimerActive would then dereference it.
    if (const auto t = timers_.find(timer); t != timers_.end()) {
        t->second->timer.stop();
    }
}

bool FormHost::TimerActive(ShellTimer timer) const {
    const auto t = timers_.find(timer);
    return t != timers_.end() && t->second->timer.isActive();
}

// The whole look, as the core worked it out: the opacity by _NET_WM_WINDOW_OPACITY on X11,
// which the compositor fades the window by.
void FormHost::ApplyLook(const WindowLook& look) {
    look_ = look;
    if (form_.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != look.stayOnTop) {
        const bool visible = form_.isVisible();
        form_.setWindowFlag(Qt::WindowStaysOnTopHint, look.stayOnTop);
        X11Window::NeverTakeFocus(form_);  // the window may be made anew
        if (visible) {
            form_.show();  // changed flags take effect on the next show
        }
    }
    form_.setWindowOpacity(look.opacity / 100.0);
    zoom_(look.zoom);
    if (look.place) {
        // The client area's place: before the first show the frame's size is not known yet.
        form_.setGeometry(QRect(QPoint(look.place->x, look.place->y), form_.size()));
    }
    ApplyClicks();
}

std::optional<ScreenPoint> FormHost::Place() const {
    if (form_.isMinimized()) {
        return std::nullopt;
    }
    // geometry() leaves out the frame, just as setGeometry does in MoveTo, so a place read here
    // and handed back puts the window where it was. With pos() it would shift by the frame.
    const QPoint topLeft = form_.geometry().topLeft();
    return ScreenPoint{topLeft.x(), topLeft.y()};
}

std::vector<ScreenRect> FormHost::Screens() const {
    return ScreensOf(false);
}

std::vector<ScreenRect> FormHost::WorkAreas() const {
    return ScreensOf(true);
}

std::vector<ScreenRect> FormHost::ScreensOf(bool workAreas) const {
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect r = workAreas ? screen->availableGeometry() : screen->geometry();
        screens.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    return screens;
}

void FormHost::ShowCopyText(std::string_view title, const std::string& prompt,
                            const std::string& text) {
    QInputDialog::getText(&form_, MessageText(title), MessageText(prompt), QLineEdit::Normal,
                          QString::fromStdString(text));
}

std::optional<std::string> FormHost::ShowPairing(const PixelPicture& code,
                                                 const std::string& prompt,
                                                 const std::string& address,
                                                 const std::vector<std::string>& addresses,
                                                 const std::string& chosen) {
    PairingDialog dialog(code, prompt, address, addresses, chosen, &form_);
    dialog.exec();
    return dialog.Chosen();
}

std::optional<PhoneChoice> FormHost::AskPhones(const std::vector<PhoneRow>& rows) {
    PhonesDialog dialog(rows, &form_);
    dialog.exec();
    return dialog.Choice();
}

// Queued to the window, so a task posted after it is gone is dropped with it.
void FormHost::RunOnWindow(std::function<void()> task) {
    QMetaObject::invokeMethod(&form_, std::move(task), Qt::QueuedConnection);
}

std::optional<std::u16string> FormHost::AskTemplate(const std::u16string& prompt,
                                                    const std::u16string& current) {
    bool accepted = false;
    // getText returns an empty string on Cancel as well, so only the flag tells that from an
    // emptied field.
    const QString text =
        QInputDialog::getText(&form_, MessageText(kTemplateTitle), FromUtf16(prompt),
                              QLineEdit::Normal, FromUtf16(current), &accepted);
    if (!accepted) {
        return std::nullopt;
    }
    return text.toStdU16String();
}

std::optional<HotkeyTexts> FormHost::AskHotkeys(const HotkeyTexts& current,
                                                const HotkeyRefusal& refusal) {
    HotkeyDialog dialog(current, refusal, &form_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Keys();
}

void FormHost::OpenPath(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void FormHost::ShowAbout(const std::string& text) {
    QMessageBox::about(&form_, MessageText(kAboutTitle), MessageText(text));
}

void FormHost::Quit() {
    // Sends the form a close event, as when the user closes the window, rather than ending the
    // application directly.
    form_.close();
}

}  // namespace brine
