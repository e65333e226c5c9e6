/*
 * Draws centred captions into a picture and measures wrapped text, both through one memory device
 * context. Fonts and drawing sheets are caches, filled on first use and freed only by the
 * destructor. Since the context and the sheets are shared between calls without a lock, calls must
 * not overlap.
 */
#include "win/GdiTextPainter.h"

#include <algorithm>
#include <cstring>

#include "text/WideText.h"
#include "text/Windows1252.h"
#include "win/DibHeader.h"
#include "win/FormFont.h"

namespace brine {

GdiTextPainter::GdiTextPainter() : dc_(::CreateCompatibleDC(nullptr)) {
    ::SetBkMode(dc_, TRANSPARENT);
    ::SetTextColor(dc_, RGB(255, 255, 255));
}

GdiTextPainter::~GdiTextPainter() {
    // GDI does not delete a bitmap or font that is still selected, which is why the drawing
    // methods put the old objects back before they return.
    for (auto& [size, sheet] : sheets_) {
        ::DeleteObject(sheet.bitmap);
    }
    for (auto& [height, font] : fonts_) {
        ::DeleteObject(font);
    }
    ::DeleteDC(dc_);
}

HFONT GdiTextPainter::Font(int pixelHeight) {
    // The lookup inserts a null entry for a new height, so null means not made yet, and a failed
    // creation is tried again next time.
    HFONT& font = fonts_[pixelHeight];
    if (font == nullptr) {
        font = MakeFormFont(pixelHeight);
    }
    return font;
}

GdiTextPainter::Sheet& GdiTextPainter::SheetOf(int width, int height) {
    // References into a std::map survive later insertions, so the sheet stays valid while others
    // are added.
    Sheet& sheet = sheets_[{width, height}];
    if (sheet.bitmap == nullptr) {
        BITMAPINFO info{};
        info.bmiHeader = TopDownBitmapHeader(width, height);
        void* bits = nullptr;
        sheet.bitmap = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        sheet.bits = static_cast<std::uint32_t*>(bits);
    }
    return sheet;
}

// GDI draws the text white on black; its brightness is the text's cover over the face.
void GdiTextPainter::DrawCentred(PixelPicture& target, PixelRect box, std::string_view caption,
                                 int pixelHeight, Colour colour) {
    const int width = box.Width();
    const int height = box.Height();
    Sheet& sheet = SheetOf(width, height);
    // No bitmap could be made, as for a box without area. Nothing is selected yet, so there is
    // nothing to put back.
    if (sheet.bits == nullptr) {
        return;
    }
    // The sheet still holds the last caption drawn at this size, which would show through under
    // the new one.
    std::memset(sheet.bits, 0, static_cast<std::size_t>(width * height) * 4);
    const HGDIOBJ oldBitmap = ::SelectObject(dc_, sheet.bitmap);
    const HGDIOBJ oldFont = ::SelectObject(dc_, Font(pixelHeight));
    RECT area{0, 0, width, height};
    const std::u16string text = Windows1252ToUtf16(std::string(caption));
    const std::wstring wide(text.begin(), text.end());
    ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &area,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::GdiFlush();
    const std::uint32_t channels[3] = {colour.blue, colour.green, colour.red};
    // Clipping covers the target's right and bottom only; box.left and box.top must not be
    // negative.
    for (int y = 0; y < height && box.top + y < target.height; ++y) {
        for (int x = 0; x < width && box.left + x < target.width; ++x) {
            const std::uint32_t a = (sheet.bits[y * width + x] >> 8) & 0xff;
            if (a == 0) {
                continue;
            }
            std::uint32_t& dest =
                target
                    .pixels[static_cast<std::size_t>((box.top + y) * target.width + box.left + x)];
            std::uint32_t result = 0xff000000u;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t d = (dest >> (8 * k)) & 0xff;
                // A rounded mix by cover: black text over 255 at cover 64 leaves (255 * 191 + 127)
                // / 255 = 191.
                result |= ((channels[k] * a + d * (255 - a) + 127) / 255) << (8 * k);
            }
            dest = result;
        }
    }
    ::SelectObject(dc_, oldFont);
    ::SelectObject(dc_, oldBitmap);
}

TextSize GdiTextPainter::Measure(std::string_view text, int pixelHeight, int wrapWidth) {
    const HGDIOBJ oldFont = ::SelectObject(dc_, Font(pixelHeight));
    const std::wstring wide = WideMessage(text);
    // DT_CALCRECT draws nothing and only adjusts this rectangle: the bottom grows with the lines,
    // and the right edge shrinks to the text or widens for a word longer than wrapWidth.
    RECT area{0, 0, wrapWidth, 0};
    ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &area,
                DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(dc_, oldFont);
    return {area.right - area.left, area.bottom - area.top};
}

}  // namespace brine
