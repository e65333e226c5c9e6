// Where the window's paint takes the face's picture from: a picture of the system's (a DIB
// section) the size of the core's, into which only the parts asked for are copied, and from
// which they are copied to the window.
#pragma once

#include <windows.h>

#include "face/PixelPicture.h"

namespace brine {

class ScreenSheet {
  public:
    ScreenSheet() = default;
    ~ScreenSheet();
    ScreenSheet(const ScreenSheet&) = delete;
    ScreenSheet& operator=(const ScreenSheet&) = delete;

    // That part of the picture into the sheet (made anew when the picture's size changed).
    void Copy(const PixelPicture& picture, const RECT& part);
    // That part of the sheet onto the window's paint.
    void Show(HDC target, const RECT& part) const;

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;

    void Make(int width, int height);
    void Free();
};

}  // namespace brine
