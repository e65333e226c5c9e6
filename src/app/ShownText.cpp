/*
 * Turns byte strings into QStrings by way of UTF-16, passing the length so that fromUtf16 does not
 * look for a terminator.
 */
#include "app/ShownText.h"

#include "text/Windows1252.h"

namespace brine {

QString ShownText(const std::string& bytes) {
    const std::u16string text = Windows1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString MessageText(std::string_view text) {
    const std::u16string shown = MessageToUtf16(text);
    return QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace brine
