#include "app/TForm10.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <utility>

#include "app/FormFonts.h"
#include "app/MenuView.h"
#include "app/ShownText.h"
#include "app/VesselList.h"
#include "app/X11Window.h"
#include "face/FormLayout.h"
#include "io/WorkDir.h"
#include "shell/BoxTitles.h"

namespace brine {

namespace {

const QSize kFaceSize(kFaceWidth, kFaceHeight);

QColor ToQColor(Colour c) {
    return QColor(c.red, c.green, c.blue);
}

}  // namespace

TForm10::TForm10(const PlatformSeams& seams)
    : parts_(seams),
      face_(parts_.Shown()),
      core_(parts_.Core()),
      canvas_(parts_.Canvas()),
      host_(*this, [this](int zoom) { SetZoom(zoom); }),
      desktop_(*this),
      shell_(parts_.MakeShell({host_, desktop_, accessibility_})) {
    QtAccessibility::InstallInterfaces();
    host_.SetTrayHandlers({[this] { return shell_.TrayMenu(); },
                           [this](MenuChoice choice) { shell_.Choose(choice); },
                           [this] { shell_.TrayClicked(); }});
    setWindowTitle(MessageText(kBoxTitle));
    // The window never takes the keyboard from the game: clicks on it leave the active window
    // and the keyboard focus where they were.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kFaceSize);
    move(kFormLeft, kFormTop);
    setFont(FormFont(kFormFontPixelHeight));
    CreateControls();
    X11Window::NeverTakeFocus(*this);
    canvas_.ShowOn(this);
    core_.FormCreate(CurrentWorkDir());
    shell_.Prepare();
}

TForm10::~TForm10() {
    canvas_.ShowOn(nullptr);
}

QComboBox* TForm10::AddList(const ControlSpec& c) {
    const auto id = static_cast<ListId>(c.id);
    auto* list = new VesselList(this, QRect(c.left, c.top, c.width, c.height));
    list->setToolTip(ShownText(std::string(c.text)));
    // Colours through the palette: a style sheet would cost the window a slower style.
    QPalette palette = list->palette();
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window}) {
        palette.setColor(role, ToQColor(c.colour));
    }
    for (const QPalette::ColorRole role :
         {QPalette::ButtonText, QPalette::Text, QPalette::WindowText}) {
        palette.setColor(role, Qt::white);
    }
    list->setPalette(palette);
    for (const std::string& entry : face_.ListOf(id).entries) {
        list->addItem(ShownText(entry));
    }
    list->setCurrentIndex(face_.ListOf(id).position);
    QObject::connect(list, &QComboBox::activated, this,
                     [this, id](int position) { shell_.ListChosen(id, position); });
    return list;
}

// The pane first, the lists above it, as the form's table has them above everything.
void TForm10::CreateControls() {
    pane_ =
        new FacePane(this, canvas_,
                     {[this](int x, int y, bool twice) { shell_.PointerDown(x, y, twice); },
                      [this](int, int) { shell_.PointerUp(); }, [this] { shell_.PointerCancel(); },
                      [this](int x, int y, QPoint global) {
                          if (shell_.OpensMenuAt(x, y)) {
                              if (const std::optional<MenuChoice> choice =
                                      MenuView::Show(shell_.Menu(), global, this)) {
                                  shell_.Choose(*choice);
                              }
                          }
                      },
                      [this](int x, int y) { return ShownText(shell_.HintAt(x, y)); },
                      [this] {
                          // The first paint after a show comes once the window is framed and
                          // mapped.
                          if (std::exchange(shownNotPainted_, false)) {
                              host_.Shown();
                          }
                      }});
    for (const ControlSpec& c : FormLayout()) {
        if (c.kind == ControlKind::List) {
            lists_[static_cast<std::size_t>(c.id)] = AddList(c);
        }
    }
    accessibility_.Attach(pane_, lists_, shell_, canvas_);
}

// The window, its pane and its lists grow by the zoom; the pane shows the core's picture at it.
void TForm10::SetZoom(int zoom) {
    canvas_.SetZoom(zoom);
    setFixedSize(kFaceSize * canvas_.Zoom());
    pane_->FitZoom();
    for (QComboBox* list : lists_) {
        static_cast<VesselList*>(list)->SetZoom(canvas_.Zoom());
    }
}

void TForm10::FormShow() {
    shell_.Start();
}

// Closing releases the window and ends the program; nothing is saved here, every change was
// written when it happened.
void TForm10::closeEvent(QCloseEvent* event) {
    shell_.Close();
    QWidget::closeEvent(event);
}

void TForm10::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shownNotPainted_ = true;
}

void TForm10::moveEvent(QMoveEvent* event) {
    // The constructor's own move happens while the window is hidden, and its event must not reach
    // the shell as a move by the player.
    if (isVisible()) {
        shell_.WindowMoved();
    }
    QWidget::moveEvent(event);
}

void TForm10::Invalidate(PixelRect area) {
    pane_->Invalidate(area);
}

// Paints what changed at once and hands it to the display, so a slow disk never holds back
// what the player sees.
void TForm10::PaintNow() {
    if (isVisible()) {
        pane_->PaintNow();
        X11Window::Flush();
    }
}

void TForm10::ListChanged(ListId id, ListEdit edit) {
    QComboBox* box = List(id);
    const Face::List& shown = face_.ListOf(id);
    switch (edit) {
        case ListEdit::Cleared:
            box->clear();
            break;
        case ListEdit::Appended:
            box->addItem(ShownText(shown.entries.back()));
            break;
        case ListEdit::Chosen:
            break;
    }
    box->setCurrentIndex(shown.position);  // appending never chooses
}

// On X11 both the clipboard (Ctrl+V) and the primary selection (middle click).
void TForm10::OfferText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(ShownText(text), QClipboard::Clipboard);
    if (clipboard->supportsSelection()) {
        clipboard->setText(ShownText(text), QClipboard::Selection);
    }
}

}  // namespace brine
