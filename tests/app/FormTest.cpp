#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "FormFixture.h"
#include "action/KeyChord.h"
#include "app/HotkeyDialog.h"
#include "app/QtPictures.h"
#include "app/ShownText.h"
#include "model/EventLog.h"

namespace brine::test {
namespace {

namespace fs = std::filesystem;

// In list order, which the tests rely on when they choose by index: 1 is the Cutter, 3 the War
// Brig, 6 the Grand Frigate.
const std::vector<std::string> kFormNames{
    "Sloop", "Cutter", "Merch Brig", "War Brig", "Merch Galleon", "War Frigate", "Grand Frigate"};

// Keeps the order of the list, so comparing the result checks order and number as well as the
// names.
std::vector<std::string> Entries(const QComboBox* list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) {
        entries.push_back(list->itemText(i).toStdString());
    }
    return entries;
}

// Everything but the two lists is one pane, and what it shows is the core's picture, pixel for
// pixel; the lists stand where the form's table puts them.
TEST_F(FormFixture, OpensWithThePaneShowingTheCoresPicture) {
    Open();
    EXPECT_EQ(form->windowTitle(), "Brinecount");
    EXPECT_EQ(form->size(), QSize(213, 89));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->Pane()->geometry(), QRect(0, 0, 213, 89));
    EXPECT_EQ(form->List(ListId::ComboBox1)->geometry(), QRect(3, 66, 83, 21));
    EXPECT_EQ(form->List(ListId::ComboBox2)->geometry(), QRect(127, 66, 83, 21));
    EXPECT_TRUE(form->Host().TimerActive(ShellTimer::Poll));
    EXPECT_EQ(Entries(form->List(ListId::ComboBox1)), kFormNames);  // the sample fleet
    EXPECT_EQ(Caption(LabelId::Label1), "0.0");
    EXPECT_EQ(Caption(LabelId::Label3), "Mx:6.0");
    EXPECT_TRUE(boxes.empty());
    // The pane's own pixels, without the lists above it.
    for (QComboBox* list : {form->List(ListId::ComboBox1), form->List(ListId::ComboBox2)}) {
        list->hide();
    }
    EXPECT_EQ(form->Pane()->grab().toImage().convertToFormat(QImage::Format_RGB32), CorePicture());
}

// With Config.txt gone, one box is shown and everything later in the start-up is left undone: the
// captions stay as the form was made, no data file is written and the poll timer does not run. The
// lists still hold the vessel names, so these do not depend on Config.txt being read.
TEST_F(FormFixture, WithoutConfigTheStartUpStopsAtItsFirstStep) {
    fs::remove(dir / "Config.txt");
    Open();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              QString::fromStdString("Cannot open file " + dir.string() + "/Config.txt."));
    EXPECT_EQ(Caption(LabelId::Label1), "00.0");
    EXPECT_EQ(Caption(LabelId::Label2), "00.0");
    EXPECT_EQ(Caption(LabelId::Label3), "SF:00.0");
    EXPECT_EQ(Caption(LabelId::Label4), "SF:00.0");
    EXPECT_EQ(Entries(form->List(ListId::ComboBox1)), kFormNames);
    EXPECT_EQ(form->List(ListId::ComboBox2)->currentText(), "Sloop");
    EXPECT_FALSE(fs::exists(dir / "KeelData.txt"));
    EXPECT_FALSE(form->Host().TimerActive(ShellTimer::Poll));
}

// One picture pressed with one mouse button. The rows where acts is false matter as much as the
// others: they show that the right and middle buttons neither hide the picture nor change
// anything.
struct PressCase {
    std::string name;
    PictureId picture;
    Qt::MouseButton button;
    bool acts;  // hides while pressed and acts on the release
};

// Effect turns three unlike results into a text, so one test body can compare before and after for
// every row. A picture added to the table needs a case here unless it changes the own damage,
// which is what the default reads.
class PressConvention : public FormFixture, public testing::WithParamInterface<PressCase> {
  protected:
    // What the button changes: the own damage, the score file, the board's mode.
    std::string Effect(PictureId picture) const {
        switch (picture) {
            case PictureId::Image6:
                return fs::exists(dir / "KeelMsg.txt") ? "report written" : "no report";
            case PictureId::Image5:
                return State().SwordFightMode ? "sword-fight" : "rumble";
            default:
                return std::to_string(static_cast<int>(State().Home.Damage));
        }
    }
};

TEST_P(PressConvention, HidesWhilePressedAndActsOnTheLeftRelease) {
    const PressCase& c = GetParam();
    Open();
    const std::string before = Effect(c.picture);
    QTest::mousePress(form->Pane(), c.button, {}, PointAt(c.picture));
    EXPECT_EQ(!Shown(c.picture), c.acts);
    // The release reaches the pressed button wherever the pointer is by then.
    QTest::mouseRelease(form->Pane(), c.button, {}, QPoint(-300, 500));
    EXPECT_TRUE(Shown(c.picture));
    EXPECT_EQ(Effect(c.picture) != before, c.acts) << Effect(c.picture);
}

// The mode and score buttons take paths of their own, so they are rows of their own.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PressConvention,
    testing::Values(PressCase{"Left", PictureId::Image7, Qt::LeftButton, true},
                    PressCase{"Right", PictureId::Image7, Qt::RightButton, false},
                    PressCase{"Middle", PictureId::Image7, Qt::MiddleButton, false},
                    PressCase{"ScoreLeft", PictureId::Image6, Qt::LeftButton, true},
                    PressCase{"ScoreRight", PictureId::Image6, Qt::RightButton, false},
                    PressCase{"ScoreMiddle", PictureId::Image6, Qt::MiddleButton, false},
                    PressCase{"ModeLeft", PictureId::Image5, Qt::LeftButton, true},
                    PressCase{"ModeRight", PictureId::Image5, Qt::RightButton, false},
                    PressCase{"ModeMiddle", PictureId::Image5, Qt::MiddleButton, false}),
    [](const auto& info) { return info.param.name; });

// A bad vessel header ends the start-up at its second step: the readouts keep their form
// captions.
TEST_F(FormFixture, ABadVesselHeaderEndsTheStartUpWithTheFormsCaptions) {
    const std::string config = ReadFile("Config.txt");
    // Puts "[abc]" in place of the five characters "[002]" and leaves the other bytes alone. The
    // stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before Open reads it.
    std::ofstream(dir / "Config.txt", std::ios::binary)
        << config.substr(0, config.find("[002]")) << "[abc]"
        << config.substr(config.find("[002]") + 5);
    Open();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Caption(LabelId::Label1), "00.0");
    EXPECT_EQ(Caption(LabelId::Label3), "SF:00.0");
    EXPECT_EQ(Caption(LabelId::Label4), "SF:00.0");
}

TEST_F(FormFixture, ADoubleClickActsTwice) {
    Open();
    // What a real double click delivers: press, release, double click (a second press), release.
    const QPoint at = PointAt(PictureId::Image7);
    QTest::mousePress(form->Pane(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(form->Pane(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form->Pane(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(Shown(PictureId::Image7));
    QTest::mouseRelease(form->Pane(), Qt::LeftButton, {}, at);
    EXPECT_EQ(State().Home.Damage, 4);
    EXPECT_EQ(DataValue("==HDRepair=="), ":HMHT::HMHT:");
}

// An error box that opens while a button is held (the poll takes over a vessel whose portrait
// is gone) gives the press up: the button shows again and the release runs nothing.
TEST_F(FormFixture, ABoxOpeningWhileAButtonIsHeldGivesThePressUp) {
    Open();
    QTest::mousePress(form->Pane(), Qt::LeftButton, {}, PointAt(PictureId::Image7));
    ASSERT_FALSE(Shown(PictureId::Image7));
    SetDataValue("==HomeVessel==", "Cutter");
    fs::remove(dir / "images" / "cutter.bmp");
    for (int i = 0; i < 30 && boxes.empty(); ++i) {
        QTest::qWait(100);  // the next poll
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Shown(PictureId::Image7));
    QTest::mouseRelease(form->Pane(), Qt::LeftButton, {}, PointAt(PictureId::Image7));
    EXPECT_EQ(State().Home.Hits, 0);
}

TEST_F(FormFixture, AFailingActionLeavesItsButtonShownAndShowsTheError) {
    Open();
    SetDataValue("==HomeVessel==", "Cutter");  // its portrait is gone
    fs::remove(dir / "images" / "cutter.bmp");
    Click(PictureId::Image7);
    EXPECT_TRUE(Shown(PictureId::Image7));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              QString::fromStdString("Cannot open file " + dir.string() + "/images/cutter.bmp."));
    EXPECT_EQ(State().Home.Damage, 0);  // the hit did not happen: its poll failed first
}

// A message holds the folder's UTF-8 path and a name from Config.txt in Windows-1252: each shows
// as it is meant, as it does on Windows (the one rule, MessageToUtf16).
TEST_F(FormFixture, AnErrorShowsAWindows1252NameAsItsCharacter) {
    std::string config = ReadFile("Config.txt");
    config.replace(config.find("cutter.bmp"), 10, "cutt\xE9r.bmp");
    WriteFile("Config.txt", config);
    Open();
    SetDataValue("==HomeVessel==", "Cutter");
    QTest::mouseDClick(form->Pane(), Qt::LeftButton, {}, PointAt(LabelId::Label4));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], QString::fromStdString("Cannot open file " + dir.string() +
                                               "/images/cutt\u00E9r.bmp."));
}

TEST_F(FormFixture, GaugesAndPortraitsArePaintedIntoTheRealPictures) {
    Open();
    for (int i = 0; i < 2; ++i) {
        Click(PictureId::Image7);  // 4 of 20: two full rows of blocks
    }
    EXPECT_EQ(State().Home.Blocks, 12);
    const PixelPicture& face = form->Shown().PictureOf(PictureId::Image1).picture;
    const PixelPicture& block = form->Shown().PictureOf(PictureId::Image14).picture;
    const PixelPicture& board = form->Shown().PictureOf(PictureId::Image13).picture;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(face.At(42 + x, 58 + y), block.At(x, y));            // block 1
            EXPECT_EQ(face.At(58 + x, 48 + y), board.At(17 + x, 45 + y));  // block 18: not drawn
        }
    }
    // A BMP portrait, drawn from the top-left and cut at 33 × 35.
    Choose(ListId::ComboBox2, 1);
    EXPECT_TRUE(boxes.empty());
    const QImage bmp(QString::fromStdString((dir / "images" / "cutter.bmp").string()));
    EXPECT_EQ(CorePicture().pixel(176 + 5, 18 + 30), bmp.pixel(5, 30));
}

class Zoom : public FormFixture, public testing::WithParamInterface<int> {};

// Gauges, overflow bars, portraits, captions and lists alike: the zoomed face is the ×1 face
// with every pixel repeated.
TEST_P(Zoom, EnlargesTheWholeFacePixelForPixel) {
    const int zoom = GetParam();
    Open();
    for (int i = 0; i < 3; ++i) {
        Click(PictureId::Image7);
    }
    for (int i = 0; i < 12; ++i) {
        Click(PictureId::Image10);  // past the enemy's maximum: the overflow bar shows
    }
    Choose(ListId::ComboBox2, 6);  // the longest name
    ASSERT_TRUE(boxes.empty());
    const QImage atOne = form->grab().toImage();

    form->SetZoom(zoom);
    EXPECT_EQ(form->size(), QSize(213, 89) * zoom);
    EXPECT_EQ(form->List(ListId::ComboBox1)->geometry(),
              QRect(QPoint(3, 66) * zoom, QSize(83, 21) * zoom));
    const QImage zoomed = form->grab().toImage();
    EXPECT_EQ(zoomed,
              atOne.scaled(atOne.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    Click(PictureId::Image7);  // a click at the zoom finds its button
    EXPECT_EQ(State().Home.Hits, 4);

    form->SetZoom(1);
    Click(PictureId::Image19);
    EXPECT_EQ(form->grab().toImage(), atOne);
}

INSTANTIATE_TEST_SUITE_P(Form, Zoom, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // factor is written as "Times2", not with a sign.
                             return "Times" + std::to_string(info.param);
                         });

TEST_F(FormFixture, ModeButtonsSwapTheirPictures) {
    Open();
    const auto pixels = [this](PictureId id) { return form->Shown().PictureOf(id).picture.pixels; };
    QTest::mousePress(form->Pane(), Qt::LeftButton, {}, PointAt(PictureId::Image5));
    EXPECT_FALSE(Shown(PictureId::Image5));
    QTest::mouseRelease(form->Pane(), Qt::LeftButton, {}, PointAt(PictureId::Image5));
    EXPECT_TRUE(Shown(PictureId::Image5));
    EXPECT_FALSE(State().SwordFightMode);
    EXPECT_EQ(pixels(PictureId::Image5), pixels(PictureId::Image18));
    EXPECT_EQ(pixels(PictureId::Image4), pixels(PictureId::Image15));
    Click(PictureId::Image4);
    EXPECT_EQ(pixels(PictureId::Image4), pixels(PictureId::Image16));
}

// The captions count in balls and the file in points: an own hit of 2 and a rock of 1 make 3
// points, shown as 3 / 2 = "1.5" and stored as "3000000". Only the own side has stored fields
// here.
struct SequenceCase {
    std::string name;
    std::vector<PictureId> clicks;
    std::string homeCaption;
    std::string enemyCaption;
    std::string storedDamage;
    std::string storedLog;
};

class EventSequences : public FormFixture, public testing::WithParamInterface<SequenceCase> {};

// Sloop against Sloop in the sample fleet: maximum 20, balls 2, rocks 1, rams 1; balls shown.
TEST_P(EventSequences, ReachTheReadoutsAndTheDataFile) {
    const SequenceCase& c = GetParam();
    Open();
    // The order counts, because a repair takes back what was recorded last on its side.
    for (const PictureId id : c.clicks) {
        Click(id);
    }
    EXPECT_EQ(Caption(LabelId::Label1).toStdString(), c.homeCaption);
    EXPECT_EQ(Caption(LabelId::Label2).toStdString(), c.enemyCaption);
    EXPECT_EQ(DataValue("==HomeDmg=="), c.storedDamage);
    EXPECT_EQ(DataValue("==HDRepair=="), c.storedLog);
    EXPECT_TRUE(boxes.empty());
}

using P = PictureId;
// In RepairOwn the last own event is the ram, and taking it back clears the enemy's share too:
// "1.0" against "0.0". In RepairEnemy the enemy's hit came after the ram, so only the hit goes and
// both sides keep the ram's "0.5". Enemy hits and rocks change the enemy's caption but leave the
// own damage at "0" and the log empty.
INSTANTIATE_TEST_SUITE_P(
    Sloops, EventSequences,
    testing::Values(
        SequenceCase{
            "OwnHitAndRock", {P::Image7, P::Image9}, "1.5", "0.0", "3000000", ":HMHT::HMRK:"},
        SequenceCase{"EnemyOnlyWritesNothing", {P::Image8, P::Image10}, "0.0", "1.5", "0", ""},
        SequenceCase{"Ram", {P::Image11}, "0.5", "0.5", "1000000", ":RM01:"},
        SequenceCase{
            "RepairOwn", {P::Image7, P::Image11, P::Image19}, "1.0", "0.0", "2000000", ":HMHT:"},
        SequenceCase{
            "RepairEnemy", {P::Image11, P::Image8, P::Image23}, "0.5", "0.5", "1000000", ":RM01:"},
        SequenceCase{"Reset", {P::Image7, P::Image8, P::Image12}, "0.0", "0.0", "0", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(FormFixture, TheScoreButtonWritesTheMessageFile) {
    Open();
    Click(PictureId::Image8);
    Click(PictureId::Image6);
    // The own damage stands first and the enemy's second. The file is read as raw bytes, so the
    // "\r\n" is part of what is checked.
    EXPECT_EQ(ReadFile("KeelMsg.txt"), "/vessel < Us > 0.0 : 1.0 < Them >\r\n");
}

TEST_F(FormFixture, ChoosingAVesselInTheListStoresIt) {
    Open();
    Choose(ListId::ComboBox1, 3);
    EXPECT_EQ(DataValue("==HomeVessel=="), "War Brig");
    EXPECT_EQ(Caption(LabelId::Label3), "Mx:12.0");
}

TEST_F(FormFixture, ListsTakeNoKeys) {
    Open();
    const std::string file = ReadFile("KeelData.txt");
    for (const ListId id : {ListId::ComboBox1, ListId::ComboBox2}) {
        QComboBox* list = form->List(id);
        EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);
        // QTest hands keys straight to the widget, focused or not, so this checks that the list
        // itself ignores them. An ordinary combo box would jump to a name starting with "g".
        QTest::keyClicks(list, "gg");
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(list->currentIndex(), 0);
    }
    EXPECT_EQ(ReadFile("KeelData.txt"), file);
}

// Names are 8-bit texts: shown as Windows-1252 characters, given back byte for byte.
TEST_F(FormFixture, EightBitNamesPassThroughTheWindowByteForByte) {
    std::string config = ReadFile("Config.txt");
    config.replace(config.find("\r\nCutter\r\n"), 10, "\r\nFr\xE9gate\r\n");
    config.replace(config.find("\r\nWar Brig\r\n"), 12, "\r\nCaf\xE9 Brig\r\n");
    WriteFile("Config.txt", config);
    Open();
    SetDataValue("==HomeVessel==", "Caf\xE9 Brig");
    form.reset();
    Open();  // a restart finds the vessel the file names
    EXPECT_EQ(State().Home.VesselName, "Caf\xE9 Brig");
    QComboBox* own = form->List(ListId::ComboBox1);
    EXPECT_EQ(own->currentText(), QString::fromUtf8("Caf\u00E9 Brig"));
    EXPECT_EQ(own->itemText(1), QString::fromUtf8("Fr\u00E9gate"));
    Choose(ListId::ComboBox1, 1);
    EXPECT_EQ(DataValue("==HomeVessel=="), "Fr\xE9gate");
    // Another program writes a name the list holds: it is taken, not written over.
    SetDataValue("==HomeVessel==", "Caf\xE9 Brig");
    QTest::mouseDClick(form->Pane(), Qt::LeftButton, {}, PointAt(LabelId::Label4));
    EXPECT_EQ(State().Home.VesselName, "Caf\xE9 Brig");
    EXPECT_EQ(DataValue("==HomeVessel=="), "Caf\xE9 Brig");
    EXPECT_EQ(own->currentIndex(), own->findText(QString::fromUtf8("Caf\u00E9 Brig")));
}

// The Windows window reads the keys the Linux binding dialog stored: every combination it can
// record is read back whole.
TEST(HotkeyText, KeysStoredByTheBindingDialogReadAsTheSameChord) {
    // Chosen for the texts that are hard to read back: a plus sign that is both separator and key,
    // with and without the keypad, a comma, all four modifiers at once, and a key with none.
    const std::vector<QKeyCombination> recorded{
        QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_1),
        QKeyCombination(Qt::KeypadModifier, Qt::Key_5),
        QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus),
        QKeyCombination(Qt::ControlModifier, Qt::Key_Plus),
        QKeyCombination(
            Qt::MetaModifier | Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
            Qt::Key_F9),
        QKeyCombination(Qt::NoModifier, Qt::Key_PageDown),
        QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter),
        QKeyCombination(Qt::AltModifier, Qt::Key_Comma),
    };
    for (const QKeyCombination combination : recorded) {
        // PortableText does not depend on the system or its language. Ctrl with the keypad's plus
        // gives "Ctrl+Num++", with the ordinary plus "Ctrl++".
        const QString text = QKeySequence(combination).toString(QKeySequence::PortableText);
        const std::optional<KeyChord> chord = KeyChord::Parse(text.toStdString());
        // Ends the test when a text is not understood, because the lines below dereference the
        // chord.
        ASSERT_TRUE(chord) << text.toStdString();
        const Qt::KeyboardModifiers held = combination.keyboardModifiers();
        EXPECT_EQ(chord->control, held.testFlag(Qt::ControlModifier)) << text.toStdString();
        EXPECT_EQ(chord->alt, held.testFlag(Qt::AltModifier)) << text.toStdString();
        EXPECT_EQ(chord->shift, held.testFlag(Qt::ShiftModifier)) << text.toStdString();
        EXPECT_EQ(chord->super, held.testFlag(Qt::MetaModifier)) << text.toStdString();
        EXPECT_EQ(chord->keypad, held.testFlag(Qt::KeypadModifier)) << text.toStdString();
        // The flags above say nothing of the key itself; writing the chord out again shows that it
        // was kept as well.
        EXPECT_EQ(chord->Text(), text.toStdString());
    }
}

}  // namespace
}  // namespace brine::test

namespace brine {
namespace {

// A key the field cannot show (an X11 key name Qt does not read) is kept when its field is left
// alone; a field the player clears gives no key.
TEST(HotkeyDialogFields, AFieldLeftAloneKeepsItsText) {
    HotkeyTexts keys;
    keys[0] = "Ctrl+XF86AudioPlay";
    keys[1] = "F9";
    HotkeyDialog dialog(
        keys, [](const HotkeyTexts&) { return std::optional<std::string>(); }, nullptr);
    EXPECT_EQ(dialog.Keys(), keys);
    dialog.findChild<QKeySequenceEdit*>(MessageText(InfoOf(PlayerAction::EnemyHit).name))->clear();
    HotkeyTexts cleared = keys;
    cleared[1] = "";
    EXPECT_EQ(dialog.Keys(), cleared);
}

}  // namespace
}  // namespace brine

namespace brine {
namespace {

// A picture file that claims more pixels than a portrait may have is refused from its header,
// before anything is decoded; one of a portrait's size is read.
TEST(QtPicturesDecode, RefusesAPictureTooLargeBeforeDecodingIt) {
    const std::string huge(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x86\xa0\x00\x01"
        "\x86\xa0\x08\x06\x00\x00\x00\xa8\x52\x0b\xc8",
        33);  // a PNG's header for 100,000 x 100,000 pixels, and nothing after it
    EXPECT_EQ(QtPictures().Decode(huge), std::nullopt);
    QImage small(33, 35, QImage::Format_ARGB32);
    small.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    const std::optional<PixelPicture> read = QtPictures().Decode(
        std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 33);
    EXPECT_EQ(read->At(5, 5), 0xffff0000u);
}

// A PNG goes to Qt's own reader without a guess; every other kind of picture is still guessed
// from its bytes, and bytes that are no picture, or a PNG's signature before junk, are none.
TEST(QtPicturesDecode, ReadsEachKindOfPictureAndNothingElse) {
    const auto bytesOf = [](const char* format) {
        QImage red(33, 35, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(red.save(&buffer, format, 100)) << format;
        return bytes.toStdString();
    };
    for (const char* format : {"PNG", "BMP", "JPEG"}) {
        const std::optional<PixelPicture> read = QtPictures().Decode(bytesOf(format));
        ASSERT_TRUE(read) << format;
        EXPECT_EQ(std::pair(read->width, read->height), std::pair(33, 35)) << format;
        EXPECT_GE((read->At(16, 17) >> 16) & 0xff, 0xf0u) << format;  // red, near enough for JPEG
        EXPECT_LE(read->At(16, 17) & 0xffff, 0x1010u) << format;
    }
    for (const std::string& none :
         {std::string("not a picture at all"), std::string("\x89PNG\r\n\x1a\njunk after it"),
          bytesOf("PNG").substr(0, 60)}) {
        EXPECT_EQ(QtPictures().Decode(none), std::nullopt) << testing::PrintToString(none);
    }
}

}  // namespace
}  // namespace brine
