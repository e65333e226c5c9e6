/*
 * Writes times, durations and damages as text, and makes foreign text fit for HTML or a terminal.
 * The date and duration writers split a millisecond count into parts and append each through one
 * zero-padding helper, which does not depend on the locale. The two escaping functions walk their
 * input once from front to back and copy whatever needs no escape, so ordinary names come out
 * unchanged.
 */
#include "history/HistoryText.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "model/TenthsText.h"
#include "text/HexText.h"

namespace brine {

namespace {

// Both calls fill a struct of the caller's own, not the C library's shared one, but they take
// their arguments in opposite order.
std::tm LocalParts(std::int64_t utcMs) {
    const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm parts{};
#ifdef _WIN32
    ::localtime_s(&parts, &seconds);
#else
    ::localtime_r(&seconds, &parts);
#endif
    return parts;
}

// `value` in decimal, at least `width` characters, zeros put in front, as printf's "%0*lld"
// writes it: a history page writes three times a battle, and printf costs more than the rest.
void Put(std::string& out, long long value, int width) {
    char digits[24];
    int count = 0;
    // Negating as unsigned also works for the smallest long long, whose positive value does not
    // fit the signed type.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // The sign uses up one place of the width, as in printf: -5 at width 4 gives "-005".
    if (value < 0) {
        out += '-';
        --width;
    }
    // A number longer than the width is written in full; without the max, a negative difference
    // would become a huge count.
    out.append(static_cast<std::size_t>(std::max(0, width - count)), '0');
    while (count > 0) {
        out += digits[--count];
    }
}

}  // namespace

std::string LocalDateText(std::int64_t utcMs) {
    const std::tm t = LocalParts(utcMs);
    std::string text;
    Put(text, t.tm_year + 1900LL, 4);
    text += '-';
    Put(text, t.tm_mon + 1, 2);
    text += '-';
    Put(text, t.tm_mday, 2);
    text += ' ';
    Put(text, t.tm_hour, 2);
    text += ':';
    Put(text, t.tm_min, 2);
    return text;
}

// From the calendar's own arithmetic, not the C library's: Windows' gmtime knows no time before
// 1970.
std::string UtcText(std::int64_t utcMs) {
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(utcMs)};
    // Floor goes to the earlier midnight before 1970 too, so the time of day is never negative: -1
    // ms gives 1969-12-31 and 23:59:59.999.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{moment - day};
    std::string text;
    Put(text, static_cast<int>(date.year()), 4);
    text += '-';
    Put(text, static_cast<unsigned>(date.month()), 2);
    text += '-';
    Put(text, static_cast<unsigned>(date.day()), 2);
    text += 'T';
    Put(text, time.hours().count(), 2);
    text += ':';
    Put(text, time.minutes().count(), 2);
    text += ':';
    Put(text, time.seconds().count(), 2);
    text += '.';
    Put(text, time.subseconds().count(), 3);
    text += 'Z';
    return text;
}

std::string DurationText(std::int64_t ms) {
    // Negative spans count as zero and part seconds are cut: 3723999 ms is 3723 s, so 1 hour, 62 %
    // 60 = 2 minutes and 3 seconds, "1:02:03".
    const long long seconds = std::max<std::int64_t>(0, ms) / 1000;
    std::string text;
    if (seconds >= 3600) {
        Put(text, seconds / 3600, 1);
        text += ':';
        Put(text, seconds / 60 % 60, 2);
    } else {
        Put(text, seconds / 60, 1);
    }
    text += ':';
    Put(text, seconds % 60, 2);
    return text;
}

std::string PercentText(Extended percent) {
    return TenthsText(percent);
}

std::string DamageText(const RecordedShip& ship) {
    return TenthsText(ship.Balls()) + " balls, " + PercentText(ship.Percent()) + " %";
}

// Each input character is looked at once, so the & of an entity just written is not escaped again:
// "<&" becomes "&lt;&amp;".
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

std::string TerminalText(std::string_view utf8) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = byte(i);
        // The length of the sequence starting here, 0 for a byte that starts none.
        const std::size_t length = c < 0x80                 ? 1
                                   : c >= 0xC2 && c <= 0xDF ? 2
                                   : c >= 0xE0 && c <= 0xEF ? 3
                                   : c >= 0xF0 && c <= 0xF4 ? 4
                                                            : 0;
        // The length check comes first, so the reads of later bytes stay inside the text even when
        // a sequence is cut off at its end.
        bool whole = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (byte(i + k) & 0xC0) == 0x80;
        }
        // No overlong form, no surrogate, nothing past U+10FFFF: each could hide a control.
        if (whole && length >= 3) {
            // The second byte alone settles these cases: E0 80 9B would decode to U+001B, the
            // escape character, and is refused because 80 is below A0.
            const unsigned char next = byte(i + 1);
            whole = !(c == 0xE0 && next < 0xA0) && !(c == 0xED && next >= 0xA0) &&
                    !(c == 0xF0 && next < 0x90) && !(c == 0xF4 && next >= 0x90);
        }
        // Only one byte is taken here, so the next is judged afresh: E2 41 gives "\xe2" and then a
        // plain "A".
        if (!whole || c < 0x20 || c == 0x7F) {
            out += "\\x" + HexText(utf8.substr(i, 1));
            ++i;
            continue;
        }
        // C1 controls, and the marks that turn the direction of what follows (U+202A to U+202E,
        // U+2066 to U+2069), which would make a name read as another.
        const bool c1 = length == 2 && c == 0xC2 && byte(i + 1) <= 0x9F;
        const bool turns = length == 3 && c == 0xE2 &&
                           ((byte(i + 1) == 0x80 && byte(i + 2) >= 0xAA && byte(i + 2) <= 0xAE) ||
                            (byte(i + 1) == 0x81 && byte(i + 2) >= 0xA6 && byte(i + 2) <= 0xA9));
        if (c1) {
            // After a C2 lead the second byte equals the code point: C2 9B is U+009B, so its hex
            // digits serve as they are.
            out += "\\u00" + HexText(utf8.substr(i + 1, 1));
        } else if (turns) {
            // Joins the payload bits: E2 80 AE gives 2000 + 0 + 2E = 202E in hex, then split into
            // the bytes 20 and 2E for HexText.
            const unsigned point =
                ((c & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            out += "\\u" + HexText(std::string{static_cast<char>(point >> 8),
                                               static_cast<char>(point & 0xFF)});
        } else {
            out.append(utf8.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace brine
