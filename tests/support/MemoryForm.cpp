/*
 * Stands in for the tool's window with pixel buffers, label texts and two lists held in memory, so
 * tests can inspect what was drawn and selected. Pictures are plain values looked up by
 * identifier, and drawing copies pixels from one to another. Each list has a position beside it,
 * where -1 means that nothing is selected.
 */
#include "MemoryForm.h"

#include <fstream>

#include "io/BrineError.h"
#include "io/Text.h"
#include "shell/FormLayout.h"

namespace brine::test {

MemoryPicture MemoryPicture::Filled(int width, int height, std::uint32_t colour) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), colour)};
}

std::uint32_t MemoryPicture::At(int x, int y) const {
    // Pixels lie row by row: in a picture 26 wide, (3, 2) is index 55. Only an index outside the
    // whole buffer throws; an x past the right edge reads from the next row.
    return pixels.at(static_cast<std::size_t>(y * width + x));
}

// The right and bottom edges are exclusive, and an empty rectangle gives true.
bool MemoryPicture::AllOf(PixelRect rect, std::uint32_t colour) const {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (At(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

void MemoryPicture::WritePpm(const std::string& path) const {
    // Binary mode matters, as translated line ends would corrupt the pixel bytes on Windows.
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (const std::uint32_t p : pixels) {
        // Red is in bits 16 to 23, then green, then blue, the order that P6 expects; higher bits
        // are dropped.
        out.put(static_cast<char>((p >> 16) & 0xFF));
        out.put(static_cast<char>((p >> 8) & 0xFF));
        out.put(static_cast<char>(p & 0xFF));
    }
}

// Keeps the pointer without owning it, so the store must outlive the form. With null, each
// LoadPicture fails.
MemoryForm::MemoryForm(const FileStore* portraits) : portraits_(portraits) {
    for (const LabelId label : {LabelId::Label1, LabelId::Label2}) {
        captions[label] = "00.0";
    }
    for (const LabelId label : {LabelId::Label3, LabelId::Label4}) {
        captions[label] = "SF:00.0";
    }
    pictures[PictureId::Image1] = MemoryPicture::Filled(kFaceWidth, kFaceHeight, kBackground);
    pictures[PictureId::Image13] = MemoryPicture::Filled(26, 61, kSwordBoard);
    pictures[PictureId::Image22] = MemoryPicture::Filled(26, 61, kRumbleBoard);
    pictures[PictureId::Image14] = MemoryPicture::Filled(4, 5, kBlockSprite);
    pictures[PictureId::Image20] = MemoryPicture::Filled(24, 5, kLowestRow);
    pictures[PictureId::Image21] = MemoryPicture::Filled(24, 5, kPlainRow);
    // These four get different colours, so a single pixel tells which of them was assigned or
    // copied elsewhere.
    pictures[PictureId::Image15] = MemoryPicture::Filled(16, 13, 0x150000);
    pictures[PictureId::Image16] = MemoryPicture::Filled(16, 13, 0x160000);
    pictures[PictureId::Image17] = MemoryPicture::Filled(16, 13, 0x170000);
    pictures[PictureId::Image18] = MemoryPicture::Filled(16, 13, 0x180000);
    // These are copies, so the sources must be filled first, and later drawing on one does not
    // change the other.
    pictures[PictureId::Image4] = pictures[PictureId::Image15];
    pictures[PictureId::Image5] = pictures[PictureId::Image17];
    for (const char* name : {"Sloop", "Cutter", "Merch Brig", "War Brig", "Merch Galleon",
                             "War Frigate", "Grand Frigate"}) {
        lists[0].push_back(name);
        lists[1].push_back(name);
    }
}

void MemoryForm::AssignPicture(PictureId target, PictureId source) {
    pictures[target] = pictures.at(source);
}

void MemoryForm::LoadPicture(PictureId target, const std::string& path) {
    // Only the file's existence is checked and its bytes are never decoded, which is why the
    // harness can store the word "picture" as a portrait. On failure the target keeps its old
    // picture.
    if (portraits_ == nullptr || !portraits_->Exists(path)) {
        throw BrineError("Cannot open file " + path);
    }
    // Each portrait looks the same, so loadedFrom is what tells which file was loaded.
    pictures[target] = MemoryPicture::Filled(40, 40, 0x445566);
    loadedFrom[target] = path;
}

// The size comes from the target rectangle alone, and only the top left corner of the source
// rectangle is used: nothing is stretched. Both pictures must already exist, or at() throws.
void MemoryForm::CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) {
    ++copies;
    const MemoryPicture& src = pictures.at(source);
    MemoryPicture& dst = pictures.at(target);
    for (int y = 0; y < to.Height(); ++y) {
        for (int x = 0; x < to.Width(); ++x) {
            dst.pixels.at(static_cast<std::size_t>((to.top + y) * dst.width + to.left + x)) =
                src.At(from.left + x, from.top + y);
        }
    }
}

void MemoryForm::ClearList(ListId list) {
    lists[static_cast<std::size_t>(list)].clear();
    // The old position would point past the end of the emptied list, and ListText indexes with it.
    positions[static_cast<std::size_t>(list)] = -1;
}

void MemoryForm::AppendToList(ListId list, const std::string& entry) {
    lists[static_cast<std::size_t>(list)].push_back(entry);
}

int MemoryForm::ListCount(ListId list) const {
    return static_cast<int>(lists[static_cast<std::size_t>(list)].size());
}

int MemoryForm::FindInList(ListId list, const std::string& text) const {
    const auto& entries = lists[static_cast<std::size_t>(list)];
    // Case is ignored, so "war brig" finds "War Brig".
    return FindIgnoringCase(
        ListCount(list), [&entries](int i) { return entries[static_cast<std::size_t>(i)]; }, text);
}

int MemoryForm::ListPosition(ListId list) const {
    return positions[static_cast<std::size_t>(list)];
}

void MemoryForm::SetListPosition(ListId list, int position) {
    const int count = ListCount(list);
    // An index outside the list clears the selection instead of failing: with five entries, 4 is
    // kept and 5 becomes -1.
    positions[static_cast<std::size_t>(list)] = position >= 0 && position < count ? position : -1;
}

std::string MemoryForm::ListText(ListId list) const {
    const int position = ListPosition(list);
    // No selection gives an empty string, which also keeps -1 from being cast to a huge index.
    return position < 0 ? std::string()
                        : lists[static_cast<std::size_t>(list)][static_cast<std::size_t>(position)];
}

}  // namespace brine::test
