// The text of a quotient with one decimal, as the readouts and the score report show it.
#pragma once

#include <string>

#include "model/Extended.h"

namespace brine {

// The integer part of q cut, ".", and the first decimal cut: 2.99 gives "2.9", 4 gives "4.0".
// A negative q is written as "-" and the text of its magnitude.
std::string TenthsText(Extended q);

}  // namespace brine
