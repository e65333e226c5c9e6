/*
 * Cuts the body at each '&' and then at the first '=', and gives a form only if every pair passes;
 * an empty body gives a form without fields.
 */
#include "remote/RemoteForm.h"

#include <algorithm>

#include "text/PercentText.h"

namespace brine {

std::optional<RemoteForm> RemoteForm::Read(std::string_view body) {
    if (body.size() > kLongestBody) {
        return std::nullopt;
    }
    RemoteForm form;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        // Skips the '&' too: "a=1&b=2" leaves "b=2" and a trailing '&' leaves nothing, while
        // "a=1&&b=2" meets an empty pair and is refused.
        body.remove_prefix(end == body.size() ? end : end + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return std::nullopt;
        }
        const std::string_view name = pair.substr(0, equals);
        if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            return std::nullopt;
        }
        std::optional<std::string> value = FromPercentText(pair.substr(equals + 1), true);
        // The count is tested before the insert, so a ninth field is refused.
        if (!value || form.fields_.size() == kMostFields ||
            !form.fields_.emplace(std::string(name), std::move(*value)).second) {
            return std::nullopt;
        }
    }
    return form;
}

std::string RemoteForm::Field(std::string_view name) const {
    const auto found = fields_.find(std::string(name));
    return found == fields_.end() ? std::string() : found->second;
}

}  // namespace brine
