/*
 * Builds, recognises, removes and counts the fixed-width tokens of an event log.
 */
#include "model/EventLog.h"

#include "text/Text.h"

namespace brine {

namespace {

constexpr std::string_view kSerialDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::int32_t kLetterSerials = 26 * 36;

}  // namespace

std::string RamToken(std::int32_t serial) {
    std::string digits;
    if (serial >= 0 && serial <= 99) {
        digits = std::to_string(serial);
        if (digits.size() == 1) {
            digits.insert(digits.begin(), '0');
        }
    } else {
        // A negative serial gives ":RMA0:", as 100 does. So does 1036, since (1036 - 100) % 936 is
        // 0.
        const std::int32_t past = serial < 0 ? 0 : (serial - 100) % kLetterSerials;
        digits.push_back(kSerialDigits[static_cast<std::size_t>(10 + past / 36)]);
        digits.push_back(kSerialDigits[static_cast<std::size_t>(past % 36)]);
    }
    return std::string(kRamMark) + digits + ":";
}

bool IsRamToken(std::string_view token) {
    return token.substr(0, kRamMark.size()) == kRamMark;
}

bool RemoveEvery(std::string& log, std::string_view token) {
    if (log.find(token) == std::string::npos) {
        return false;
    }
    log = ReplaceAll(std::move(log), token, "");
    return true;
}

std::int32_t CountRamTokens(std::string_view log) {
    std::int32_t count = 0;
    // The p == 0 case admits an empty log, where substr(0) is still valid; later the bound keeps p
    // inside the log. With 7 characters, p = 6 is not looked at, as 7 < 7 is false.
    for (std::size_t p = 0; p == 0 || p + 1 < log.size(); p += kTokenLength) {
        if (log.substr(p, kRamMark.size()) == kRamMark) {
            ++count;
        }
    }
    return count;
}

}  // namespace brine
