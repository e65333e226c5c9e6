// The header of a 32-bit picture with its top row first, as the face's pixels are held.
#pragma once

#include <windows.h>

namespace brine {

inline BITMAPINFOHEADER TopDownBitmapHeader(int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

}  // namespace brine
