// Everything the window shows, held by the core: each picture control's picture and whether
// it shows, the captions, the overflow bars and the two lists' entries and choice. The handlers
// write it through FormControls; a window only draws it, told of each part that changed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "face/FaceView.h"
#include "face/FormControls.h"
#include "face/FormLayout.h"
#include "face/PictureSource.h"
#include "face/PixelPicture.h"
#include "io/FileStore.h"

namespace brine {

class Face : public FormControls {
  public:
    struct Picture {
        const ControlSpec* spec = nullptr;
        PixelPicture picture;
        std::string origin;  // the built-in picture's name, or the file it was loaded from
        bool shown = true;   // a pressed button hides its picture
    };
    struct Label {
        const ControlSpec* spec = nullptr;
        std::string text;  // bytes, shown as Windows-1252 characters
    };
    struct Bar {
        const ControlSpec* spec = nullptr;
        PixelRect area;
    };
    struct List {
        const ControlSpec* spec = nullptr;
        std::vector<std::string> entries;
        int position = -1;  // -1 for no choice
    };

    // Every control as the form's table makes it, with the built-in pictures it names; files
    // are read from `store`.
    Face(const PictureSource& pictures, const FileStore& store);
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The window that draws the face from now on; nullptr for none.
    void DrawIn(FaceView* view) { view_ = view; }

    const Picture& PictureOf(PictureId id) const { return pictures_[Index(id)]; }
    const std::string& CaptionOf(LabelId id) const { return captions_[Index(id)].text; }
    const Bar& BarOf(ShapeId id) const { return bars_[Index(id)]; }
    const List& ListOf(ListId id) const { return lists_[Index(id)]; }

    // The topmost picture control under a point of the face, which takes a click there; a
    // control made hidden takes none.
    std::optional<PictureId> PictureAt(int x, int y) const;
    bool OverCaption(LabelId label, int x, int y) const;

    // The lock mark over the face (LockMark.h), shown while clicks go through the tally.
    void ShowLockMark(bool shown);
    bool LockMarkShown() const { return lockMark_; }

    // FormControls
    void SetCaption(LabelId label, const std::string& text) override;
    std::string Caption(LabelId label) const override { return CaptionOf(label); }
    void SetPictureVisible(PictureId picture, bool visible) override;
    void AssignPicture(PictureId target, PictureId source) override;
    void LoadPicture(PictureId target, const std::string& path) override;
    void CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) override;
    void SetShape(ShapeId shape, int height, int top) override;
    void ClearList(ListId list) override;
    void AppendToList(ListId list, const std::string& entry) override;
    int ListCount(ListId list) const override;
    int FindInList(ListId list, const std::string& text) const override;
    int ListPosition(ListId list) const override { return ListOf(list).position; }
    void SetListPosition(ListId list, int position) override;
    std::string ListText(ListId list) const override;
    void Present() override;
    void OfferText(const std::string& text) override;

  private:
    const PictureSource& source_;
    const FileStore& store_;
    FaceView* view_ = nullptr;
    std::array<Picture, 23> pictures_{};
    std::array<Label, 4> captions_{};
    std::array<Bar, 2> bars_{};
    std::array<List, 2> lists_{};
    bool lockMark_ = false;

    template <typename Id>
    static std::size_t Index(Id id) {
        return static_cast<std::size_t>(id);
    }
    void Tell(FacePart part, int id, PixelRect area, ListEdit edit = ListEdit::Chosen);
    void TellList(ListId list, ListEdit edit);
};

}  // namespace brine
