// A text's bytes as the window shows them (Windows-1252 characters), and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace brine {

QString ShownText(const std::string& bytes);

// A message or a title as every window shows it (MessageToUtf16).
QString MessageText(std::string_view text);

}  // namespace brine
