// What each of the ten options of the data file does, as a menu names it.
#pragma once

#include <string_view>

namespace brine {

// k from 1 to 10.
std::string_view OptionName(int k);

}  // namespace brine
