/*
 * Writes the face's state in a fixed order, pictures, captions, bars, lists and then the lock
 * mark, so that two dumps can be compared line by line. It only reads the face, through its
 * accessors.
 */
#include "face/FaceDump.h"

#include <string_view>

#include "io/Fingerprint.h"

namespace brine {

namespace {

std::string PixelsFingerprint(const PixelPicture& picture) {
    // Takes the pixels' bytes as they lie in memory, without the picture's width, so DumpFace
    // writes the size beside it.
    return Fingerprint(std::string_view(reinterpret_cast<const char*>(picture.pixels.data()),
                                        picture.pixels.size() * sizeof(std::uint32_t)));
}

std::string Rect(PixelRect r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// A loaded picture by its file's name: the folder differs from one system to the other.
std::string FileName(const std::string& origin) {
    // Cuts at either kind of slash on every system; a name without one, such as image6, stays
    // whole.
    const std::size_t slash = origin.find_last_of("/\\");
    return slash == std::string::npos ? origin : origin.substr(slash + 1);
}

}  // namespace

std::string DumpFace(const Face& face) {
    std::string out;
    // Ids count from 0 and the names from 1, so id 0 gives Image1. The loop bounds here and below
    // must keep to the sizes of Face's arrays.
    for (int i = 0; i < 23; ++i) {
        const Face::Picture& p = face.PictureOf(static_cast<PictureId>(i));
        out += "Image" + std::to_string(i + 1) + " " + (p.shown ? "shown" : "hidden") + " " +
               std::to_string(p.picture.width) + "x" + std::to_string(p.picture.height) + " " +
               PixelsFingerprint(p.picture) + " " + FileName(p.origin) + "\n";
    }
    for (int i = 0; i < 4; ++i) {
        out +=
            "Label" + std::to_string(i + 1) + " " + face.CaptionOf(static_cast<LabelId>(i)) + "\n";
    }
    for (int i = 0; i < 2; ++i) {
        out += "Shape" + std::to_string(i + 1) + " " +
               Rect(face.BarOf(static_cast<ShapeId>(i)).area) + "\n";
    }
    for (int i = 0; i < 2; ++i) {
        const Face::List& l = face.ListOf(static_cast<ListId>(i));
        out += "ComboBox" + std::to_string(i + 1) + " " + std::to_string(l.position);
        for (const std::string& entry : l.entries) {
            out += " | " + entry;
        }
        out += "\n";
    }
    if (face.LockMarkShown()) {
        out += "LockMark shown\n";
    }
    return out;
}

}  // namespace brine
