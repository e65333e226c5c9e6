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

std::optional<std::string> BytesOfShown(const QString& shown) {
    return Utf16ToWindows1252(std::u16string_view(reinterpret_cast<const char16_t*>(shown.utf16()),
                                                  static_cast<std::size_t>(shown.size())));
}

}  // namespace brine
