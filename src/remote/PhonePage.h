// The page a paired phone shows: both ships as the overlay page draws them, and a large button
// for each action a phone may tap, the own ship's on the left and the enemy's on the right, in
// the order they stand on the window. It pairs from the ticket in its address's fragment, keeps
// its phone id and key in the browser's storage, proves each request and checks each message of
// the push stream, says at once when the connection is lost and opens it again by itself, and
// shows a refused tap with the tally's reason.
#pragma once

#include <string>

#include "face/Face.h"

namespace brine {

std::string PhonePageHtml(const Face& face);

}  // namespace brine
