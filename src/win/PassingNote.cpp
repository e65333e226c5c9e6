#include "win/PassingNote.h"

namespace brine {

namespace {

constexpr wchar_t kClassName[] = L"BrinecountPassingNote";
constexpr UINT_PTR kGoneTimer = 1;

LRESULT CALLBACK NoteProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = ::BeginPaint(window, &paint);
            RECT area{};
            ::GetClientRect(window, &area);
            ::FillRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
            ::FrameRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
            ::InflateRect(&area, -6, -4);
            wchar_t text[512] = {};
            ::GetWindowTextW(window, text, 512);
            ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
            ::SetBkMode(dc, TRANSPARENT);
            ::DrawTextW(dc, text, -1, &area, DT_WORDBREAK | DT_NOPREFIX);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_TIMER:
            if (w == kGoneTimer) {
                ::DestroyWindow(window);
            }
            return 0;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        default:
            return ::DefWindowProcW(window, message, w, l);
    }
}

}  // namespace

void ShowPassingNoteAt(const std::wstring& text, POINT topLeft, std::chrono::milliseconds shown) {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &NoteProcedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        windowClass.lpszClassName = kClassName;
        return ::RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) {
        return;
    }
    HWND note = ::CreateWindowExW(
        WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT,
        kClassName, text.c_str(), WS_POPUP, topLeft.x, topLeft.y, kPassingNoteWidth,
        kPassingNoteHeight, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (note == nullptr) {
        return;
    }
    ::SetLayeredWindowAttributes(note, 0, 235, LWA_ALPHA);
    ::SetTimer(note, kGoneTimer, static_cast<UINT>(shown.count()), nullptr);
    ::ShowWindow(note, SW_SHOWNOACTIVATE);
}

}  // namespace brine
