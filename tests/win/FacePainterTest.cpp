// The Windows window's face, drawn without a window: pixel checks on the picture it makes.
#include "win/FacePainter.h"

#include <gtest/gtest.h>

#include "MemoryFileStore.h"

namespace brine {
namespace {

// Alpha in the top byte, then red, green and blue. The comparisons take in all four bytes, so a
// painted pixel must be opaque as well.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xff0000ff;

PixelPicture Solid(int width, int height, std::uint32_t colour) {
    return PixelPicture{
        width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), colour)};
}

// The background in one colour, the own-hit button green and a picture made hidden blue.
struct Art : PictureSource {
    std::uint32_t background = kRed;
    std::optional<PixelPicture> BuiltIn(std::string_view name) const override {
        if (name == "image1") {
            return Solid(kFaceWidth, kFaceHeight, background);
        }
        if (name == "image7") {
            return Solid(17, 14, kGreen);
        }
        if (name == "image13") {
            return Solid(10, 8, kBlue);
        }
        return std::nullopt;
    }
    std::optional<PixelPicture> Decode(std::string_view) const override { return std::nullopt; }
};

struct Painted : testing::Test {
    Art art;
    test::MemoryFileStore files;
    Face controls{art, files};
    FacePainter painter;
    PixelPicture face;

    std::uint32_t Paint(int x, int y) {
        painter.Paint(controls, face);
        return face.At(x, y);
    }
};

TEST_F(Painted, DrawsEachPictureAtItsPlaceInTheTablesOrder) {
    EXPECT_EQ(Paint(0, 0), kRed);
    EXPECT_EQ(face.width, kFaceWidth);
    EXPECT_EQ(face.height, kFaceHeight);
    EXPECT_EQ(face.At(69, 35), kGreen);
    EXPECT_EQ(face.At(85, 48), kGreen);
    EXPECT_EQ(face.At(86, 48), kRed);
    EXPECT_EQ(face.At(25, 4), kRed);  // a hidden picture is not drawn
}

TEST_F(Painted, APressedButtonShowsWhatLiesUnderIt) {
    controls.SetPictureVisible(PictureId::Image7, false);
    EXPECT_EQ(Paint(70, 36), kRed);
    controls.SetPictureVisible(PictureId::Image7, true);
    EXPECT_EQ(Paint(70, 36), kGreen);
}

TEST_F(Painted, AnOverflowBarCoversItsAreaInItsColour) {
    controls.SetShape(ShapeId::Shape1, 6, 20);
    EXPECT_EQ(Paint(42, 20), 0xff00ffffu);
    EXPECT_EQ(face.At(65, 25), 0xff00ffffu);
    EXPECT_EQ(face.At(65, 26), kRed);
}

TEST(PaintedCaption, ACaptionIsDrawnInItsColourWithinItsLabel) {
    Art art;
    art.background = kGreen;  // red text: drawn over green to be seen
    test::MemoryFileStore files;
    Face controls{art, files};
    controls.SetCaption(LabelId::Label2, "88.8");
    FacePainter painter;
    PixelPicture face;
    painter.Paint(controls, face);
    int reddened = 0;
    for (int y = 15; y < 32; ++y) {  // the enemy's overflow bar lies on row 32
        for (int x = 109; x < 172; ++x) {
            const bool red = (face.At(x, y) >> 16 & 0xff) > 0x80;
            if (x < 143) {
                reddened += red ? 1 : 0;
            } else {
                EXPECT_EQ(face.At(x, y), kGreen) << "beside the label at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(reddened, 20);
}

}  // namespace
}  // namespace brine
