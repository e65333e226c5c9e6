#include "face/Face.h"

#include <gtest/gtest.h>

#include "TestFace.h"
#include "face/FaceDump.h"
#include "io/BrineError.h"

namespace brine {
namespace {

// Each change tells the window which part of the face to draw again, and only a change does.
TEST(Face, TellsTheWindowEachPartThatChanged) {
    struct Seen : FaceView {
        std::vector<FaceChange> changes;
        void Changed(const FaceChange& change) override { changes.push_back(change); }
        void Present() override {}
        void OfferText(const std::string&) override {}
    };
    test::TestArt art;
    test::MemoryFileStore files;
    Face face(art, files);
    Seen seen;
    face.DrawIn(&seen);
    face.SetCaption(LabelId::Label2, face.CaptionOf(LabelId::Label2));  // the same text
    face.SetPictureVisible(PictureId::Image7, true);                    // shown already
    face.SetListPosition(ListId::ComboBox1, 0);                         // chosen already
    EXPECT_TRUE(seen.changes.empty());

    face.CopyRect(PictureId::Image1, PixelRect{2, 3, 6, 8}, PictureId::Image14,
                  PixelRect{0, 0, 4, 5});
    face.SetShape(ShapeId::Shape1, 6, 20);
    face.SetListPosition(ListId::ComboBox2, 99);  // past the end: nothing chosen
    ASSERT_EQ(seen.changes.size(), 4u);
    EXPECT_EQ(seen.changes[0].part, FacePart::Picture);
    EXPECT_EQ(seen.changes[0].area, (PixelRect{2, 3, 6, 8}));      // Image1 lies at 0, 0
    EXPECT_EQ(seen.changes[1].area, (PixelRect{42, 32, 66, 33}));  // where the bar was
    EXPECT_EQ(seen.changes[2].area, (PixelRect{42, 20, 66, 26}));  // where it is now
    EXPECT_EQ(seen.changes[3].edit, ListEdit::Chosen);
    EXPECT_EQ(face.ListPosition(ListId::ComboBox2), -1);
    EXPECT_EQ(face.ListText(ListId::ComboBox2), "");
}

// A list holds the bytes it was given and finds them in any letter case; clearing it chooses
// nothing and appending never chooses.
TEST(Face, ListsKeepTheirBytesAndTheirChoice) {
    test::TestFace face;
    face.ClearList(ListId::ComboBox1);
    EXPECT_EQ(face.ListPosition(ListId::ComboBox1), -1);
    face.AppendToList(ListId::ComboBox1, "Sloop");
    face.AppendToList(ListId::ComboBox1,
                      "\xC9"
                      "clair");
    EXPECT_EQ(face.ListPosition(ListId::ComboBox1), -1);
    EXPECT_EQ(face.FindInList(ListId::ComboBox1,
                              "\xE9"
                              "CLAIR"),
              1);
    EXPECT_EQ(face.FindInList(ListId::ComboBox1, "Cutter"), -1);
    face.SetListPosition(ListId::ComboBox1, 1);
    EXPECT_EQ(face.ListText(ListId::ComboBox1),
              "\xC9"
              "clair");
}

// A loaded picture keeps only what its control shows (the top-left corner, cut at the control's
// edges); a file that is missing or holds no picture leaves the control as it was.
TEST(Face, ALoadedPictureKeepsWhatItsControlShows) {
    test::MemoryFileStore files;
    files.files["/w/images/big.png"] = "a picture";  // the test art decodes every file as 40 x 40
    test::TestFace face(&files);
    face.LoadPicture(PictureId::Image2, "/w/images/big.png");
    const Face::Picture& portrait = face.PictureOf(PictureId::Image2);
    EXPECT_EQ(portrait.picture.width, 33);
    EXPECT_EQ(portrait.picture.height, 35);
    EXPECT_TRUE(test::AllOf(portrait.picture, PixelRect{0, 0, 33, 35}, test::kPortrait));
    EXPECT_EQ(portrait.origin, "/w/images/big.png");
    const std::string before = DumpFace(face);
    EXPECT_THROW(face.LoadPicture(PictureId::Image3, "/w/images/gone.png"), BrineError);
    EXPECT_EQ(DumpFace(face), before);
}

// A click goes to the topmost picture under the pointer that shows; a picture made hidden
// takes none.
TEST(Face, AClickFindsTheTopmostPictureThatShows) {
    test::TestFace face;
    struct Case {
        int x;
        int y;
        std::optional<PictureId> picture;
    };
    for (const Case& c : {Case{70, 36, PictureId::Image7}, Case{25, 4, PictureId::Image1},
                          Case{0, 0, PictureId::Image1}, Case{300, 10, std::nullopt}}) {
        EXPECT_EQ(face.PictureAt(c.x, c.y), c.picture) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace brine
