/*
 * Reads a picture's bytes through the file store and turns the store's errors, or bytes that
 * cannot be decoded, into a BrineError that names the path.
 */
#include "io/PictureFile.h"

#include "io/BrineError.h"

namespace brine {

std::string ReadPictureFile(const FileStore& store, const std::string& path) {
    try {
        return store.Read(path);
    } catch (const FileStoreError& error) {
        throw BrineError("Cannot open file " + path +
                         (error.Missing() ? "" : " (" + std::string(error.what()) + ")"));
    }
}

void PictureUnreadable(const std::string& path) {
    throw BrineError("Cannot read the picture in " + path);
}

}  // namespace brine
