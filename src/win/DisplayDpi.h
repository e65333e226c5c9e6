// The dots per inch of the display a window is on, for a program that scales itself.
#pragma once

#include <windows.h>

namespace brine {

// Per window where the system tells it (Windows 10 1607 on), else the system's; 96 when
// neither says.
UINT DisplayDpi(HWND window);

}  // namespace brine
