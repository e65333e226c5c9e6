#include "text/Text.h"

#include <array>

namespace brine {

namespace {

// Each Windows-1252 byte as its capital letter: a-z, à-þ (but ÷), š, œ, ž and ÿ; every
// other byte as it is (ß and µ have no capital in the code page).
constexpr std::array<unsigned char, 256> kCapitals = [] {
    std::array<unsigned char, 256> capitals{};
    for (int b = 0; b < 256; ++b) {
        capitals[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    }
    for (int b = 'a'; b <= 'z'; ++b) {
        capitals[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b - 0x20);
    }
    for (int b = 0xE0; b <= 0xFE; ++b) {
        if (b != 0xF7) {
            capitals[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b - 0x20);
        }
    }
    capitals[0x9A] = 0x8A;  // š Š
    capitals[0x9C] = 0x8C;  // œ Œ
    capitals[0x9E] = 0x8E;  // ž Ž
    capitals[0xFF] = 0x9F;  // ÿ Ÿ
    return capitals;
}();

unsigned char FoldCase(char c) {
    return kCapitals[static_cast<unsigned char>(c)];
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
    return -1;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return text;
    }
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
