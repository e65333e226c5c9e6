/*
 * Holds in memory what the form shows (pictures, captions, bars, lists and the lock mark) and
 * tells an attached view which area a change touches. The constructor fills this state from the
 * form's layout; after that, the methods change the state first and then report through Tell, so a
 * view that reads back sees the new content. Present and OfferText are passed straight to the
 * view. Without a view the state still changes, but nothing is reported or queued.
 */
#include "face/Face.h"

#include <algorithm>

#include "face/LockMark.h"
#include "io/PictureFile.h"
#include "text/Text.h"

namespace brine {

namespace {

// The right and bottom edges lie outside: a control with left 10 and width 5 covers x from 10 to
// 14, so controls that touch share no pixel.
bool Contains(const ControlSpec& c, int x, int y) {
    return x >= c.left && y >= c.top && x < c.left + c.width && y < c.top + c.height;
}

}  // namespace

// Sorts the layout's controls by kind into arrays indexed by the control's id, which therefore has
// to match the enumerator of its kind. The specs are kept as pointers into the layout, so the
// layout has to outlive the face.
Face::Face(const PictureSource& pictures, const FileStore& store)
    : source_(pictures), store_(store) {
    for (const ControlSpec& c : FormLayout()) {
        const auto id = static_cast<std::size_t>(c.id);
        switch (c.kind) {
            case ControlKind::Picture:
                pictures_[id].spec = &c;
                pictures_[id].origin = std::string(c.art);
                if (!c.art.empty()) {
                    // Art that the source does not have leaves an empty picture instead of
                    // stopping the start.
                    pictures_[id].picture = source_.BuiltIn(c.art).value_or(PixelPicture{});
                }
                break;
            case ControlKind::Label:
                captions_[id] = Label{&c, std::string(c.text)};
                break;
            case ControlKind::Shape:
                bars_[id] = Bar{&c, AreaOf(c)};
                break;
            case ControlKind::List:
                lists_[id].spec = &c;
                for (const std::string_view name : FormVesselNames()) {
                    lists_[id].entries.emplace_back(name);
                }
                // The first vessel name starts out chosen, unlike after ClearList, where nothing
                // is.
                lists_[id].position = 0;
                break;
        }
    }
}

void Face::Tell(FacePart part, int id, PixelRect area, ListEdit edit) {
    if (view_ != nullptr) {
        view_->Changed(FaceChange{part, id, area, edit});
    }
}

void Face::TellList(ListId list, ListEdit edit) {
    Tell(FacePart::List, static_cast<int>(list), AreaOf(*ListOf(list).spec), edit);
}

std::optional<PictureId> Face::PictureAt(int x, int y) const {
    const std::span<const ControlSpec> layout = FormLayout();
    // Searches from the last control to the first, so that where pictures overlap the one later in
    // the layout wins. The test uses the layout's hidden flag, not the shown state, so a picture
    // turned off by SetPictureVisible is still found.
    for (auto c = layout.rbegin(); c != layout.rend(); ++c) {
        if (c->kind == ControlKind::Picture && !c->hidden && Contains(*c, x, y)) {
            return static_cast<PictureId>(c->id);
        }
    }
    return std::nullopt;
}

bool Face::OverCaption(LabelId label, int x, int y) const {
    return Contains(*captions_[Index(label)].spec, x, y);
}

void Face::ShowLockMark(bool shown) {
    // An unchanged state is not reported, which spares the view a needless redraw; the caption,
    // visibility, bar and list position setters do the same.
    if (lockMark_ == shown) {
        return;
    }
    lockMark_ = shown;
    Tell(FacePart::LockMark, 0, kLockMarkArea);
}

void Face::SetCaption(LabelId label, const std::string& text) {
    Label& c = captions_[Index(label)];
    if (c.text == text) {
        return;
    }
    c.text = text;
    Tell(FacePart::Caption, static_cast<int>(label), AreaOf(*c.spec));
}

void Face::SetPictureVisible(PictureId picture, bool visible) {
    Picture& p = pictures_[Index(picture)];
    if (p.shown == visible) {
        return;
    }
    p.shown = visible;
    Tell(FacePart::Picture, static_cast<int>(picture), AreaOf(*p.spec));
}

void Face::AssignPicture(PictureId target, PictureId source) {
    Picture& p = pictures_[Index(target)];
    const Picture& from = PictureOf(source);
    // The target gets its own copy of the pixels, so a later CopyRect or LoadPicture on the source
    // does not alter it.
    p.picture = from.picture;
    p.origin = from.origin;
    Tell(FacePart::Picture, static_cast<int>(target), AreaOf(*p.spec));
}

void Face::LoadPicture(PictureId target, const std::string& path) {
    // Reading and decoding come before the target is touched, so a failure there leaves its old
    // picture and origin in place.
    std::optional<PixelPicture> picture = source_.Decode(ReadPictureFile(store_, path));
    if (!picture) {
        PictureUnreadable(path);
    }
    Picture& p = pictures_[Index(target)];
    // The control shows the picture from its top-left corner, cut at its edges: only that part
    // is kept.
    const ControlSpec& c = *p.spec;
    // One side too large is enough to cut, and each side is limited by itself: a 300 by 50 picture
    // in a 100 by 80 control is kept as 100 by 50.
    if (picture->width > c.width || picture->height > c.height) {
        PixelPicture shown{
            std::min(picture->width, c.width), std::min(picture->height, c.height), {}};
        // The pixels have to be allocated before CopyFrom writes into them, since the picture is
        // built with an empty buffer.
        shown.pixels.resize(static_cast<std::size_t>(shown.width) *
                            static_cast<std::size_t>(shown.height));
        shown.CopyFrom(PixelRect{0, 0, shown.width, shown.height}, *picture,
                       PixelRect{0, 0, shown.width, shown.height});
        picture = std::move(shown);
    }
    p.picture = std::move(*picture);
    p.origin = path;
    Tell(FacePart::Picture, static_cast<int>(target), AreaOf(*p.spec));
}

void Face::CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) {
    Picture& p = pictures_[Index(target)];
    p.picture.CopyFrom(to, PictureOf(source).picture, from);
    const ControlSpec& c = *p.spec;
    // `to` is relative to the picture, while the view is told form coordinates: with the control's
    // left edge at 40, a `to.left` of 5 is reported as 45.
    Tell(FacePart::Picture, static_cast<int>(target),
         PixelRect{c.left + to.left, c.top + to.top, c.left + to.right, c.top + to.bottom});
}

// The left edge and the width stay; a height of 0 shows nothing.
void Face::SetShape(ShapeId shape, int height, int top) {
    PixelRect& r = bars_[Index(shape)].area;
    const PixelRect before = r;
    // The bottom edge is derived from the top: a top of 100 and a height of 30 give 130.
    r = PixelRect{r.left, top, r.right, top + height};
    if (r == before) {
        return;
    }
    // Both areas are reported because a bar that shrinks or moves uncovers part of its old place,
    // which has to be redrawn too.
    Tell(FacePart::Bar, static_cast<int>(shape), before);
    Tell(FacePart::Bar, static_cast<int>(shape), r);
}

void Face::ClearList(ListId list) {
    List& l = lists_[Index(list)];
    l.entries.clear();
    // The position has to be dropped with the entries, or ListText would index into an empty list.
    l.position = -1;
    TellList(list, ListEdit::Cleared);
}

// Appending never chooses.
void Face::AppendToList(ListId list, const std::string& entry) {
    lists_[Index(list)].entries.push_back(entry);
    TellList(list, ListEdit::Appended);
}

int Face::ListCount(ListId list) const {
    return static_cast<int>(ListOf(list).entries.size());
}

int Face::FindInList(ListId list, const std::string& text) const {
    const auto& entries = ListOf(list).entries;
    return FindIgnoringCase(
        ListCount(list), [&entries](int i) { return entries[static_cast<std::size_t>(i)]; }, text);
}

// A position outside the list chooses nothing.
void Face::SetListPosition(ListId list, int position) {
    List& l = lists_[Index(list)];
    // Valid positions run from 0 to the count less one: in a list of three, 2 is chosen, while 3
    // becomes -1.
    const int chosen = position >= 0 && position < ListCount(list) ? position : -1;
    if (chosen == l.position) {
        return;
    }
    l.position = chosen;
    TellList(list, ListEdit::Chosen);
}

std::string Face::ListText(ListId list) const {
    const List& l = ListOf(list);
    // The position is tested first, because -1 cast to size_t would be a huge index; with nothing
    // chosen the text is empty.
    return l.position < 0 ? std::string() : l.entries[static_cast<std::size_t>(l.position)];
}

void Face::Present() {
    if (view_ != nullptr) {
        view_->Present();
    }
}

void Face::OfferText(const std::string& text) {
    if (view_ != nullptr) {
        view_->OfferText(text);
    }
}

}  // namespace brine
