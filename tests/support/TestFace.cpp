#include "TestFace.h"

#include <fstream>

namespace brine::test {

PixelPicture Filled(int width, int height, std::uint32_t colour) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), colour)};
}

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
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    for (const std::uint32_t p : picture.pixels) {
        out.put(static_cast<char>((p >> 16) & 0xFF));
        out.put(static_cast<char>((p >> 8) & 0xFF));
        out.put(static_cast<char>(p & 0xFF));
    }
}

std::pair<int, int> BarPlace(const Face& face, ShapeId shape) {
    const PixelRect& area = face.BarOf(shape).area;
    return {area.Height(), area.top};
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
    return Filled(16, 16, 0x010101);
}

std::optional<PixelPicture> TestArt::Decode(std::string_view) const {
    return Filled(40, 40, kPortrait);
}

void FaceWatch::Changed(const FaceChange& change) {
    if (change.part == FacePart::Picture) {
        ++pictureChanges;
    }
}

void FaceWatch::Present() {
    if (onPresent) {
        onPresent();
    }
}

}  // namespace brine::test
