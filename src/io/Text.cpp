/*
 * Compares, finds and replaces text byte by byte; only a to z fold, so bytes past ASCII must match
 * exactly.
 */
#include "io/Text.h"

namespace brine {

namespace {

char FoldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

int FindIgnoringCase(int count, const std::function<std::string(int)>& entry,
                     std::string_view text) {
    for (int i = 0; i < count; ++i) {
        if (SameText(entry(i), text)) {
            return i;
        }
    }
    // No entry matched; of several matches the first wins.
    return -1;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at `start` again and again, and the loop would not end.
    if (from.empty()) {
        return text;
    }
    // Replacements are not scanned again: "aaa" with "aa" replaced by "b" gives "ba".
    std::string result;
    std::size_t start = 0;
    for (std::size_t hit = text.find(from); hit != std::string::npos;
         hit = text.find(from, start)) {
        result.append(text, start, hit - start);
        result.append(to);
        start = hit + from.size();
    }
    result.append(text, start);
    return result;
}

}  // namespace brine
