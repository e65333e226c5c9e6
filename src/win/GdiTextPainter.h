// The face's letters on Windows: GDI's own text drawing (Arial, antialiased) into the core's
// picture. Each size of box has one drawing sheet, made the first time and kept, so no bitmap
// is made per caption per paint.
#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "face/TextPainter.h"

namespace brine {

class GdiTextPainter : public TextPainter {
  public:
    GdiTextPainter();
    ~GdiTextPainter() override;
    GdiTextPainter(const GdiTextPainter&) = delete;
    GdiTextPainter& operator=(const GdiTextPainter&) = delete;

    void DrawCentred(PixelPicture& target, PixelRect box, std::string_view text, int pixelHeight,
                     Colour colour) override;
    TextSize Measure(std::string_view text, int pixelHeight, int wrapWidth) override;

  private:
    struct Sheet {
        HBITMAP bitmap = nullptr;
        std::uint32_t* bits = nullptr;
    };
    HDC dc_ = nullptr;
    std::map<std::pair<int, int>, Sheet> sheets_;  // by width and height
    std::map<int, HFONT> fonts_;                   // by pixel height

    HFONT Font(int pixelHeight);
    Sheet& SheetOf(int width, int height);
};

}  // namespace brine
