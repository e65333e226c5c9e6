// Which errors the player sees, and in what words. Every window shows them the same way.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brine {

class ErrorShowing {
  public:
    // The error box's text: the error's text, ending in a full stop.
    static std::string BoxText(const std::string& errorText);

    // Runs a poll; what to show when it failed: none when the last poll failed for the same
    // reason, so a lasting fault brings one box, not one every second, until a poll succeeds
    // again.
    std::optional<std::string> Poll(const std::function<void()>& poll);

  private:
    std::string lastPollError_;
};

}  // namespace brine
