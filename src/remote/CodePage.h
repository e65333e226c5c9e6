// The page that draws a pairing address's QR code in the computer's own browser, for a window
// that cannot draw one itself: served by the remote at /code, it draws the code of
// "ORIGIN/#t=TICKET" from the ticket in its own fragment, which the browser never sends, and
// shows the address under it. It holds no secret of its own.
#pragma once

#include <string>
#include <string_view>

namespace brine {

std::string CodePageHtml();
// The code page's address for a pairing address ("http://HOST/#t=TICKET"): the same with
// "/code" before the fragment; none for any other text.
std::string CodePageAddress(std::string_view pairing);

}  // namespace brine
