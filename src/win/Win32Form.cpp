#include "win/Win32Form.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "command/CommandRequest.h"
#include "io/WorkDir.h"
#include "shell/BoxTitles.h"
#include "shell/CommandExchange.h"
#include "text/WideText.h"
#include "text/Windows1252.h"
#include "win/DibHeader.h"
#include "win/MenuPopup.h"

namespace brine {

namespace {

constexpr wchar_t kClassName[] = L"Brinecount";

}  // namespace

Win32Form::Win32Form(FileStore& store, PlayerPlaces& places, std::string_view lineBreak)
    : parts_({store, places, pictures_, letters_, hotkeys_, speaker_, lineBreak, crypto_}),
      face_(parts_.Shown()),
      core_(parts_.Core()),
      shell_(parts_.MakeShell({host_, desktop_, announcer_})),
      canvas_(parts_.Canvas()) {}

Win32Form::~Win32Form() {
    canvas_.ShowOn(nullptr);
}

bool Win32Form::Create(HINSTANCE instance, const std::string& workDir) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &Win32Form::WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExW(&windowClass);
    RECT frame{0, 0, kFaceWidth, kFaceHeight};
    ::AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
    window_ = ::CreateWindowExW(kWindowExStyle, kClassName, WideMessage(kBoxTitle).c_str(),
                                kWindowStyle, kFormLeft, kFormTop, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (window_ == nullptr) {
        return false;
    }
    lists_.Create(window_, face_);
    canvas_.ShowOn(this);
    look_ = std::make_unique<Win32Look>(window_, lists_.Windows(),
                                        [this](int zoom) { canvas_.SetZoom(zoom); });
    look_->AddHints();
    host_.Attach(window_, *look_);
    announcer_.Attach(window_);
    accessible_ = new FaceAccessible(window_, shell_, *look_);
    hotkeys_.SetWindow(window_);
    desktop_.Attach(window_);
    core_.FormCreate(workDir);
    shell_.Prepare();
    return true;
}

void Win32Form::FormShow() {
    shell_.Start();
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
    ::UpdateWindow(window_);
    // Set last, so moves while the window is created and shown do not reach the shell as
    // WindowMoved.
    placed_ = true;
}

LRESULT CALLBACK Win32Form::WindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // WM_NCCREATE brings the `this` given to CreateWindowExW. window_ is set here because Handle
    // needs it before CreateWindowExW returns. Messages that come even earlier find no form and
    // get the default handling.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        ::SetWindowLongPtrW(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<Win32Form*>(create->lpCreateParams)->window_ = window;
    }
    auto* form = reinterpret_cast<Win32Form*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return form != nullptr ? form->Handle(message, w, l) : ::DefWindowProcW(window, message, w, l);
}

LRESULT Win32Form::Handle(UINT message, WPARAM w, LPARAM l) {
    const int zoom = look_ ? look_->Zoom() : 1;
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;  // a click leaves the game the active window
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC target = ::BeginPaint(window_, &paint);
            Paint(target, paint.rcPaint);
            ::EndPaint(window_, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A quick second click arrives as a double click: on a button it is a press.
            shell_.PointerDown(GET_X_LPARAM(l) / zoom, GET_Y_LPARAM(l) / zoom,
                               message == WM_LBUTTONDBLCLK);
            if (shell_.PointerHolding()) {
                ::SetCapture(window_);  // the release comes here wherever the pointer goes
            }
            return 0;
        case WM_CAPTURECHANGED:
            // The mouse was taken away while a button was held: it shows again, runs nothing.
            shell_.PointerCancel();
            return 0;
        case WM_LBUTTONUP:
            if (shell_.PointerHolding()) {
                shell_.PointerUp();
                ::ReleaseCapture();
            }
            return 0;
        case WM_RBUTTONUP:
            if (shell_.OpensMenuAt(GET_X_LPARAM(l) / zoom, GET_Y_LPARAM(l) / zoom)) {
                POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
                ::ClientToScreen(window_, &at);
                if (const auto choice = ShowMenuPopup(window_, at, shell_.Menu())) {
                    shell_.Choose(*choice);
                }
            }
            return 0;
        case WM_COMMAND:
            if (HIWORD(w) == CBN_SELENDOK) {
                const ListId list =
                    LOWORD(w) == VesselLists::kBaseId ? ListId::ComboBox1 : ListId::ComboBox2;
                shell_.ListChosen(list, lists_.Position(list));
            }
            return 0;
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            if (HBRUSH brush =
                    lists_.Colours(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l))) {
                return reinterpret_cast<LRESULT>(brush);
            }
            break;
        case WindowTasks::kMessage:
            // Carries nothing: what runs is what this process queued.
            host_.Tasks().Drain();
            return 0;
        case NotifyIcon::kMessage:
            if (host_.Tray().IsItsMessage(w)) {
                TrayMessage(static_cast<UINT>(LOWORD(l)));
            }
            return 0;
        case WM_DPICHANGED:
            look_->DisplayChanged(HIWORD(w), *reinterpret_cast<const RECT*>(l));
            return 0;
        case WM_HOTKEY:
            hotkeys_.Pressed(w);
            return 0;
        case WM_MOVE:
            if (placed_) {
                shell_.WindowMoved();
            }
            break;
        case WM_TIMER:
            if (w == WindowsHotkeys::kUpTimer) {
                hotkeys_.CheckUp();
            } else {
                host_.TimerDue(w);
            }
            return 0;
        case WM_CLOSE:
            shell_.Close();  // every change was saved when it happened
            ::DestroyWindow(window_);
            return 0;
        case WM_GETOBJECT:
            if (LRESULT object = AccessibleObject(w, l)) {
                return object;
            }
            break;
        case WM_DESTROY:
            host_.Tasks().Attach(nullptr);  // what is still queued is freed, not run
            if (accessible_ != nullptr) {
                accessible_->Disconnect();
                std::exchange(accessible_, nullptr)->Release();
            }
            ::PostQuitMessage(0);
            return 0;
        default:
            if (host_.Tray().TaskbarRestarted(message)) {
                return 0;
            }
            break;
    }
    return ::DefWindowProcW(window_, message, w, l);
}

// COM is started on the window's thread only once a client asks, so a player without assistive
// technology starts nothing more.
void Win32Form::TrayMessage(UINT mouse) {
    if (mouse == WM_LBUTTONUP) {
        shell_.TrayClicked();
    } else if (mouse == WM_RBUTTONUP) {
        POINT at{};
        ::GetCursorPos(&at);
        // The menu closes on a click elsewhere only when its owner is the foreground window;
        // the window that was is given the keyboard back.
        HWND before = ::GetForegroundWindow();
        ::SetForegroundWindow(window_);
        const std::optional<MenuChoice> choice = ShowMenuPopup(window_, at, shell_.TrayMenu());
        ::PostMessageW(window_, WM_NULL, 0, 0);
        if (before != nullptr && before != window_) {
            ::SetForegroundWindow(before);
        }
        if (choice) {
            shell_.Choose(*choice);
        }
    }
}

// COM is started on the window's thread only once a client asks, so a player without assistive
// technology starts nothing more.
LRESULT Win32Form::AccessibleObject(WPARAM w, LPARAM l) {
    // The cast matters: OBJID_CLIENT is negative as a LONG, and a 64-bit `l` need not be
    // sign-extended. Returning 0 makes Handle fall back to the default answer.
    if (static_cast<LONG>(l) != OBJID_CLIENT || accessible_ == nullptr) {
        return 0;
    }
    static const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
    announcer_.Asked();
    const LRESULT object = ::LresultFromObject(IID_IAccessible, w, accessible_);
    // A failure comes back as a negative error code and is turned into 0 as well.
    return object > 0 ? object : 0;
}

// Only the part the system asks for is copied, from the face's picture (at the window's zoom
// already) into the screen sheet and from it to the window.
void Win32Form::Paint(HDC target, const RECT& area) {
    const PixelPicture& picture = canvas_.Picture();
    const RECT part{std::max(0L, area.left), std::max(0L, area.top),
                    std::min<LONG>(picture.width, area.right),
                    std::min<LONG>(picture.height, area.bottom)};
    if (part.right <= part.left || part.bottom <= part.top) {
        return;
    }
    sheet_.Copy(picture, part);
    sheet_.Show(target, part);
}

// --- FaceScreen --------------------------------------------------------------------------------

void Win32Form::Invalidate(PixelRect area) {
    const RECT rect{area.left, area.top, area.right, area.bottom};
    ::InvalidateRect(window_, &rect, FALSE);
}

void Win32Form::ListChanged(ListId list, ListEdit edit) {
    const Face::List& shown = face_.ListOf(list);
    switch (edit) {
        case ListEdit::Cleared:
            lists_.Clear(list);
            break;
        case ListEdit::Appended:
            lists_.Append(list, shown.entries.back());
            break;
        case ListEdit::Chosen:
            lists_.SetPosition(list, shown.position);
            break;
    }
}

// Paints what changed at once, and only that, so a slow disk never holds back what the player
// sees.
void Win32Form::PaintNow() {
    if (::IsWindowVisible(window_)) {
        ::UpdateWindow(window_);
        ::GdiFlush();
    }
}

void Win32Form::OfferText(const std::string& text) {
    const std::wstring wide = WideOf1252(text);
    // Opening fails while another program holds the clipboard; the text is then dropped and the
    // old content stays.
    if (!::OpenClipboard(window_)) {
        return;
    }
    ::EmptyClipboard();
    // Counts the closing zero: 3 characters take (3 + 1) * 2 = 8 bytes.
    const std::size_t size = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size)) {
        std::memcpy(::GlobalLock(memory), wide.c_str(), size);
        ::GlobalUnlock(memory);
        // Once SetClipboardData succeeds the memory belongs to the system, so it is freed here on
        // failure alone.
        if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
            ::GlobalFree(memory);
        }
    }
    ::CloseClipboard();
}

}  // namespace brine
