#include "app/TForm10.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "action/PlayerAction.h"
#include "app/AccessibleTag.h"
#include "app/FormFonts.h"
#include "app/MenuView.h"
#include "app/ShownText.h"
#include "app/VesselList.h"
#include "app/X11Window.h"
#include "face/FormLayout.h"
#include "face/LockMark.h"
#include "io/WorkDir.h"
#include "shell/AccessibleControls.h"
#include "shell/BoxTitles.h"

namespace brine {

namespace {

const QSize kFaceSize(kFaceWidth, kFaceHeight);
const QSize kPanelSize(kFaceWidth, kPanelHeight);

QRect ToQRect(PixelRect r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

TForm10::TForm10(const PlatformSeams& seams)
    : parts_(seams),
      face_(parts_.Shown()),
      core_(parts_.Core()),
      host_(*this, [this](int zoom) { SetZoom(zoom); }),
      desktop_(*this),
      shell_(parts_.MakeShell({host_, desktop_, accessibility_})) {
    QtAccessibility::InstallInterfaces();
    TagShell(this, shell_);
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
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    CreateControls();
    X11Window::NeverTakeFocus(*this);
    face_.DrawIn(this);
    FormCreate();
    shell_.Prepare();
}

TForm10::~TForm10() {
    face_.DrawIn(nullptr);
    UntagShell(this);  // the widgets go after the shell: none reaches it then
}

PictureBox* TForm10::AddPicture(PictureId id, const QRect& geometry, const QString& hint) {
    auto* box = new PictureBox(panel1_, geometry, face_.PictureOf(id));
    pictures_[static_cast<std::size_t>(id)] = box;
    if (ActionOfButton(id)) {
        box->setToolTip(hint);
        box->SetMouseHandlers([this, id](Qt::MouseButton b) { ImageMouseDown(id, b); },
                              [this, id](Qt::MouseButton b) { ImageMouseUp(id, b); });
    }
    return box;
}

QComboBox* TForm10::AddList(ListId id, const QRect& geometry, const QString& hint,
                            const QColor& colour) {
    auto* list = new VesselList(panel1_, geometry);
    list->setToolTip(hint);
    // Colours through the palette: a style sheet would cost the window a slower style.
    QPalette palette = list->palette();
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window}) {
        palette.setColor(role, colour);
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
    QObject::connect(list, &QComboBox::activated, this, [this, id](int position) {
        id == ListId::ComboBox1 ? ComboBox1Change(position) : ComboBox2Change(position);
    });
    lists_[static_cast<std::size_t>(id)] = list;
    return list;
}

namespace {

QColor ToQColor(Colour c) {
    return QColor(c.red, c.green, c.blue);
}

// The form's table is Windows-1252 text, as every text the face shows.
QString TableText(std::string_view text) {
    return ShownText(std::string(text));
}

}  // namespace

// Controls in the order of their creation: each is drawn above those before it, the lists
// above everything.
void TForm10::CreateControls() {
    panel1_ = new QWidget(this);
    panel1_->setGeometry(QRect(QPoint(0, 0), kPanelSize));
    for (const ControlSpec& c : FormLayout()) {
        const QRect geometry(c.left, c.top, c.width, c.height);
        switch (c.kind) {
            case ControlKind::Picture:
                AddPicture(static_cast<PictureId>(c.id), geometry, TableText(c.text))
                    ->setVisible(!c.hidden);
                break;
            case ControlKind::Label:
                labels_[static_cast<std::size_t>(c.id)] = new CaptionLabel(
                    panel1_, geometry, ShownText(face_.CaptionOf(static_cast<LabelId>(c.id))),
                    c.pixelHeight, ToQColor(c.colour));
                break;
            case ControlKind::Shape:
                shapes_[static_cast<std::size_t>(c.id)] =
                    new OverflowBar(panel1_, geometry, ToQColor(c.colour));
                break;
            case ControlKind::List:
                AddList(static_cast<ListId>(c.id), geometry, TableText(c.text), ToQColor(c.colour));
                break;
        }
    }
    lockPicture_.picture = LockMarkPicture();
    lockMark_ = new PictureBox(
        panel1_,
        QRect(kLockMarkArea.left, kLockMarkArea.top, kLockMarkArea.Width(), kLockMarkArea.Height()),
        lockPicture_);
    lockMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lockMark_->setVisible(face_.LockMarkShown());
    Label(LabelId::Label4)->SetDoubleClickHandler([this] { Label4DblClick(); });
    NameControls();
}

void TForm10::NameControls() {
    TagPane(panel1_);
    for (const AccessibleControl& control : AccessibleControls()) {
        const auto index = static_cast<std::size_t>(control.id);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case AccessibleKind::Picture:
                widget = pictures_[index];
                break;
            case AccessibleKind::Label:
                widget = labels_[index];
                break;
            case AccessibleKind::Shape:
                widget = shapes_[index];
                break;
            case AccessibleKind::List:
                widget = lists_[index];
                break;
            case AccessibleKind::Gauge:
                widget = gauges_[index] = new GaugeSpot(panel1_, ToQRect(AccessiblePlace(control)));
                break;
        }
        accessibility_.Tag(widget, control);
    }
}

// The window and every control grow by the zoom; each control paints itself at ×1 and shows
// that enlarged.
void TForm10::SetZoom(int zoom) {
    zoom_ = zoom;  // one of the zooms the settings allow
    setFixedSize(kFaceSize * zoom_);
    panel1_->setGeometry(QRect(QPoint(0, 0), kPanelSize * zoom_));
    for (PictureBox* picture : pictures_) {
        picture->SetZoom(zoom_);
    }
    for (CaptionLabel* label : labels_) {
        label->SetZoom(zoom_);
    }
    for (OverflowBar* shape : shapes_) {
        shape->SetZoom(zoom_);
    }
    for (GaugeSpot* gauge : gauges_) {
        gauge->SetZoom(zoom_);
    }
    lockMark_->SetZoom(zoom_);
    for (QComboBox* list : lists_) {
        static_cast<VesselList*>(list)->SetZoom(zoom_);
    }
}

void TForm10::FormCreate() {
    core_.FormCreate(CurrentWorkDir());
}

void TForm10::FormShow() {
    shell_.Start();
}

// Closing releases the window and ends the program; nothing is saved here, every change was
// written when it happened.
void TForm10::FormClose() {
    shell_.Close();
}

void TForm10::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TForm10::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shownNotPainted_ = true;
}

// The first paint after a show comes once the window is framed and mapped on the screen.
void TForm10::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (std::exchange(shownNotPainted_, false)) {
        host_.Shown();
    }
}

void TForm10::moveEvent(QMoveEvent* event) {
    if (isVisible()) {
        shell_.WindowMoved();
    }
    QWidget::moveEvent(event);
}

void TForm10::contextMenuEvent(QContextMenuEvent* event) {
    if (const std::optional<MenuChoice> choice =
            MenuView::Show(shell_.Menu(), event->globalPos(), this)) {
        shell_.Choose(*choice);
    }
}

void TForm10::ImageMouseDown(PictureId id, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        shell_.PressPicture(id);
    }
}

void TForm10::ImageMouseUp(PictureId id, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        shell_.ReleasePicture(id);
    }
}

void TForm10::ComboBox1Change(int position) {
    shell_.ListChosen(ListId::ComboBox1, position);
}

void TForm10::ComboBox2Change(int position) {
    shell_.ListChosen(ListId::ComboBox2, position);
}

void TForm10::Label4DblClick() {
    shell_.Label4DoubleClicked();
}

void TForm10::Changed(const FaceChange& change) {
    switch (change.part) {
        case FacePart::Picture: {
            const auto id = static_cast<PictureId>(change.id);
            const ControlSpec& c = *face_.PictureOf(id).spec;
            Picture(id)->UpdatePictureArea(ToQRect(change.area).translated(-c.left, -c.top));
            break;
        }
        case FacePart::Caption: {
            const auto id = static_cast<LabelId>(change.id);
            Label(id)->setText(ShownText(face_.CaptionOf(id)));
            break;
        }
        case FacePart::Bar: {
            const auto id = static_cast<ShapeId>(change.id);
            const PixelRect& area = face_.BarOf(id).area;
            Shape(id)->SetHeightAndTop(area.Height(), area.top);
            break;
        }
        case FacePart::List:
            MirrorList(static_cast<ListId>(change.id), change.edit);
            break;
        case FacePart::LockMark:
            lockMark_->setVisible(face_.LockMarkShown());
            break;
    }
}

void TForm10::MirrorList(ListId id, ListEdit edit) {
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

// Paints what changed at once and hands it to the display, so a slow disk never holds back
// what the player sees.
void TForm10::Present() {
    if (!isVisible()) {
        return;
    }
    repaint();
    X11Window::Flush();
}

}  // namespace brine
