// What the command route hands the window: a whole request (or a refused one), on the route's
// thread; `reply` takes the answer from any thread, once.
#pragma once

#include <functional>
#include <string>

#include "command/CommandRequest.h"

namespace brine {

using RouteHandler =
    std::function<void(const CommandRequest& request, std::function<void(std::string)> reply)>;

}  // namespace brine
