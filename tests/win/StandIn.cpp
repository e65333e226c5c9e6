// A window of another program (the game, a browser) for the following tests: a plain window
// titled as asked, open until it is closed. Its kind is its program file's name, so copies of
// it under other names are other programs.
//   usage: stand-in.exe TITLE
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, w, l);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"StandIn";
    ::RegisterClassW(&windowClass);
    HWND window = ::CreateWindowW(L"StandIn", argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200,
                                  320, 160, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
