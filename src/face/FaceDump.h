// The whole face as text, a control a line: what each picture control shows (its picture's
// origin, size and a fingerprint of its pixels) and whether it shows, each caption, each bar
// and each list. Two windows that drew the same face give the same text.
#pragma once

#include <string>

#include "face/Face.h"

namespace brine {

std::string DumpFace(const Face& face);

}  // namespace brine
