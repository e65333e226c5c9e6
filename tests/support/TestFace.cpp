/*
 * Gives tests pictures whose pixels can be predicted without fonts or image files. Sprites and
 * portraits are blocks of one colour, and text is drawn as a white strip whose width tells its
 * length, so a check need only compare colours in a rectangle. The same file holds the helpers for
 * building, comparing and dumping such pictures, and a watcher that counts picture changes and
 * passes on requests to present.
 */
#include "TestFace.h"

#include <algorithm>
#include <fstream>

namespace brine::test {

PixelPicture Filled(int width, int height, std::uint32_t colour) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), colour)};
}

// The right and bottom edges are exclusive, and an empty rectangle gives true since no pixel is
// looked at.
bool AllOf(const PixelPicture& picture, PixelRect rect, std::uint32_t colour) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (picture.At(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

void WritePpm(const PixelPicture& picture, const std::string& path) {
    // Binary mode keeps the system from translating line ends, which would corrupt pixel bytes
    // equal to a newline.
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    for (const std::uint32_t p : picture.pixels) {
        // PPM wants red, green, blue; the top byte is dropped. 0x00C0C0 is written as 0, 192, 192.
        out.put(static_cast<char>((p >> 16) & 0xFF));
        out.put(static_cast<char>((p >> 8) & 0xFF));
        out.put(static_cast<char>(p & 0xFF));
    }
}

std::pair<int, int> BarPlace(const Face& face, ShapeId shape) {
    const PixelRect& area = face.BarOf(shape).area;
    return {area.Height(), area.top};
}

void BlockLetters::DrawCentred(PixelPicture& target, PixelRect box, std::string_view text, int,
                               Colour colour) {
    ++drawn;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // One white column per character from the left edge, the rest in the given colour:
            // three characters in a box starting at x = 10 whiten columns 10 to 12. The box must
            // lie inside the picture, as nothing is clipped.
            const bool letter = x - box.left < static_cast<int>(text.size());
            target.pixels[static_cast<std::size_t>(y * target.width + x)] =
                letter ? 0xffffffffu
                       : 0xff000000u | (std::uint32_t{colour.red} << 16) |
                             (std::uint32_t{colour.green} << 8) | colour.blue;
        }
    }
}

// Each character 6 pixels wide, lines broken at the width.
TextSize BlockLetters::Measure(std::string_view text, int pixelHeight, int wrapWidth) {
    const int perLine = std::max(1, wrapWidth / 6);
    const int characters = static_cast<int>(text.size());
    // Rounds up: 11 characters at a wrap width of 30 fit 5 to a line, so (11 + 4) / 5 = 3 lines.
    // Empty text still takes one line, with width 0.
    const int lines = std::max(1, (characters + perLine - 1) / perLine);
    return {std::min(characters, perLine) * 6, lines * pixelHeight};
}

std::optional<PixelPicture> TestArt::BuiltIn(std::string_view name) const {
    struct Sprite {
        std::string_view name;
        int width;
        int height;
        std::uint32_t colour;
    };
    static constexpr Sprite kSprites[] = {
        {"image1", kFaceWidth, kFaceHeight, kBackground},
        {"image13", 26, 61, kSwordBoard},
        {"image22", 26, 61, kRumbleBoard},
        {"image14", 4, 5, kBlockSprite},
        {"image20", 24, 5, kLowestRow},
        {"image21", 24, 5, kPlainRow},
        {"image15", 16, 13, 0x150000},
        {"image16", 16, 13, 0x160000},
        {"image17", 16, 13, 0x170000},
        {"image18", 16, 13, 0x180000},
    };
    for (const Sprite& s : kSprites) {
        if (s.name == name) {
            return Filled(s.width, s.height, s.colour);
        }
    }
    // A name outside the table still gets a small picture, so BuiltIn never returns nullopt.
    return Filled(16, 16, 0x010101);
}

// The bytes are ignored: whatever a test stores as a portrait file, even nothing, decodes to the
// same picture.
std::optional<PixelPicture> TestArt::Decode(std::string_view) const {
    return Filled(40, 40, kPortrait);
}

void FaceWatch::Changed(const FaceChange& change) {
    if (change.part == FacePart::Picture) {
        ++pictureChanges;
    }
}

void FaceWatch::Present() {
    // Calling an empty std::function throws, and a test need not set one.
    if (onPresent) {
        onPresent();
    }
}

}  // namespace brine::test
