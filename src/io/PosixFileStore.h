// The real file system: reads with read(2), saves through a temporary file and rename(2).
#pragma once

#include "io/FileStore.h"

namespace brine {

class PosixFileStore : public FileStore {
  public:
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    void Replace(const std::string& path, std::string_view bytes) override;
};

}  // namespace brine
