#include "shell/FacePointer.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

// The press holds its button: the release goes to it wherever the pointer went, and a second
// press meanwhile (another button) takes nothing.
TEST(FacePointer, TheReleaseGoesToTheHeldButtonWhereverThePointerIs) {
    test::ShellHarness h;
    h.shell.Start();
    h.Press(PictureId::Image7);
    EXPECT_TRUE(h.shell.PointerHolding());
    h.Press(PictureId::Image8);
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image8).shown);
    h.shell.PointerUp();
    EXPECT_EQ(h.State().Home.Hits, 1);
    EXPECT_EQ(h.State().Enemy.Hits, 0);
    EXPECT_FALSE(h.shell.PointerHolding());
    h.shell.PointerUp();  // a release with nothing held: nothing
    EXPECT_EQ(h.State().Home.Hits, 1);
}

// A double click on a button acts twice; on the enemy's scale figure it is the re-read.
TEST(FacePointer, ADoubleClickIsTwoPressesOrTheReread) {
    test::ShellHarness h;
    h.shell.Start();
    const PixelRect own = AreaOf(*h.form.PictureOf(PictureId::Image7).spec);
    h.shell.PointerDown(own.left + 2, own.top + 2, false);
    h.shell.PointerUp();
    h.shell.PointerDown(own.left + 2, own.top + 2, true);
    h.shell.PointerUp();
    EXPECT_EQ(h.State().Home.Hits, 2);
    h.WriteDataNow(test::DataFileText("Cutter", "7000000", ""));
    h.Pass(std::chrono::milliseconds(3000));
    h.DoubleClickLabel4();
    EXPECT_EQ(h.State().Home.VesselName, "Cutter") << "the re-read took the file over";
}

// An error box that opens while a button is held gives the press up: the button shows again,
// and the release that follows once the box is closed runs nothing.
TEST(FacePointer, ABoxOpeningWhileAButtonIsHeldGivesThePressUp) {
    test::ShellHarness h;
    h.shell.Start();
    h.Press(PictureId::Image7);
    ASSERT_FALSE(h.form.PictureOf(PictureId::Image7).shown);
    h.LosePortrait();
    h.Pass(std::chrono::milliseconds(1000));
    h.host.Fire(ShellTimer::Poll);  // the poll takes the vessel over and fails: a box
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown);
    EXPECT_FALSE(h.shell.PointerHolding());
    const int hits = h.State().Home.Hits;
    h.shell.PointerUp();
    EXPECT_EQ(h.State().Home.Hits, hits);
}

// Where the menu opens and which hints show: not on a button, and a button's own hint.
TEST(FacePointer, TheMenuOpensOffTheButtonsAndEachButtonHasItsHint) {
    test::ShellHarness h;
    h.shell.Start();
    const PixelRect ram = AreaOf(*h.form.PictureOf(PictureId::Image11).spec);
    EXPECT_FALSE(h.shell.OpensMenuAt(ram.left + 1, ram.top + 1));
    EXPECT_EQ(h.shell.HintAt(ram.left + 1, ram.top + 1),
              "Record a collsion between you and the enemy.");
    EXPECT_TRUE(h.shell.OpensMenuAt(2, 2));
    EXPECT_EQ(h.shell.HintAt(2, 2), "");
}

}  // namespace
}  // namespace brine
