// The name under which the tool open in a working folder is found: one window per folder, and
// --send reaches it by the same name.
#pragma once

#include <string>
#include <string_view>

namespace brine {

// Sixteen hexadecimal digits, the same for the same folder path on every start.
std::string InstanceKey(std::string_view workDir);

}  // namespace brine
