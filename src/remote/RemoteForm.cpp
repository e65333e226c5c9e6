#include "remote/RemoteForm.h"

#include <algorithm>

namespace brine {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<RemoteForm> RemoteForm::Read(std::string_view body) {
    if (body.size() > kLongestBody) {
        return std::nullopt;
    }
    RemoteForm form;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        body.remove_prefix(end == body.size() ? end : end + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return std::nullopt;
        }
        const std::string_view name = pair.substr(0, equals);
        if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            return std::nullopt;
        }
        std::optional<std::string> value = Decoded(pair.substr(equals + 1));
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
