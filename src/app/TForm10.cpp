#include "app/TForm10.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "app/FormFonts.h"
#include "app/ShownText.h"
#include "app/VesselList.h"
#include "app/X11Window.h"
#include "command/CommandRequest.h"
#include "io/BrineError.h"
#include "io/Text.h"
#include "io/WorkDir.h"

namespace brine {

namespace {

const QSize kFaceSize(213, 89);
const QSize kPanelSize(213, 93);

const char* const kFormVesselNames[] = {"Sloop",         "Cutter",      "Merch Brig",   "War Brig",
                                        "Merch Galleon", "War Frigate", "Grand Frigate"};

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

TForm10::TForm10(FileStore* store)
    : ownStore_(store ? nullptr : std::make_unique<PosixFileStore>()),
      store_(store ? *store : *ownStore_),
      core_(*this, store_),
      errorBox_(this) {
    setWindowTitle(QStringLiteral("Brinecount"));
    // The window never takes the keyboard from the game: clicks on it leave the active window
    // and the keyboard focus where they were.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kFaceSize);
    move(89, 59);
    setFont(FormFont(11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    CreateControls();
    X11Window::NeverTakeFocus(*this);
    timer1_.setInterval(1000);
    QObject::connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    FormCreate();
}

TForm10::~TForm10() = default;

PictureBox* TForm10::AddPicture(PictureId id, const QRect& geometry, const QString& art) {
    auto* box = new PictureBox(panel1_, geometry, Art(art));
    pictures_[Index(id)] = box;
    return box;
}

void TForm10::AddButton(PictureId id, const QRect& geometry, const QString& art,
                        const QString& hint, void (TForm10::*down)(Qt::MouseButton),
                        void (TForm10::*up)(Qt::MouseButton)) {
    PictureBox* box = AddPicture(id, geometry, art);
    box->setToolTip(hint);
    box->SetMouseHandlers([this, down](Qt::MouseButton b) { (this->*down)(b); },
                          [this, up](Qt::MouseButton b) { (this->*up)(b); });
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
    for (const char* name : kFormVesselNames) {
        AddEntry(list, name);
    }
    list->setCurrentIndex(0);
    QObject::connect(list, &QComboBox::activated, this, [this, change](int) { (this->*change)(); });
    lists_[static_cast<std::size_t>(id)] = list;
    return list;
}

// Controls in the order of their creation: each is drawn above those before it, the lists
// above everything.
void TForm10::CreateControls() {
    using P = PictureId;
    using T = TForm10;
    panel1_ = new QWidget(this);
    panel1_->setGeometry(QRect(QPoint(0, 0), kPanelSize));
    AddPicture(P::Image1, QRect(0, 0, 213, 89), "image1");
    labels_[0] = new CaptionLabel(panel1_, QRect(70, 15, 34, 18), "00.0", 15, Qt::cyan);
    labels_[1] = new CaptionLabel(panel1_, QRect(109, 15, 34, 18), "00.0", 15, Qt::red);
    AddPicture(P::Image2, QRect(4, 18, 33, 35), "");
    AddPicture(P::Image3, QRect(176, 18, 33, 35), "");
    AddButton(P::Image6, QRect(90, 32, 33, 11), "image6", "Send score to PP vessel chat.",
              &T::Image6MouseDown, &T::Image6MouseUp);
    AddButton(P::Image7, QRect(69, 35, 17, 14), "image7",
              "Record a cannon ball hit on your own ship.", &T::Image7MouseDown, &T::Image7MouseUp);
    AddButton(P::Image8, QRect(127, 35, 17, 14), "image8",
              "Record a cannon ball hit on the enemy ship.", &T::Image8MouseDown,
              &T::Image8MouseUp);
    AddButton(P::Image9, QRect(69, 50, 17, 14), "image9",
              "Record a collision with rocks or the edge of the map on your own ship.",
              &T::Image9MouseDown, &T::Image9MouseUp);
    AddButton(P::Image10, QRect(127, 50, 17, 14), "image10",
              "Record a collision with rocks or the edge of the map on the enemy ship.",
              &T::Image10MouseDown, &T::Image10MouseUp);
    AddButton(P::Image11, QRect(88, 45, 37, 14), "image11",
              "Record a collsion between you and the enemy.", &T::Image11MouseDown,
              &T::Image11MouseUp);
    AddButton(P::Image12, QRect(92, 74, 29, 13), "image12", "Reset all damage.",
              &T::Image12MouseDown, &T::Image12MouseUp);
    AddPicture(P::Image13, QRect(21, 0, 10, 8), "image13")->hide();
    AddPicture(P::Image14, QRect(33, 4, 4, 5), "image14")->hide();
    shapes_[0] = new OverflowBar(panel1_, QRect(42, 32, 24, 1), Qt::cyan);
    shapes_[1] = new OverflowBar(panel1_, QRect(147, 32, 24, 1), Qt::cyan);
    AddButton(P::Image19, QRect(88, 61, 16, 11), "image19",
              "Repair one hit point worth of damage to your ship.", &T::Image19MouseDown,
              &T::Image19MouseUp);
    labels_[2] = new CaptionLabel(panel1_, QRect(0, 52, 41, 14), "SF:00.0", 11, Qt::white);
    labels_[3] = new CaptionLabel(panel1_, QRect(172, 52, 41, 14), "SF:00.0", 11, Qt::white);
    labels_[3]->SetDoubleClickHandler([this] { Label4DblClick(); });
    AddButton(P::Image4, QRect(68, 1, 16, 13), "image15", "Switch to sword fight mode.",
              &T::Image4MouseDown, &T::Image4MouseUp);
    AddButton(P::Image5, QRect(129, 1, 16, 13), "image17", "Switch to rumble mode.",
              &T::Image5MouseDown, &T::Image5MouseUp);
    AddPicture(P::Image16, QRect(180, 1, 9, 13), "image16")->hide();
    AddPicture(P::Image15, QRect(172, 1, 9, 13), "image15")->hide();
    AddPicture(P::Image17, QRect(192, 1, 9, 13), "image17")->hide();
    AddPicture(P::Image18, QRect(200, 1, 9, 13), "image18")->hide();
    AddPicture(P::Image20, QRect(41, 12, 24, 5), "image20")->hide();
    AddPicture(P::Image21, QRect(41, 4, 24, 5), "image21")->hide();
    AddPicture(P::Image22, QRect(21, 8, 10, 8), "image22")->hide();
    AddButton(P::Image23, QRect(109, 61, 16, 11), "image23",
              "Repair one hit point worth of damage to the enemy.", &T::Image23MouseDown,
              &T::Image23MouseUp);
    AddList(ListId::ComboBox1, QRect(3, 66, 83, 21), "Select your vessel type.", QColor(0, 0, 128),
            &T::ComboBox1Change);
    AddList(ListId::ComboBox2, QRect(127, 66, 83, 21), "Select the enemy vessel type.",
            QColor(128, 0, 0), &T::ComboBox2Change);
}

// The window and every control grow by the zoom; each control paints itself at ×1 and shows
// that enlarged.
void TForm10::SetZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, FacePlace::kLargestZoom);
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
    for (QComboBox* list : lists_) {
        static_cast<VesselList*>(list)->SetZoom(zoom_);
    }
}

void TForm10::FormCreate() {
    core_.FormCreate(CurrentWorkDir());
}

void TForm10::FormShow() {
    bool completed = false;
    Run([this, &completed] {
        core_.FormShow();
        completed = true;
    });
    if (completed) {
        timer1_.start();
    }
}

// Closing releases the window and ends the program; nothing is saved here, every change was
// written when it happened.
void TForm10::FormClose() {
    timer1_.stop();
}

void TForm10::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TForm10::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        if (failureWitness_) {
            std::exchange(failureWitness_, nullptr)(error.what());
        }
        errorBox_.Show(error.what());
    }
}

void TForm10::contextMenuEvent(QContextMenuEvent* event) {
    if (!fillMenu_) {
        return;
    }
    QMenu menu(this);
    fillMenu_(menu);
    menu.exec(event->globalPos());
}

void TForm10::PressAction(PlayerAction action) {
    if (const std::optional<PictureId> button = InfoOf(action).button) {
        Picture(*button)->Press(Qt::LeftButton);
    }
}

void TForm10::ReleaseAction(PlayerAction action) {
    if (const std::optional<PictureId> button = InfoOf(action).button) {
        Picture(*button)->Release(Qt::LeftButton);
    } else {
        Label4DblClick();
    }
}

void TForm10::TapAction(PlayerAction action, std::function<void(std::string)> reply) {
    if (!TakesActions()) {
        reply(ErrorReply("an error box is open in Brinecount: close it first"));
        return;
    }
    // Long enough to be seen, short enough not to slow a script down.
    constexpr int kHoldMs = 100;
    PressAction(action);
    QTimer::singleShot(kHoldMs, this, [this, action, reply = std::move(reply)] {
        bool failed = false;
        failureWitness_ = [&failed, &reply](const std::string& error) {
            failed = true;
            reply(ErrorReply(ErrorBox::BoxText(error).toStdString()));
        };
        ReleaseAction(action);
        failureWitness_ = nullptr;
        if (!failed) {
            reply(std::string(kOkReply));
        }
    });
}

void TForm10::ButtonDown(PictureId id, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        Picture(id)->SetShown(false);
    }
}

void TForm10::ButtonUp(PictureId id, Qt::MouseButton button, void (Brinecount::*action)()) {
    if (button != Qt::LeftButton) {
        return;
    }
    Picture(id)->SetShown(true);
    Run([this, action] { (core_.*action)(); });
}

// The mode buttons change their pictures before they are shown again.
void TForm10::Image4MouseUp(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        Run([this] { core_.Image4MouseUp(); });
    }
}

void TForm10::Image5MouseUp(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        Run([this] { core_.Image5MouseUp(); });
    }
}

void TForm10::Image6MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image6, b, &Brinecount::Image6MouseUp);
}
void TForm10::Image7MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image7, b, &Brinecount::Image7MouseUp);
}
void TForm10::Image8MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image8, b, &Brinecount::Image8MouseUp);
}
void TForm10::Image9MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image9, b, &Brinecount::Image9MouseUp);
}
void TForm10::Image10MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image10, b, &Brinecount::Image10MouseUp);
}
void TForm10::Image11MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image11, b, &Brinecount::Image11MouseUp);
}
void TForm10::Image12MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image12, b, &Brinecount::Image12MouseUp);
}
void TForm10::Image19MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image19, b, &Brinecount::Image19MouseUp);
}
void TForm10::Image23MouseUp(Qt::MouseButton b) {
    ButtonUp(PictureId::Image23, b, &Brinecount::Image23MouseUp);
}

void TForm10::ComboBox1Change() {
    Run([this] { core_.ComboBox1Change(); });
}

void TForm10::ComboBox2Change() {
    Run([this] { core_.ComboBox2Change(); });
}

void TForm10::Label4DblClick() {
    Run([this] { core_.Label4DblClick(); });
}

// Ticks go on while an error box is open. A tick then waits for the box; a poll that fails
// again for the same reason is not shown again until a poll succeeds, so a lasting fault
// brings one box, not one every second.
void TForm10::Timer1Timer() {
    if (errorBox_.IsOpen()) {
        return;
    }
    try {
        core_.Timer1Timer();
        lastPollError_.clear();
    } catch (const std::exception& error) {
        if (error.what() != lastPollError_) {
            lastPollError_ = error.what();
            errorBox_.Show(error.what());
        }
    }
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

// Through the file store like every other file: a pipe, a device or a huge file is refused
// before any decoding.
void TForm10::LoadPicture(PictureId target, const std::string& path) {
    std::string bytes;
    try {
        bytes = store_.Read(path);
    } catch (const FileStoreError& error) {
        throw BrineError("Cannot open file " + path +
                         (error.Missing() ? "" : " (" + std::string(error.what()) + ")"));
    }
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                              static_cast<int>(bytes.size()))) {
        throw BrineError("Cannot read the picture in " + path);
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
    for (int i = 0; i < box->count(); ++i) {
        if (SameText(EntryBytes(box, i), text)) {
            return i;
        }
    }
    return -1;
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
