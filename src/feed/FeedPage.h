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
// The drawing of both ships that the page and the phone's page share, for `zoom` (1 to 4),
// `parts` (a list of "names", "figures", "gauges") and `root` (the element to draw in) as the
// page declares them first: its show(state) draws a state of the feed.
std::string FeedDrawingScript(const Face& face);
// Its Content-Security-Policy: nothing but its own script and style (by their hashes) and the
// feed of its own origin.
std::string FeedPagePolicy(const Crypto& crypto, const std::string& page);

}  // namespace brine
