// An in-memory form: pictures as pixel arrays, captions, shapes and lists, for logic tests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "io/FileStore.h"
#include "io/FormControls.h"

namespace brine::test {

struct MemoryPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    static MemoryPicture Filled(int width, int height, std::uint32_t colour);
    std::uint32_t At(int x, int y) const;
    // True when every pixel of `rect` has that colour.
    bool AllOf(PixelRect rect, std::uint32_t colour) const;
    // Writes a PPM picture, for looking at a failed pixel check.
    void WritePpm(const std::string& path) const;
};

// Colours of the sprites that tests look for in Image1.
inline constexpr std::uint32_t kBackground = 0x000000;
inline constexpr std::uint32_t kSwordBoard = 0x101010;
inline constexpr std::uint32_t kRumbleBoard = 0x202020;
inline constexpr std::uint32_t kBlockSprite = 0x808080;
inline constexpr std::uint32_t kLowestRow = 0xC0C000;
inline constexpr std::uint32_t kPlainRow = 0x00C0C0;

class MemoryForm : public FormControls {
  public:
    // `portraits` tells which picture files exist; every existing file loads as a 40 × 40
    // picture of one colour.
    explicit MemoryForm(const FileStore* portraits = nullptr);

    std::map<LabelId, std::string> captions;
    std::map<PictureId, MemoryPicture> pictures;
    std::map<PictureId, bool> visible;
    std::map<PictureId, std::string> loadedFrom;
    std::map<ShapeId, std::pair<int, int>> shapes;  // height, top
    std::array<std::vector<std::string>, 2> lists;
    std::array<int, 2> positions{0, 0};
    int copies = 0;
    std::vector<std::string> offered;  // texts put on the clipboard
    // Called when the logic asks for what the controls hold to be shown at once.
    std::function<void()> onPresent;

    void SetCaption(LabelId label, const std::string& text) override { captions[label] = text; }
    std::string Caption(LabelId label) const override { return captions.at(label); }
    void SetPictureVisible(PictureId picture, bool shown) override { visible[picture] = shown; }
    void AssignPicture(PictureId target, PictureId source) override;
    void LoadPicture(PictureId target, const std::string& path) override;
    void CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) override;
    void SetShape(ShapeId shape, int height, int top) override { shapes[shape] = {height, top}; }
    void ClearList(ListId list) override;
    void AppendToList(ListId list, const std::string& entry) override;
    int ListCount(ListId list) const override;
    int FindInList(ListId list, const std::string& text) const override;
    int ListPosition(ListId list) const override;
    void SetListPosition(ListId list, int position) override;
    std::string ListText(ListId list) const override;
    void OfferText(const std::string& text) override { offered.push_back(text); }
    void Present() override {
        if (onPresent) {
            onPresent();
        }
    }

  private:
    const FileStore* portraits_;
};

}  // namespace brine::test
