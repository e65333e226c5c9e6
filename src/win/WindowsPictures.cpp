/*
 * Finds a picture's bytes among the program's resources, or takes them from the caller, and hands
 * both to the same decoder.
 */
#include "win/WindowsPictures.h"

#include <windows.h>

#include "text/Windows1252.h"
#include "win/PictureDecoder.h"

namespace brine {

std::optional<PixelPicture> WindowsPictures::BuiltIn(std::string_view name) const {
    const std::u16string wide = Windows1252ToUtf16(name);
    const std::wstring resource(wide.begin(), wide.end());
    // A null module means the running program's own file.
    HRSRC found = ::FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return std::nullopt;
    }
    // The decoder reads the resource in place; it stays mapped while the program runs and needs no
    // unlocking.
    return PictureDecoder::Decode(
        std::string_view(static_cast<const char*>(bytes), ::SizeofResource(nullptr, found)));
}

std::optional<PixelPicture> WindowsPictures::Decode(std::string_view bytes) const {
    return PictureDecoder::Decode(bytes);
}

}  // namespace brine
