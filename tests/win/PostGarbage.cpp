// Posts each private message of the Brinecount window, WM_APP to WM_APP + 15, with parameters
// that are no addresses of its own (as any program on the desktop may), and sends them too.
// Prints how many were posted; the test then checks the window lives and recorded nothing.
//   usage: post-garbage.exe
#include <windows.h>

#include <cstdint>
#include <cstdio>

int main() {
    HWND window = ::FindWindowW(L"Brinecount", nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "no Brinecount window\n");
        return 1;
    }
    const std::uintptr_t garbage[] = {0,
                                      1,
                                      0x10,
                                      0xDEADBEEF,
                                      0x7FFE0000,
                                      static_cast<std::uintptr_t>(-1),
                                      static_cast<std::uintptr_t>(0x0000123456789ABCull)};
    int posted = 0;
    for (UINT message = WM_APP; message < WM_APP + 16; ++message) {
        for (const std::uintptr_t w : garbage) {
            for (const std::uintptr_t l : garbage) {
                posted += ::PostMessageW(window, message, static_cast<WPARAM>(w),
                                         static_cast<LPARAM>(l)) != 0;
            }
        }
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(window, message, 0xDEADBEEF, static_cast<LPARAM>(-1),
                              SMTO_ABORTIFHUNG, 2000, &result);
    }
    std::printf("%d\n", posted);
    return 0;
}
