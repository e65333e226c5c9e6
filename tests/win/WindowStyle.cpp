// Prints the extended style of the Brinecount window, as eight hexadecimal digits, for the
// tests of what Wine cannot show: a window transparent to the mouse is layered and transparent
// (WS_EX_LAYERED | WS_EX_TRANSPARENT).
//   usage: window-style.exe
#include <windows.h>

#include <cstdio>

int main() {
    HWND window = ::FindWindowW(L"Brinecount", nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "no Brinecount window\n");
        return 1;
    }
    std::printf("%08lx\n", static_cast<unsigned long>(::GetWindowLongPtrW(window, GWL_EXSTYLE)));
    return 0;
}
