// Prints the size of the Brinecount passing note that shows now, as "WIDTH HEIGHT"; nothing
// when none shows.
//   usage: note-size.exe
#include <windows.h>

#include <cstdio>

int main() {
    HWND note = ::FindWindowW(L"BrinecountPassingNote", nullptr);
    if (note == nullptr || !::IsWindowVisible(note)) {
        return 1;
    }
    RECT area{};
    ::GetWindowRect(note, &area);
    std::printf("%ld %ld\n", area.right - area.left, area.bottom - area.top);
    return 0;
}
