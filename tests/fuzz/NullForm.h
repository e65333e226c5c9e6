// A form that keeps only what the parsers and handlers read back: list entries and captions.
#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "io/FormControls.h"
#include "io/Text.h"

namespace brine::fuzz {

// Keeps captions, list entries and list positions in plain members, so code that drives a form can
// run with nothing on screen. Picture and shape calls do nothing, except that CopyRect checks its
// rectangles and ends the process on a bad one. Entries are stored for ComboBox1 alone, and count
// follows them; ListCount, FindInList and ListText give the other list those same entries. What
// the two lists do not share is their position.
class NullForm : public FormControls {
  public:
    std::vector<std::string> entries;
    int count = 0;
    // -1 means that nothing is selected.
    std::array<int, 2> positions{-1, -1};  // the own list, the enemy list
    std::array<std::string, 4> captions{"00.0", "00.0", "SF:00.0", "SF:00.0"};

    void SetCaption(LabelId label, const std::string& text) override {
        captions[static_cast<std::size_t>(label)] = text;
    }
    std::string Caption(LabelId label) const override {
        return captions[static_cast<std::size_t>(label)];
    }
    void SetPictureVisible(PictureId, bool) override {}
    void AssignPicture(PictureId, PictureId) override {}
    void LoadPicture(PictureId, const std::string&) override {}
    void CopyRect(PictureId, PixelRect to, PictureId, PixelRect from) override {
        // An edge may lie on 213 or 89 but not past it, and a copy may not stretch. Aborting makes
        // a fuzzer report the input that led here.
        if (to.left < 0 || to.top < 0 || to.right > 213 || to.bottom > 89 ||
            to.Width() != from.Width() || to.Height() != from.Height()) {
            std::abort();
        }
    }
    void SetShape(ShapeId, int, int) override {}
    void ClearList(ListId list) override {
        if (list == ListId::ComboBox1) {
            entries.clear();
            count = 0;
        }
        positions[static_cast<std::size_t>(list)] = -1;
    }
    void AppendToList(ListId list, const std::string& entry) override {
        if (list == ListId::ComboBox1) {
            entries.push_back(entry);
            count = static_cast<int>(entries.size());
        }
    }
    int ListCount(ListId) const override { return count; }
    int FindInList(ListId, const std::string& text) const override {
        for (int i = 0; i < count; ++i) {
            if (SameText(entries[static_cast<std::size_t>(i)], text)) {
                return i;
            }
        }
        return -1;
    }
    int ListPosition(ListId list) const override {
        return positions[static_cast<std::size_t>(list)];
    }
    void SetListPosition(ListId list, int p) override {
        // With 3 entries, 0 to 2 are kept, and 3 or -5 becomes -1, so the entries must be appended
        // before one is selected.
        positions[static_cast<std::size_t>(list)] = p >= 0 && p < count ? p : -1;
    }
    std::string ListText(ListId list) const override {
        const int position = ListPosition(list);
        return position < 0 ? std::string() : entries[static_cast<std::size_t>(position)];
    }
};

}  // namespace brine::fuzz
