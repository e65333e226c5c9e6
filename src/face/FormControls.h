// What the logic may do with the window: the few operations it needs of its controls. Each
// window implements it over its own controls.
#pragma once

#include <string>

namespace brine {

enum class PictureId {
    Image1,
    Image2,
    Image3,
    Image4,
    Image5,
    Image6,
    Image7,
    Image8,
    Image9,
    Image10,
    Image11,
    Image12,
    Image13,
    Image14,
    Image15,
    Image16,
    Image17,
    Image18,
    Image19,
    Image20,
    Image21,
    Image22,
    Image23,
};
enum class LabelId { Label1, Label2, Label3, Label4 };
enum class ShapeId { Shape1, Shape2 };
enum class ListId { ComboBox1, ComboBox2 };

// Left, top, right, bottom in pixels; right and bottom are exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

class FormControls {
  public:
    virtual ~FormControls() = default;

    virtual void SetCaption(LabelId label, const std::string& text) = 0;
    virtual std::string Caption(LabelId label) const = 0;

    virtual void SetPictureVisible(PictureId picture, bool visible) = 0;
    // The target takes a copy of the source's picture.
    virtual void AssignPicture(PictureId target, PictureId source) = 0;
    // Loads a picture file into the control; fails with a BrineError.
    virtual void LoadPicture(PictureId target, const std::string& path) = 0;
    // Copies `from` of the source's picture onto `to` of the target's picture (same size).
    virtual void CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) = 0;

    virtual void SetShape(ShapeId shape, int height, int top) = 0;

    virtual void ClearList(ListId list) = 0;
    virtual void AppendToList(ListId list, const std::string& entry) = 0;
    virtual int ListCount(ListId list) const = 0;
    // The first entry equal to `text`, letter case ignored; -1 when there is none.
    virtual int FindInList(ListId list, const std::string& text) const = 0;
    // -1 when nothing is selected.
    virtual int ListPosition(ListId list) const = 0;
    // Selects by program; does not run the list's change handler.
    virtual void SetListPosition(ListId list, int position) = 0;
    virtual std::string ListText(ListId list) const = 0;

    // Puts what the controls now hold on the screen at once. Called before a step that may
    // take long, such as a save, so that what the player sees never waits for the disk.
    virtual void Present() {}

    // Puts a text where the player can paste it (the clipboard); nothing where there is none.
    virtual void OfferText(const std::string&) {}
};

}  // namespace brine
