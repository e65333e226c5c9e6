#include "history/HistoryText.h"

#include <cstdio>
#include <ctime>

#include "model/TenthsText.h"

namespace brine {

namespace {

std::tm Broken(std::int64_t utcMs, bool local) {
    const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm parts{};
#ifdef _WIN32
    local ? ::localtime_s(&parts, &seconds) : ::gmtime_s(&parts, &seconds);
#else
    local ? ::localtime_r(&seconds, &parts) : ::gmtime_r(&seconds, &parts);
#endif
    return parts;
}

}  // namespace

std::string LocalDateText(std::int64_t utcMs) {
    const std::tm t = Broken(utcMs, true);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min);
    return text;
}

std::string UtcText(std::int64_t utcMs) {
    const std::tm t = Broken(utcMs, false);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                  static_cast<int>(((utcMs % 1000) + 1000) % 1000));
    return text;
}

std::string DurationText(std::int64_t ms) {
    const std::int64_t seconds = std::max<std::int64_t>(0, ms) / 1000;
    char text[32];
    if (seconds >= 3600) {
        std::snprintf(
            text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    }
    return text;
}

std::string PercentText(Extended percent) {
    return TenthsText(percent);
}

std::string DamageText(const RecordedShip& ship) {
    return TenthsText(ship.Balls()) + " balls, " + PercentText(ship.Percent()) + " %";
}

std::string HtmlText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace brine
