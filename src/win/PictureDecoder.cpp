/*
 * Decodes the bytes of an image file into rows of 32-bit pixels through GDI+. The constructor
 * starts the library and the destructor shuts it down, so the static Decode may be called only
 * while an instance lives.
 */
#include "win/PictureDecoder.h"

#include <objidl.h>
#include <shlwapi.h>
#include <windows.h>

#include <algorithm>
#include <memory>

// GDI+'s headers use min and max unqualified, which NOMINMAX takes away.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "face/PictureSource.h"

namespace brine {

PictureDecoder::PictureDecoder() {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // Kept as a plain integer type, so the header needs no Windows include; the shutdown needs
    // this same token.
    token_ = token;
}

PictureDecoder::~PictureDecoder() {
    Gdiplus::GdiplusShutdown(static_cast<ULONG_PTR>(token_));
}

std::optional<PixelPicture> PictureDecoder::Decode(std::string_view bytes) {
    IStream* stream = ::SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()),
                                          static_cast<UINT>(bytes.size()));
    if (stream == nullptr) {
        return std::nullopt;
    }
    std::optional<PixelPicture> picture;
    {
        // The bitmap reads from the stream, so this inner block destroys it before the stream is
        // released.
        Gdiplus::Bitmap bitmap(stream);
        const int width = static_cast<int>(bitmap.GetWidth());
        const int height = static_cast<int>(bitmap.GetHeight());
        Gdiplus::BitmapData data{};
        Gdiplus::Rect whole(0, 0, width, height);
        // The size is judged before the pixels are locked or any buffer is allocated, so a refused
        // picture costs neither. The format asked for has its colours already multiplied by alpha,
        // whatever the file holds.
        if (bitmap.GetLastStatus() == Gdiplus::Ok && PictureSizeTaken(width, height) &&
            bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) ==
                Gdiplus::Ok) {
            PixelPicture decoded{width, height,
                                 std::vector<std::uint32_t>(static_cast<std::size_t>(width) *
                                                            static_cast<std::size_t>(height))};
            for (int y = 0; y < height; ++y) {
                // Rows are found by Stride, the byte distance between them, which can exceed width
                // * 4 or be negative. The copy is packed: at width 10, row 2 starts at pixel 20.
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const BYTE*>(data.Scan0) +
                    static_cast<std::ptrdiff_t>(y) * data.Stride);
                std::copy(row, row + width,
                          decoded.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
            }
            bitmap.UnlockBits(&data);
            picture = std::move(decoded);
        }
    }
    stream->Release();
    // Still empty if the bytes were not decoded, the size was refused or the lock failed.
    return picture;
}

}  // namespace brine
