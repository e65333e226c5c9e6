// The core's face over pictures a test can tell apart: every built-in picture a block of one
// colour, every picture file a 40 × 40 block; and what the face asked of its window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MemoryFileStore.h"
#include "face/Face.h"
#include "face/PictureSource.h"
#include "face/TextPainter.h"

namespace brine::test {

// Colours of the sprites that tests look for in Image1.
inline constexpr std::uint32_t kBackground = 0x000000;
inline constexpr std::uint32_t kSwordBoard = 0x101010;
inline constexpr std::uint32_t kRumbleBoard = 0x202020;
inline constexpr std::uint32_t kBlockSprite = 0x808080;
inline constexpr std::uint32_t kLowestRow = 0xC0C000;
inline constexpr std::uint32_t kPlainRow = 0x00C0C0;
inline constexpr std::uint32_t kPortrait = 0x445566;

PixelPicture Filled(int width, int height, std::uint32_t colour);
// True when every pixel of `rect` has that colour.
bool AllOf(const PixelPicture& picture, PixelRect rect, std::uint32_t colour);
// Writes a PPM picture, for looking at a failed pixel check.
void WritePpm(const PixelPicture& picture, const std::string& path);
// A bar's height and top.
std::pair<int, int> BarPlace(const Face& face, ShapeId shape);

// Letters as a test can find them: the whole box filled with the caption's colour, and one
// pixel column of white for each character, from the box's left.
class BlockLetters : public TextPainter {
  public:
    int drawn = 0;
    void DrawCentred(PixelPicture& target, PixelRect box, std::string_view text, int,
                     Colour colour) override;
    TextSize Measure(std::string_view text, int pixelHeight, int wrapWidth) override;
};

class TestArt : public PictureSource {
  public:
    std::optional<PixelPicture> BuiltIn(std::string_view name) const override;
    std::optional<PixelPicture> Decode(std::string_view bytes) const override;
};

// A window that draws nothing: it keeps what the face asked of it.
struct FaceWatch : FaceView {
    std::vector<std::string> offered;  // texts put on the clipboard
    int pictureChanges = 0;
    std::function<void()> onPresent;

    void Changed(const FaceChange& change) override;
    void Present() override;
    void OfferText(const std::string& text) override { offered.push_back(text); }
};

struct TestFaceParts {
    TestArt art;
    MemoryFileStore noFiles;
    FaceWatch watch;
};

// Pictures load from `files`; without, every load fails as a missing file does.
class TestFace : private TestFaceParts, public Face {
  public:
    explicit TestFace(const FileStore* files = nullptr)
        : Face(art, files != nullptr ? *files : noFiles) {
        DrawIn(&watch);
    }
    using TestFaceParts::watch;
};

}  // namespace brine::test
