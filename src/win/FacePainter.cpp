/*
 * Keeps the state of the form's pictures, labels and shapes and draws them into one pixel picture
 * of the face. The setters of FaceControls change that state and return the face area touched,
 * drawing nothing themselves. Paint then builds the whole face anew from the state, with fonts the
 * painter made once at its start. FormLayout ties the two together: its entries give the places,
 * and an entry's id is the index into the array of its kind.
 */
#include "win/FacePainter.h"

#include <algorithm>

#include "io/Windows1252.h"
#include "win/PictureDecoder.h"

namespace brine {

BITMAPINFOHEADER TopDownBitmapHeader(int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A negative height puts the top row first in memory, so a pixel is found at y * width + x
    // counted from the top.
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

namespace {

PixelRect Area(const ControlSpec& c) {
    return PixelRect{c.left, c.top, c.left + c.width, c.top + c.height};
}

}  // namespace

std::optional<PixelPicture> BuiltInPicture(std::string_view name) {
    // Resource names are looked up as wide text, so the Windows-1252 name is converted first.
    const std::u16string wide = Windows1252ToUtf16(name);
    const std::wstring resource(wide.begin(), wide.end());
    HRSRC found = ::FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    // The locked bytes are part of the loaded program and are not freed here.
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return std::nullopt;
    }
    // The resource's size bounds the bytes, since they hold no closing null to go by.
    return PictureDecoder::Decode(
        std::string_view(static_cast<const char*>(bytes), ::SizeofResource(nullptr, found)));
}

// Packs a pixel as alpha, red, green, blue from the top byte down: red 0x12, green 0x34 and blue
// 0x56 give 0xff123456.
std::uint32_t OpaquePixel(Colour c) {
    return 0xff000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

// Ids count within a kind, so a picture and a label may share a number without clashing. The spec
// pointers kept here need the layout's entries to outlive this object.
FaceControls::FaceControls() {
    for (const ControlSpec& c : FormLayout()) {
        const auto id = static_cast<std::size_t>(c.id);
        switch (c.kind) {
            case ControlKind::Picture:
                pictures[id].spec = &c;
                pictures[id].visible = !c.hidden;
                if (!c.art.empty()) {
                    // A picture that can't be found or decoded stays empty, and Paint passes over
                    // it.
                    pictures[id].picture = BuiltInPicture(c.art).value_or(PixelPicture{});
                }
                break;
            case ControlKind::Label:
                labels[id] = Label{&c, std::string(c.text)};
                break;
            case ControlKind::Shape:
                shapes[id] =
                    Shape{PixelRect{c.left, c.top, c.left + c.width, c.top + c.height}, c.colour};
                break;
            case ControlKind::List:
                break;  // windows of their own
        }
    }
}

// An unchanged text returns an empty area, so a caller can tell that nothing needs drawing again;
// the picture setters return their area even when nothing changed.
PixelRect FaceControls::SetCaption(LabelId label, const std::string& text) {
    Label& l = labels[static_cast<std::size_t>(label)];
    if (l.text == text) {
        return {};
    }
    l.text = text;
    return Area(*l.spec);
}

// Sets only the switch used while running. Paint also asks for `visible`, taken from the layout,
// so a picture hidden there stays hidden whatever is set here.
PixelRect FaceControls::SetShown(PictureId id, bool shown) {
    Picture& p = pictures[static_cast<std::size_t>(id)];
    p.shown = shown;
    return Area(*p.spec);
}

PixelRect FaceControls::SetPicture(PictureId id, PixelPicture picture) {
    Picture& p = pictures[static_cast<std::size_t>(id)];
    p.picture = std::move(picture);
    return Area(*p.spec);
}

PixelRect FaceControls::Copy(PictureId target, PixelRect to, PictureId source, PixelRect from) {
    Picture& p = pictures[static_cast<std::size_t>(target)];
    p.picture.CopyFrom(to, PictureOf(source).picture, from);
    // `to` counts from the target picture's corner and the result from the face's: for a picture
    // at 20, 30, a `to` of 5, 0, 15, 10 returns 25, 30, 35, 40.
    return {p.spec->left + to.left, p.spec->top + to.top, p.spec->left + to.right,
            p.spec->top + to.bottom};
}

// Returns the area before and after, because a shape that shrinks or moves uncovers face that must
// be drawn again. From top 10 and height 50 to top 30 and height 30, the rows 10 to 29 are
// uncovered.
std::array<PixelRect, 2> FaceControls::SetShape(ShapeId shape, int height, int top) {
    PixelRect& r = shapes[static_cast<std::size_t>(shape)].area;
    const PixelRect before = r;
    r = PixelRect{r.left, top, r.right, top + height};
    return {before, r};
}

FacePainter::FacePainter() {
    for (const ControlSpec& c : FormLayout()) {
        if (c.kind == ControlKind::Label) {
            // The minus sign asks for the height of the characters themselves, without the font's
            // internal leading.
            fonts_[static_cast<std::size_t>(c.id)] =
                ::CreateFontW(-c.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial");
        }
    }
}

FacePainter::~FacePainter() {
    for (HFONT font : fonts_) {
        if (font != nullptr) {
            ::DeleteObject(font);
        }
    }
}

// Starts from plain background and draws in the layout's order, so a later entry lies over an
// earlier one and nothing of the last painting shows through.
void FacePainter::Paint(const FaceControls& controls, PixelPicture& face) const {
    face.width = kFaceWidth;
    face.height = kFaceHeight;
    face.pixels.assign(static_cast<std::size_t>(kFaceWidth * kFaceHeight),
                       OpaquePixel(kFaceBackground));
    for (const ControlSpec& c : FormLayout()) {
        const auto id = static_cast<std::size_t>(c.id);
        switch (c.kind) {
            case ControlKind::Picture: {
                const FaceControls::Picture& p = controls.pictures[id];
                if (p.visible && p.shown && !p.picture.Empty()) {
                    p.picture.DrawOnto(face, c.left, c.top, c.width, c.height);
                }
                break;
            }
            case ControlKind::Shape: {
                const FaceControls::Shape& s = controls.shapes[id];
                // Shapes can be resized at will, so they are cut to the face: one from row -5 to
                // 10 fills rows 0 to 9.
                for (int y = std::max(0, s.area.top); y < std::min(kFaceHeight, s.area.bottom);
                     ++y) {
                    for (int x = std::max(0, s.area.left); x < std::min(kFaceWidth, s.area.right);
                         ++x) {
                        face.pixels[static_cast<std::size_t>(y * kFaceWidth + x)] =
                            OpaquePixel(s.colour);
                    }
                }
                break;
            }
            case ControlKind::Label:
                PaintLabel(controls.labels[id], fonts_[id], face);
                break;
            case ControlKind::List:
                break;
        }
    }
}

// GDI draws the text white on black; its brightness is the text's cover over the face.
void FacePainter::PaintLabel(const FaceControls::Label& label, HFONT font,
                             PixelPicture& face) const {
    // Text is drawn into a bitmap of the label's own size, which also cuts off whatever doesn't
    // fit.
    const ControlSpec& c = *label.spec;
    BITMAPINFO info{};
    info.bmiHeader = TopDownBitmapHeader(c.width, c.height);
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(255, 255, 255));
    RECT box{0, 0, c.width, c.height};
    const std::u16string text = Windows1252ToUtf16(label.text);
    const std::wstring wide(text.begin(), text.end());
    ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::GdiFlush();
    // The pixels belong to the bitmap and may be read only until it is deleted. The flush before
    // this makes GDI finish drawing, which it may otherwise put off.
    const auto* cover = static_cast<const std::uint32_t*>(bits);
    // Blue comes first to match the shifts below, where k = 0 is the lowest byte of a pixel.
    const std::uint32_t channels[3] = {c.colour.blue, c.colour.green, c.colour.red};
    for (int y = 0; y < c.height && c.top + y < kFaceHeight; ++y) {
        for (int x = 0; x < c.width && c.left + x < kFaceWidth; ++x) {
            // White text on black has equal channels, so the green byte alone gives the cover.
            const std::uint32_t a = (cover[y * c.width + x] >> 8) & 0xff;
            if (a == 0) {
                continue;
            }
            std::uint32_t& dest =
                face.pixels[static_cast<std::size_t>((c.top + y) * kFaceWidth + c.left + x)];
            std::uint32_t result = 0xff000000u;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t d = (dest >> (8 * k)) & 0xff;
                // Mixes text and face by the cover, and the 127 rounds to the nearest: text 200
                // over face 100 at cover 130 gives 151, where plain division would give 150.
                result |= ((channels[k] * a + d * (255 - a) + 127) / 255) << (8 * k);
            }
            dest = result;
        }
    }
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

}  // namespace brine
