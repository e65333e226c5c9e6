// The one way the tool tells whoever started it what it could not do.
#pragma once

#include <string>
#include <string_view>

namespace brine {

// "brinecount: " and each line of the text on standard error; on Windows also to the debugger's
// output, where a program started from a shortcut, with no console, is still heard.
void Warn(std::string_view text);

// Where the lines go, as each system has it.
void WriteWarning(const std::string& lines);

}  // namespace brine
