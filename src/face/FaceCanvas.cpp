/*
 * Gathers changed rectangles in face pixels and draws them only when a picture is asked for or
 * Present runs with a screen attached. Changed passes a list's news straight to the screen and
 * puts the area of any other part in pending_. ComposePending then empties pending_, drawing each
 * rectangle into base_ from the form's table and the face's state and copying it enlarged into
 * zoomed_.
 */
#include "face/FaceCanvas.h"

#include <algorithm>
#include <utility>

#include "face/FormLayout.h"
#include "face/LockMark.h"

namespace brine {

namespace {

constexpr PixelRect kWholeFace{0, 0, kFaceWidth, kFaceHeight};

// Rectangles that lie apart give a width or height of zero or less, which callers must test:
// {0,0,10,10} with {20,0,30,10} gives left 20, right 10 and width -10.
PixelRect Intersection(PixelRect a, PixelRect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool Meets(PixelRect a, PixelRect b) {
    const PixelRect both = Intersection(a, b);
    return both.Width() > 0 && both.Height() > 0;
}

PixelRect Union(PixelRect a, PixelRect b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::uint32_t OpaqueOf(Colour c) {
    return 0xff000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

// Does no clipping, so the area must already lie inside the picture.
void Fill(PixelPicture& picture, PixelRect area, std::uint32_t pixel) {
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(picture.pixels.begin() + y * picture.width + area.left, area.Width(), pixel);
    }
}

// A caption is drawn whole: a change that meets its box takes the box in.
PixelRect WithCaptions(PixelRect area) {
    // Goes round again after growth, since the larger area may meet a caption the loop has already
    // passed. A change at {100,15,110,20} meets Label1's box and becomes {70,15,110,33}, then
    // Label2's and becomes {70,15,143,33}; the second round adds nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (const ControlSpec& c : FormLayout()) {
            if (c.kind == ControlKind::Label && Meets(area, AreaOf(c))) {
                const PixelRect both = Union(area, AreaOf(c));
                grew = grew || !(both == area);
                area = both;
            }
        }
    }
    return Intersection(area, kWholeFace);
}

}  // namespace

PixelRect Zoomed(PixelRect area, int zoom) {
    return {area.left * zoom, area.top * zoom, area.right * zoom, area.bottom * zoom};
}

FaceCanvas::FaceCanvas(const Face& face, TextPainter& text) : face_(face), text_(text) {
    base_ = PixelPicture{kFaceWidth, kFaceHeight,
                         std::vector<std::uint32_t>(kFaceWidth * kFaceHeight, 0)};
    // Also makes zoomed_ and marks the whole face as pending, so the first picture asked for is
    // composed in full.
    SetZoom(1);
}

void FaceCanvas::ShowOn(FaceScreen* screen) {
    screen_ = screen;
    if (screen_ != nullptr) {
        screen_->Invalidate(Zoomed(kWholeFace, zoom_));
    }
}

void FaceCanvas::SetZoom(int zoom) {
    zoom_ = std::max(1, zoom);
    zoomed_ = PixelPicture{kFaceWidth * zoom_, kFaceHeight * zoom_,
                           std::vector<std::uint32_t>(
                               static_cast<std::size_t>(kFaceWidth * kFaceHeight * zoom_ * zoom_))};
    // The new zoomed_ is blank, so the whole face replaces the smaller rectangles held.
    pending_.assign(1, kWholeFace);
    if (screen_ != nullptr) {
        screen_->Invalidate(Zoomed(kWholeFace, zoom_));
    }
}

const PixelPicture& FaceCanvas::Picture() {
    ComposePending();
    return zoomed_;
}

const PixelPicture& FaceCanvas::Base() {
    ComposePending();
    return base_;
}

void FaceCanvas::Changed(const FaceChange& change) {
    if (change.part == FacePart::List) {
        if (screen_ != nullptr) {
            screen_->ListChanged(static_cast<ListId>(change.id), change.edit);
        }
        return;
    }
    Invalidate(change.area);
}

void FaceCanvas::Invalidate(PixelRect area) {
    area = WithCaptions(Intersection(area, kWholeFace));
    if (area.Width() <= 0 || area.Height() <= 0) {
        return;
    }
    // One rectangle held for parts that meet: a click's few changes stay a few rectangles.
    for (PixelRect& held : pending_) {
        if (Meets(held, area)) {
            held = Union(held, area);
            // Going on with the union lets a change join rectangles that lay apart: with
            // {0,0,10,10} and {20,0,30,10} held, {5,0,25,10} first becomes {0,0,25,10}, then
            // {0,0,30,10}.
            area = held;
        }
    }
    // After a merge the area equals a held rectangle and is not added again.
    if (std::none_of(pending_.begin(), pending_.end(),
                     [&area](const PixelRect& held) { return held == area; })) {
        pending_.push_back(area);
    }
    if (screen_ != nullptr) {
        screen_->Invalidate(Zoomed(area, zoom_));
    }
}

void FaceCanvas::Present() {
    if (screen_ != nullptr) {
        // Without a screen the rectangles stay held until Picture or Base asks for them.
        ComposePending();
        screen_->PaintNow();
    }
}

void FaceCanvas::OfferText(const std::string& text) {
    if (screen_ != nullptr) {
        screen_->OfferText(text);
    }
}

void FaceCanvas::ComposePending() {
    // Rectangles that grew into one another are composed once.
    for (const PixelRect& area : std::exchange(pending_, {})) {
        Compose(area);
        // Reads base_, so it must come after Compose.
        Enlarge(area);
    }
}

// Control by control in the order they were made, each over those before it.
void FaceCanvas::Compose(PixelRect area) {
    // Clears what was there, since a hidden picture or a shortened bar draws nothing over its old
    // pixels.
    Fill(base_, area, OpaqueOf(kFaceBackground));
    for (const ControlSpec& c : FormLayout()) {
        const PixelRect box = AreaOf(c);
        switch (c.kind) {
            case ControlKind::Picture: {
                const Face::Picture& p = face_.PictureOf(static_cast<PictureId>(c.id));
                // The table's hidden flag wins over p.shown: a control made hidden is not drawn
                // even when its picture is set to show.
                if (!c.hidden && p.shown && !p.picture.Empty() && Meets(box, area)) {
                    p.picture.DrawOnto(base_, c.left, c.top, c.width, c.height, area);
                }
                break;
            }
            case ControlKind::Shape: {
                // The bar's place comes from the face, not from the table's box, and is clipped
                // here because Fill does not clip.
                const PixelRect bar = Intersection(
                    Intersection(face_.BarOf(static_cast<ShapeId>(c.id)).area, area), kWholeFace);
                if (bar.Width() > 0 && bar.Height() > 0) {
                    Fill(base_, bar, OpaqueOf(c.colour));
                }
                break;
            }
            case ControlKind::Label:
                if (Meets(box, area)) {
                    text_.DrawCentred(base_, box, face_.CaptionOf(static_cast<LabelId>(c.id)),
                                      c.pixelHeight, c.colour);
                }
                break;
            case ControlKind::List:
                break;  // the windows' own
        }
    }
    if (face_.LockMarkShown() && Meets(kLockMarkArea, area)) {
        LockMarkPicture().DrawOnto(base_, kLockMarkArea.left, kLockMarkArea.top,
                                   kLockMarkArea.Width(), kLockMarkArea.Height(), area);
    }
}

// Each pixel of the face as a zoom × zoom square.
void FaceCanvas::Enlarge(PixelRect area) {
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = base_.pixels.data() + y * kFaceWidth;
        for (int dy = 0; dy < zoom_; ++dy) {
            std::uint32_t* to = zoomed_.pixels.data() + (y * zoom_ + dy) * zoomed_.width;
            for (int x = area.left; x < area.right; ++x) {
                // At zoom 3 the face pixel (5,2) fills columns 15 to 17 of rows 6 to 8.
                std::fill_n(to + x * zoom_, zoom_, from[x]);
            }
        }
    }
}

}  // namespace brine
