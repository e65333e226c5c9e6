/*
 * Shows a short text in a borderless window that destroys itself when its timer fires.
 * ShowPassingNoteAt returns at once and keeps no handle; from then on the window procedure paints
 * the note and ends it. The calling thread must therefore go on dispatching messages, or the note
 * is neither painted nor removed.
 */
#include "win/PassingNote.h"

#include "shell/PassingNotes.h"
#include "win/FormFont.h"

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
            ::InflateRect(&area, -kNoteMarginX, -kNoteMarginY);
            // One extra character leaves room for the terminator GetWindowTextW writes; the resize
            // then cuts the string to the length it returns.
            std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
            HFONT font = MakeFormFont(kNoteFontPixelHeight);
            // The old font is kept to be selected again below, since a font still in the context
            // cannot be deleted.
            const HGDIOBJ old = ::SelectObject(dc, font);
            ::SetBkMode(dc, TRANSPARENT);
            ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                        DT_WORDBREAK | DT_NOPREFIX);
            ::SelectObject(dc, old);
            ::DeleteObject(font);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_TIMER:
            // Destroying the window also ends its timer, so it needs no KillTimer.
            if (w == kGoneTimer) {
                ::DestroyWindow(window);
            }
            return 0;
        case WM_MOUSEACTIVATE:
            // Refuses activation by the mouse, so the keyboard focus stays where it was.
            return MA_NOACTIVATE;
        default:
            return ::DefWindowProcW(window, message, w, l);
    }
}

}  // namespace

void ShowPassingNoteAt(const std::wstring& text, POINT topLeft, SIZE size,
                       std::chrono::milliseconds shown) {
    // The class is registered once per process, at the first note. The result is remembered, so
    // after a failure later calls show nothing.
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
    // The text travels as the window's title, from which WM_PAINT reads it back, so the caller's
    // string need not outlive this call. A layered window stays unseen until its attributes are
    // set, here to an opacity of 235 out of 255.
    HWND note = ::CreateWindowExW(
        WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT,
        kClassName, text.c_str(), WS_POPUP, topLeft.x, topLeft.y, size.cx, size.cy, nullptr,
        nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (note == nullptr) {
        return;
    }
    ::SetLayeredWindowAttributes(note, 0, 235, LWA_ALPHA);
    ::SetTimer(note, kGoneTimer, static_cast<UINT>(shown.count()), nullptr);
    ::ShowWindow(note, SW_SHOWNOACTIVATE);
}

}  // namespace brine
