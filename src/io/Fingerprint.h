// A short stable name for a run of bytes: sixteen hexadecimal digits of FNV-1a, the same on
// every start and every build (unlike std::hash).
#pragma once

#include <string>
#include <string_view>

namespace brine {

std::string Fingerprint(std::string_view bytes);

}  // namespace brine
