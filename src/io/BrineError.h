// The one error type of the tool: its text is what the error box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace brine {

class BrineError : public std::runtime_error {
  public:
    explicit BrineError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace brine
