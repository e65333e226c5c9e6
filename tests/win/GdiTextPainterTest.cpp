// The Windows window's letters, drawn without a window: pixel checks on the face's picture.
#include "win/GdiTextPainter.h"

#include <gtest/gtest.h>

#include "MemoryFileStore.h"
#include "face/FaceCanvas.h"

namespace brine {
namespace {

constexpr std::uint32_t kGreen = 0xff00ff00;

// The background green: red letters over it are seen.
struct Art : PictureSource {
    std::optional<PixelPicture> BuiltIn(std::string_view name) const override {
        if (name == "image1") {
            return PixelPicture{kFaceWidth, kFaceHeight,
                                std::vector<std::uint32_t>(
                                    static_cast<std::size_t>(kFaceWidth * kFaceHeight), kGreen)};
        }
        return std::nullopt;
    }
    std::optional<PixelPicture> Decode(std::string_view) const override { return std::nullopt; }
};

// A caption is drawn in its colour within its label and nowhere beside it; drawn again, after
// its sheet was used for another caption, it is the same.
TEST(GdiTextPainter, DrawsACaptionInItsColourWithinItsLabel) {
    Art art;
    test::MemoryFileStore files;
    Face face{art, files};
    GdiTextPainter letters;
    FaceCanvas canvas{face, letters};
    face.DrawIn(&canvas);
    face.SetCaption(LabelId::Label2, "88.8");
    const PixelPicture first = canvas.Base();
    int reddened = 0;
    for (int y = 15; y < 32; ++y) {  // the score button lies on row 32
        for (int x = 109; x < 172; ++x) {
            const bool red = (first.At(x, y) >> 16 & 0xff) > 0x80;
            if (x < 143) {
                reddened += red ? 1 : 0;
            } else {
                EXPECT_EQ(first.At(x, y), kGreen) << "beside the label at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(reddened, 20);
    face.SetCaption(LabelId::Label1, "12.3");  // the same sheet's size
    face.SetCaption(LabelId::Label2, "00.0");
    face.SetCaption(LabelId::Label2, "88.8");
    EXPECT_EQ(canvas.Base().pixels, [&] {
        PixelPicture again = first;
        const PixelPicture& now = canvas.Base();
        for (int y = 15; y < 33; ++y) {
            for (int x = 70; x < 104; ++x) {
                again.pixels[static_cast<std::size_t>(y * kFaceWidth + x)] = now.At(x, y);
            }
        }
        return again.pixels;
    }());
}

// A longer text takes more room, and one past the width wraps onto more lines.
TEST(GdiTextPainter, MeasuresWrappedText) {
    GdiTextPainter letters;
    const TextSize short_ = letters.Measure("Locked", 13, 300);
    const TextSize longer = letters.Measure("Locked: press Ctrl+Alt+U to unlock", 13, 300);
    EXPECT_GT(short_.width, 0);
    EXPECT_GT(longer.width, short_.width);
    const TextSize wrapped =
        letters.Measure(std::string(40, 'w') + " " + std::string(40, 'w'), 13, 300);
    EXPECT_GE(wrapped.height, 2 * short_.height);
}

}  // namespace
}  // namespace brine
