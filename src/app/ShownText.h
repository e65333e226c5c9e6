// A text's bytes as the window shows them (Windows-1252 characters), and back.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace brine {

QString ShownText(const std::string& bytes);

// None when the text holds a character with no byte.
std::optional<std::string> BytesOfShown(const QString& shown);

}  // namespace brine
