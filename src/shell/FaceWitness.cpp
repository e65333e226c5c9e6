/*
 * Writes the face's text dump and picture to the paths the environment named when the object was
 * made. Follow builds each output anew and hands it to Write, which skips bytes equal to those
 * last written there.
 */
#include "shell/FaceWitness.h"

#include <cstdlib>

#include "face/FaceDump.h"

namespace brine {

FaceWitness::FaceWitness(const Face& face, FaceCanvas& canvas, FileStore& store)
    : face_(face), canvas_(canvas), store_(store) {
    if (const char* path = std::getenv("BRINECOUNT_FACE_DUMP")) {
        dumpPath_ = path;
    }
    if (const char* path = std::getenv("BRINECOUNT_FACE_PICTURE")) {
        picturePath_ = path;
    }
}

void FaceWitness::Follow() {
    if (!dumpPath_.empty()) {
        Write(dumpPath_, DumpFace(face_), dumped_);
    }
    if (!picturePath_.empty()) {
        Write(picturePath_, PpmOf(canvas_.Picture()), pictured_);
    }
}

void FaceWitness::Write(const std::string& path, std::string bytes, std::string& written) {
    if (bytes == written) {
        return;
    }
    try {
        store_.Replace(path, bytes);
        // Remembered only after Replace succeeds, so after a failure the next Follow tries the
        // same bytes again.
        written = std::move(bytes);
    } catch (const std::exception&) {
        // a test's file: the tally goes on without it
    }
}

std::string PpmOf(const PixelPicture& picture) {
    std::string ppm =
        "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    ppm.reserve(ppm.size() + picture.pixels.size() * 3);
    for (const std::uint32_t pixel : picture.pixels) {
        // P6 wants red, green, blue, so the top byte is dropped: 0xff102030 gives 10 20 30.
        ppm += static_cast<char>((pixel >> 16) & 0xff);
        ppm += static_cast<char>((pixel >> 8) & 0xff);
        ppm += static_cast<char>(pixel & 0xff);
    }
    return ppm;
}

}  // namespace brine
