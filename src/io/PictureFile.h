// A picture file, as every window reads it: through the file store, so a pipe, a device or a
// huge file is refused before any decoding, with the errors in the tool's words.
#pragma once

#include <string>

#include "io/FileStore.h"

namespace brine {

// The file's bytes; a BrineError "Cannot open file P" (with the reason unless it is missing).
std::string ReadPictureFile(const FileStore& store, const std::string& path);

// The error for bytes that hold no picture the window can decode.
[[noreturn]] void PictureUnreadable(const std::string& path);

}  // namespace brine
