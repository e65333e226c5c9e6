#include "win/ScreenSheet.h"

#include <algorithm>

#include "win/DibHeader.h"

namespace brine {

ScreenSheet::~ScreenSheet() {
    Free();
}

void ScreenSheet::Free() {
    if (dc_ != nullptr) {
        ::SelectObject(dc_, previous_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    dc_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

void ScreenSheet::Make(int width, int height) {
    Free();
    BITMAPINFO info{};
    info.bmiHeader = TopDownBitmapHeader(width, height);
    void* bits = nullptr;
    dc_ = ::CreateCompatibleDC(nullptr);
    bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr) {
        ::DeleteDC(dc_);
        dc_ = nullptr;
        return;
    }
    previous_ = ::SelectObject(dc_, bitmap_);
    bits_ = static_cast<std::uint32_t*>(bits);
    width_ = width;
    height_ = height;
}

void ScreenSheet::Copy(const PixelPicture& picture, const RECT& part) {
    if (picture.width != width_ || picture.height != height_) {
        Make(picture.width, picture.height);
    }
    if (bits_ == nullptr) {
        return;
    }
    ::GdiFlush();  // GDI is done with the sheet before its bits change
    for (LONG y = part.top; y < part.bottom; ++y) {
        const std::uint32_t* from = picture.pixels.data() + y * picture.width + part.left;
        std::copy(from, from + (part.right - part.left), bits_ + y * width_ + part.left);
    }
}

void ScreenSheet::Show(HDC target, const RECT& part) const {
    if (dc_ != nullptr) {
        ::BitBlt(target, part.left, part.top, part.right - part.left, part.bottom - part.top, dc_,
                 part.left, part.top, SRCCOPY);
    }
}

}  // namespace brine
