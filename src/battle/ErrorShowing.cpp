/*
 * Readies error texts for showing: adds a missing full stop, and holds back a poll error equal to
 * the last one kept.
 */
#include "battle/ErrorShowing.h"

namespace brine {

std::string ErrorShowing::BoxText(const std::string& errorText) {
    return errorText.ends_with('.') ? errorText : errorText + ".";
}

std::optional<std::string> ErrorShowing::PollFailed(const std::string& errorText) {
    if (errorText == lastPollError_) {
        return std::nullopt;
    }
    lastPollError_ = errorText;
    return errorText;
}

}  // namespace brine
