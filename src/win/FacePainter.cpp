/*
 * Composes the whole face in memory as 32-bit pixels. Paint clears the picture to the background,
 * then walks the form's table, so a control later in the table covers an earlier one, and the lock
 * mark goes on last. What the table fixes (place, colour, hidden) comes from FormLayout; what
 * changes comes from the face passed in. Captions are rendered by GDI into a temporary bitmap and
 * blended over what is already painted, with fonts made once in the constructor.
 */
#include "win/FacePainter.h"

#include <algorithm>

#include "face/LockMark.h"
#include "text/Windows1252.h"
#include "win/FormFont.h"

namespace brine {

BITMAPINFOHEADER TopDownBitmapHeader(int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // The negative height puts the top row first in memory, so pixel (x, y) is at y * width + x.
    // With a positive height the captions would be read upside down.
    header.biHeight = -height;
    header.biPlanes = 1;
    // At 32 bits a row needs no padding, so the bits can be indexed by width alone.
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

std::uint32_t OpaquePixel(Colour c) {
    // The layout is 0xAARRGGBB: red 255, green 128, blue 0 gives 0xffff8000.
    return 0xff000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

FacePainter::FacePainter() {
    for (const ControlSpec& c : FormLayout()) {
        if (c.kind == ControlKind::Label) {
            // The control's id is the index here and in Paint, so a label's id must stay below the
            // array's size of 4.
            fonts_[static_cast<std::size_t>(c.id)] = MakeFormFont(c.pixelHeight);
        }
    }
}

FacePainter::~FacePainter() {
    for (HFONT font : fonts_) {
        // Slots that belong to no label were never filled.
        if (font != nullptr) {
            ::DeleteObject(font);
        }
    }
}

void FacePainter::Paint(const Face& controls, PixelPicture& face) const {
    face.width = kFaceWidth;
    face.height = kFaceHeight;
    // assign replaces the old contents whatever their size, so a picture can be reused between
    // paints and keeps nothing of the last one.
    face.pixels.assign(static_cast<std::size_t>(kFaceWidth * kFaceHeight),
                       OpaquePixel(kFaceBackground));
    for (const ControlSpec& c : FormLayout()) {
        const auto id = static_cast<std::size_t>(c.id);
        switch (c.kind) {
            case ControlKind::Picture: {
                const Face::Picture& p = controls.PictureOf(static_cast<PictureId>(c.id));
                // Two separate conditions: hidden is fixed by the table, shown is the face's
                // present state.
                if (!c.hidden && p.shown && !p.picture.Empty()) {
                    p.picture.DrawOnto(face, c.left, c.top, c.width, c.height);
                }
                break;
            }
            case ControlKind::Shape: {
                const PixelRect& area = controls.BarOf(static_cast<ShapeId>(c.id)).area;
                // The bar is clipped to the face on all four sides, with right and bottom
                // exclusive. An area from -3 to 5 fills columns 0 to 4, and an empty area fills
                // none.
                for (int y = std::max(0, area.top); y < std::min(kFaceHeight, area.bottom); ++y) {
                    for (int x = std::max(0, area.left); x < std::min(kFaceWidth, area.right);
                         ++x) {
                        face.pixels[static_cast<std::size_t>(y * kFaceWidth + x)] =
                            OpaquePixel(c.colour);
                    }
                }
                break;
            }
            case ControlKind::Label:
                PaintLabel(c, controls.CaptionOf(static_cast<LabelId>(c.id)), fonts_[id], face);
                break;
            case ControlKind::List:
                break;
        }
    }
    if (controls.LockMarkShown()) {
        LockMarkPicture().DrawOnto(face, kLockMarkArea.left, kLockMarkArea.top,
                                   kLockMarkArea.Width(), kLockMarkArea.Height());
    }
}

// GDI draws the text white on black; its brightness is the text's cover over the face.
void FacePainter::PaintLabel(const ControlSpec& c, const std::string& caption, HFONT font,
                             PixelPicture& face) const {
    BITMAPINFO info{};
    info.bmiHeader = TopDownBitmapHeader(c.width, c.height);
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    // The new section's pixels start at zero, which is the black ground the white text needs.
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(255, 255, 255));
    RECT box{0, 0, c.width, c.height};
    const std::u16string text = Windows1252ToUtf16(caption);
    // wchar_t is 16 bits on Windows, so the UTF-16 units are copied one for one.
    const std::wstring wide(text.begin(), text.end());
    ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::GdiFlush();
    // GDI may batch its drawing, so the bits are read only after the flush above.
    const auto* cover = static_cast<const std::uint32_t*>(bits);
    const std::uint32_t channels[3] = {c.colour.blue, c.colour.green, c.colour.red};
    // Only the right and bottom edges are clipped here, so a label's left and top must not be
    // negative.
    for (int y = 0; y < c.height && c.top + y < kFaceHeight; ++y) {
        for (int x = 0; x < c.width && c.left + x < kFaceWidth; ++x) {
            // The green byte stands for all three, which are equal because the font asks for plain
            // antialiasing and the text is white on black.
            const std::uint32_t a = (cover[y * c.width + x] >> 8) & 0xff;
            if (a == 0) {
                continue;
            }
            std::uint32_t& dest =
                face.pixels[static_cast<std::size_t>((c.top + y) * kFaceWidth + c.left + x)];
            std::uint32_t result = 0xff000000u;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t d = (dest >> (8 * k)) & 0xff;
                // Adding 127 rounds to the nearest value: text 255 over 100 at cover 1 gives 25782
                // / 255 = 101, where plain division would give 100. Full cover gives exactly the
                // text's colour.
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
