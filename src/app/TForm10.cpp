#include "app/TForm10.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "app/FormFonts.h"
#include "app/MenuView.h"
#include "app/ShownText.h"
#include "app/VesselList.h"
#include "app/X11Window.h"
#include "command/PlayerAction.h"
#include "io/PictureFile.h"
#include "io/Text.h"
#include "io/WorkDir.h"
#include "shell/AccessibleControls.h"
#include "shell/BoxTitles.h"
#include "face/FormLayout.h"

namespace brine {

namespace {

const QSize kFaceSize(kFaceWidth, kFaceHeight);
const QSize kPanelSize(kFaceWidth, kPanelHeight);

QImage Art(const QString& name) {
    if (name.isEmpty()) {
        return {};
    }
    return QImage(QStringLiteral(":/art/") + name + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_ARGB32);
}

// Captions only ever hold what the core set, so every character has its byte.
std::string BytesOf(const QString& shown) {
    return BytesOfShown(shown).value_or(shown.toStdString());
}

// A list entry keeps the bytes it was made from, so choosing it gives them back exactly.
void AddEntry(QComboBox* list, const std::string& bytes) {
    list->addItem(ShownText(bytes), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string EntryBytes(const QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) {
        return {};
    }
    return list->itemData(index).toByteArray().toStdString();
}

QRect ToQRect(PixelRect r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

TForm10::TForm10(const FormSeams& seams)
    : store_(seams.store),
      core_(*this, seams.store),
      host_(*this),
      desktop_(*this),
      shell_(core_, {*this, host_, seams.store, seams.settings, seams.places, seams.keys,
                     seams.speaker, desktop_, accessibility_}) {
    QtAccessibility::InstallInterfaces();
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
    FormCreate();
    shell_.Prepare();
}

TForm10::~TForm10() = default;

PictureBox* TForm10::AddPicture(PictureId id, const QRect& geometry, const QString& art,
                                const QString& hint) {
    auto* box = new PictureBox(panel1_, geometry, Art(art));
    pictures_[static_cast<std::size_t>(id)] = box;
    if (ActionOfButton(id)) {
        box->setToolTip(hint);
        box->SetMouseHandlers([this, id](Qt::MouseButton b) { ImageMouseDown(id, b); },
                              [this, id](Qt::MouseButton b) { ImageMouseUp(id, b); });
    }
    return box;
}

QComboBox* TForm10::AddList(ListId id, const QRect& geometry, const QString& hint,
                            const QColor& colour, void (TForm10::*change)()) {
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
    for (const std::string_view name : FormVesselNames()) {
        AddEntry(list, std::string(name));
    }
    list->setCurrentIndex(0);
    QObject::connect(list, &QComboBox::activated, this, [this, change](int) { (this->*change)(); });
    lists_[static_cast<std::size_t>(id)] = list;
    return list;
}

namespace {

QColor ToQColor(Colour c) {
    return QColor(c.red, c.green, c.blue);
}

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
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
                AddPicture(static_cast<PictureId>(c.id), geometry, Latin1(c.art), Latin1(c.text))
                    ->setVisible(!c.hidden);
                break;
            case ControlKind::Label:
                labels_[static_cast<std::size_t>(c.id)] = new CaptionLabel(
                    panel1_, geometry, Latin1(c.text), c.pixelHeight, ToQColor(c.colour));
                break;
            case ControlKind::Shape:
                shapes_[static_cast<std::size_t>(c.id)] =
                    new OverflowBar(panel1_, geometry, ToQColor(c.colour));
                break;
            case ControlKind::List:
                AddList(static_cast<ListId>(c.id), geometry, Latin1(c.text), ToQColor(c.colour),
                        c.id == 0 ? &TForm10::ComboBox1Change : &TForm10::ComboBox2Change);
                break;
        }
    }
    Label(LabelId::Label4)->SetDoubleClickHandler([this] { Label4DblClick(); });
    NameControls();
}

void TForm10::NameControls() {
    QtAccessibility::TagPane(panel1_);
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

void TForm10::ComboBox1Change() {
    shell_.ListChanged(ListId::ComboBox1);
}

void TForm10::ComboBox2Change() {
    shell_.ListChanged(ListId::ComboBox2);
}

void TForm10::Label4DblClick() {
    shell_.Label4DoubleClicked();
}

void TForm10::SetCaption(LabelId label, const std::string& text) {
    Label(label)->setText(ShownText(text));
}

std::string TForm10::Caption(LabelId label) const {
    return BytesOf(Label(label)->text());
}

void TForm10::SetPictureVisible(PictureId picture, bool visible) {
    Picture(picture)->SetShown(visible);
}

void TForm10::AssignPicture(PictureId target, PictureId source) {
    Picture(target)->SetPicture(Picture(source)->Picture());
}

void TForm10::LoadPicture(PictureId target, const std::string& path) {
    const std::string bytes = ReadPictureFile(store_, path);
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                              static_cast<int>(bytes.size()))) {
        PictureUnreadable(path);
    }
    Picture(target)->SetPicture(picture.convertToFormat(QImage::Format_ARGB32));
}

void TForm10::CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) {
    PictureBox* box = Picture(target);
    {
        QPainter painter(&box->MutablePicture());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(ToQRect(to), Picture(source)->Picture(), ToQRect(from));
    }
    box->UpdatePictureArea(ToQRect(to));
}

void TForm10::SetShape(ShapeId shape, int height, int top) {
    Shape(shape)->SetHeightAndTop(height, top);
}

void TForm10::ClearList(ListId list) {
    List(list)->clear();
}

void TForm10::AppendToList(ListId list, const std::string& entry) {
    QComboBox* box = List(list);
    const int position = box->currentIndex();
    AddEntry(box, entry);
    box->setCurrentIndex(position);  // appending never selects
}

int TForm10::ListCount(ListId list) const {
    return List(list)->count();
}

int TForm10::FindInList(ListId list, const std::string& text) const {
    const QComboBox* box = List(list);
    return FindIgnoringCase(
        box->count(), [box](int i) { return EntryBytes(box, i); }, text);
}

int TForm10::ListPosition(ListId list) const {
    return List(list)->currentIndex();
}

void TForm10::SetListPosition(ListId list, int position) {
    List(list)->setCurrentIndex(position);
}

std::string TForm10::ListText(ListId list) const {
    const QComboBox* box = List(list);
    return EntryBytes(box, box->currentIndex());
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
