#include "face/FaceCanvas.h"

#include <gtest/gtest.h>

#include <map>

#include "MemoryFileStore.h"
#include "TestFace.h"
#include "face/LockMark.h"

namespace brine {
namespace {

using test::WritePpm;

// Every built-in picture opaque and of a colour of its own, the size of its control.
class ColouredArt : public PictureSource {
  public:
    std::optional<PixelPicture> BuiltIn(std::string_view name) const override {
        const int number = std::stoi(std::string(name.substr(5)));  // "imageN"
        const PixelRect area = AreaOfArt(name);
        return test::Filled(area.Width(), area.Height(), ColourOf(number));
    }
    std::optional<PixelPicture> Decode(std::string_view) const override {
        return test::Filled(33, 35, 0xff445566);
    }
    static std::uint32_t ColourOf(int number) {
        return 0xff000000u | static_cast<std::uint32_t>(number * 0x0a0b0c);
    }

  private:
    static PixelRect AreaOfArt(std::string_view name) {
        for (const ControlSpec& c : FormLayout()) {
            if (c.art == name) {
                return AreaOf(c);
            }
        }
        return {0, 0, 16, 16};
    }
};

// A window that notes what it was told.
struct Screen : FaceScreen {
    std::vector<PixelRect> invalidated;
    int paints = 0;
    void Invalidate(PixelRect area) override { invalidated.push_back(area); }
    void PaintNow() override { ++paints; }
    void ListChanged(ListId, ListEdit) override {}
    void OfferText(const std::string&) override {}
};

struct Canvas {
    ColouredArt art;
    test::MemoryFileStore files;
    Face face{art, files};
    test::BlockLetters letters;
    FaceCanvas canvas{face, letters};
    Screen screen;
    Canvas() {
        face.DrawIn(&canvas);
        canvas.ShowOn(&screen);
    }
    bool Shows(PixelRect area, std::uint32_t colour) {
        const bool all = test::AllOf(canvas.Base(), area, colour);
        if (!all) {
            WritePpm(canvas.Base(), "face-canvas-failed.ppm");
        }
        return all;
    }
};

// The described layout: where each control stands (left, top, width, height), as the form's
// table of the window gives it, and what the composed face shows there.
TEST(FaceCanvas, ComposesTheFaceAsTheLayoutDescribesIt) {
    Canvas c;
    c.files.files["/w/images/sloop.png"] = "picture";
    c.face.LoadPicture(PictureId::Image2, "/w/images/sloop.png");
    // (The scale figures, made after the portraits, cover their lowest row.)
    EXPECT_TRUE(c.Shows({4, 18, 37, 52}, 0xff445566)) << "Image2, the own portrait";
    EXPECT_TRUE(c.Shows({176, 18, 209, 52}, ColouredArt::ColourOf(1)))
        << "Image3: none loaded, the background shows";
    const struct {
        const char* name;
        PixelRect area;
        int art;  // the built-in picture whose colour shows there
    } pictures[] = {
        {"Image6, score", {90, 32, 123, 43}, 6},
        {"Image7, own hit", {69, 35, 86, 49}, 7},
        {"Image8, enemy hit", {127, 35, 144, 49}, 8},
        {"Image9, own rock", {69, 50, 86, 64}, 9},
        {"Image10, enemy rock", {127, 50, 144, 64}, 10},
        {"Image11, ram", {88, 45, 125, 59}, 11},
        {"Image12, reset", {92, 74, 121, 87}, 12},
        {"Image19, own repair", {88, 61, 104, 72}, 19},
        {"Image23, enemy repair", {109, 61, 125, 72}, 23},
    };
    for (const auto& p : pictures) {
        EXPECT_TRUE(c.Shows(p.area, ColouredArt::ColourOf(p.art)))
            << p.name << ": " << std::hex << c.canvas.Base().At(p.area.left, p.area.top);
    }
    // The mode buttons show their plain looks (image15, image17) until the start-up runs.
    EXPECT_TRUE(c.Shows({68, 1, 84, 14}, ColouredArt::ColourOf(15)));
    EXPECT_TRUE(c.Shows({129, 1, 145, 14}, ColouredArt::ColourOf(17)));
    // The captions, in their colours: the readouts aqua and red, the scale figures white. The
    // score button, made after the readouts, covers their lowest row.
    EXPECT_TRUE(c.Shows({74, 15, 104, 32}, 0xff00ffff)) << "Label1 beyond its four letters";
    EXPECT_TRUE(c.Shows({113, 15, 143, 32}, 0xffff0000)) << "Label2";
    EXPECT_TRUE(c.Shows({90, 32, 123, 43}, ColouredArt::ColourOf(6))) << "over the readouts";
    EXPECT_TRUE(c.Shows({7, 52, 41, 66}, 0xffffffff)) << "Label3";
    EXPECT_TRUE(c.Shows({172, 52, 213, 66}, 0xffffffff)) << "Label4";
    EXPECT_EQ(c.canvas.Base().At(73, 20), 0xffffffffu) << "the readout's fourth letter";
    // A hidden picture is not drawn: Image13 at 21,0 leaves the background picture there.
    EXPECT_TRUE(c.Shows({21, 0, 31, 8}, ColouredArt::ColourOf(1)));
}

// Each picture is drawn over those made before it; a button pressed shows the background's
// pressed look at its place; the bars fill their place; the lock mark stands above all.
TEST(FaceCanvas, DrawsEachPartOverThoseBeforeItAsItChanges) {
    Canvas c;
    c.face.SetPictureVisible(PictureId::Image7, false);
    EXPECT_TRUE(c.Shows({69, 35, 86, 49}, ColouredArt::ColourOf(1)));
    c.face.SetShape(ShapeId::Shape1, 3, 29);
    EXPECT_TRUE(c.Shows({42, 29, 66, 32}, 0xff00ffff));
    c.face.ShowLockMark(true);
    PixelPicture expected = c.canvas.Base();
    LockMarkPicture().DrawOnto(expected, kLockMarkArea.left, kLockMarkArea.top,
                               kLockMarkArea.Width(), kLockMarkArea.Height());
    EXPECT_EQ(c.canvas.Base().pixels, expected.pixels);
}

// A change composes only what it touched, and the window is told just those rectangles, at
// its zoom; what the canvas shows after any changes is what a canvas made anew shows.
TEST(FaceCanvas, ComposesAndTellsOnlyWhatChanged) {
    for (const int zoom : {1, 3}) {
        SCOPED_TRACE(zoom);
        Canvas c;
        c.canvas.SetZoom(zoom);
        c.canvas.Picture();
        c.screen.invalidated.clear();
        c.letters.drawn = 0;
        c.face.SetPictureVisible(PictureId::Image7, false);
        c.face.Present();
        EXPECT_EQ(c.screen.paints, 1);
        ASSERT_EQ(c.screen.invalidated.size(), 1u);
        EXPECT_EQ(c.screen.invalidated[0], Zoomed(PixelRect{69, 35, 86, 49}, zoom));
        EXPECT_EQ(c.letters.drawn, 0) << "no caption was near";
        c.screen.invalidated.clear();
        c.face.SetCaption(LabelId::Label1, "12.5");
        c.canvas.Picture();
        ASSERT_EQ(c.screen.invalidated.size(), 1u);
        EXPECT_EQ(c.screen.invalidated[0], Zoomed(PixelRect{70, 15, 104, 33}, zoom));
        EXPECT_EQ(c.letters.drawn, 1);

        Canvas fresh;
        fresh.face.SetPictureVisible(PictureId::Image7, false);
        fresh.face.SetCaption(LabelId::Label1, "12.5");
        fresh.canvas.SetZoom(zoom);
        EXPECT_EQ(c.canvas.Picture().pixels, fresh.canvas.Picture().pixels);
        // Each face pixel as a zoom × zoom square.
        const PixelPicture& base = c.canvas.Base();
        const PixelPicture& big = c.canvas.Picture();
        ASSERT_EQ(big.width, kFaceWidth * zoom);
        for (int y = 0; y < big.height; y += 7) {
            for (int x = 0; x < big.width; x += 5) {
                ASSERT_EQ(big.At(x, y), base.At(x / zoom, y / zoom)) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace brine
