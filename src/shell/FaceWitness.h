// For the window tests: after every handler, the whole face as text (DumpFace) to the file
// BRINECOUNT_FACE_DUMP names, and the face's picture as the window shows it (a binary PPM at the
// window's zoom) to the file BRINECOUNT_FACE_PICTURE names. Neither is written unless named.
#pragma once

#include <string>

#include "face/Face.h"
#include "face/FaceCanvas.h"
#include "io/FileStore.h"

namespace brine {

class FaceWitness {
  public:
    FaceWitness(const Face& face, FaceCanvas& canvas, FileStore& store);
    // Writes what changed since the last time.
    void Follow();

  private:
    const Face& face_;
    FaceCanvas& canvas_;
    FileStore& store_;
    std::string dumpPath_;
    std::string picturePath_;
    std::string dumped_;
    std::string pictured_;

    void Write(const std::string& path, std::string bytes, std::string& written);
};

// The picture as a binary PPM: its colours, opaque.
std::string PpmOf(const PixelPicture& picture);

}  // namespace brine
