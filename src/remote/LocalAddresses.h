// The computer's own addresses, as the system lists them on its interfaces that are up, each in
// its canonical text; the phone remote chooses among the private ones.
#pragma once

#include <string>
#include <vector>

namespace brine {

std::vector<std::string> LocalAddresses();

}  // namespace brine
