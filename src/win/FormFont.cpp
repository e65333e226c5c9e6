/*
 * Makes the font in which the form's text is drawn and measured.
 */
#include "win/FormFont.h"

namespace brine {

HFONT MakeFormFont(int pixelHeight) {
    // The minus sign makes this the characters' height, without internal leading.
    return ::CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                         DEFAULT_PITCH, L"Arial");
}

}  // namespace brine
