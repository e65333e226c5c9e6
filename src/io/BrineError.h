// The tool's errors: the text is what the error box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace brine {

class BrineError : public std::runtime_error {
  public:
    explicit BrineError(const std::string& text) : std::runtime_error(text) {}
};

// The data file could not be made at the start: the working folder takes no new file.
class UnwritableFolderError : public BrineError {
  public:
    using BrineError::BrineError;
};

}  // namespace brine
