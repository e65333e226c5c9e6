// The form's font on Windows (Arial) at a pixel height; the caller deletes it.
#pragma once

#include <windows.h>

namespace brine {

HFONT MakeFormFont(int pixelHeight);

}  // namespace brine
