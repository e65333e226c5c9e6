// The overlay page the feed serves at /: one self-contained page for a stream (a browser source)
// that shows both ships' vessels, figures and gauges on a transparent background, drawn from
// the state's gauge plan with the window's own art, and kept up to date by the push stream.
// Its address's query chooses its size and parts: ?zoom=1 to 4 (2 unless said),
// &parts=gauges,figures,names (all unless said).
#pragma once

#include <string>

#include "face/Face.h"
#include "feed/FeedSecret.h"

namespace brine {

// The page, with the art of the boards, blocks and rows taken from the face's pictures.
std::string FeedPageHtml(const Face& face);
// Its Content-Security-Policy: nothing but its own script and style (by their hashes) and the
// feed of its own origin.
std::string FeedPagePolicy(const Crypto& crypto, const std::string& page);

}  // namespace brine
