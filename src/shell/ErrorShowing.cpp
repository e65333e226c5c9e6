/*
 * Words error texts for the box and holds back a poll error that repeats the last one.
 */
#include "shell/ErrorShowing.h"

namespace brine {

std::string ErrorShowing::BoxText(const std::string& errorText) {
    return errorText.ends_with('.') ? errorText : errorText + ".";
}

std::optional<std::string> ErrorShowing::Poll(const std::function<void()>& poll) {
    try {
        poll();
    } catch (const std::exception& error) {
        // Compared by text: failures A, A, B, A show A, B and A.
        if (error.what() == lastPollError_) {
            return std::nullopt;
        }
        lastPollError_ = error.what();
        return lastPollError_;
    }
    lastPollError_.clear();
    return std::nullopt;
}

}  // namespace brine
