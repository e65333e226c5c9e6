/*
 * Makes a modal window out of a list of fields, without a dialog template, and returns the edited
 * list. Run creates the window, has Build add the controls, then pumps messages until done_ is
 * set; Procedure turns commands into Accept or a plain close. controls_ runs parallel to fields_,
 * with one edit or hotkey control per field at the same index. fields_ is replaced only when
 * Accept has passed the check, so a refused edit leaves it as it was. An object serves one Run, as
 * done_, accepted_ and controls_ are not reset.
 */
#include "win/FieldsDialog.h"

#include <commctrl.h>

#include <algorithm>

#include "win/DisplayDpi.h"

namespace brine {

namespace {

constexpr wchar_t kClassName[] = L"BrinecountFields";
constexpr int kOk = IDOK;
constexpr int kCancel = IDCANCEL;
// Field controls take ids from 100 and Clear buttons from 500, so the two ranges stay apart up to
// 400 fields; IDOK and IDCANCEL lie below both.
constexpr int kClearBase = 500;  // + field: empties a key field
// Sizes at 96 dots per inch; Dip scales them for the display.
constexpr int kRow = 24;
constexpr int kMargin = 10;
constexpr int kLabelWidth = 320;
constexpr int kKeyWidth = 150;
constexpr int kTextWidth = 560;

}  // namespace

LRESULT CALLBACK FieldsDialog::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        // Run passes this as the creation parameter, and it is stored here for the messages that
        // follow. One that comes earlier finds a null pointer below and gets the default handling.
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        ::SetWindowLongPtrW(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* dialog = reinterpret_cast<FieldsDialog*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (dialog != nullptr) {
        switch (message) {
            case WM_COMMAND: {
                const int id = LOWORD(w);
                if (id == kOk) {
                    dialog->Accept();
                } else if (id == kCancel) {
                    // The window is left standing: Run enables the owner first and destroys this
                    // window after, so that activation can return to the owner.
                    dialog->done_ = true;
                } else if (id >= kClearBase &&
                           id < kClearBase + static_cast<int>(dialog->controls_.size())) {
                    ::SendMessageW(dialog->controls_[static_cast<std::size_t>(id - kClearBase)],
                                   HKM_SETHOTKEY, 0, 0);
                }
                return 0;
            }
            case DM_GETDEFID:  // Enter is OK, as in any dialog
                return MAKELRESULT(kOk, DC_HASDEFID);
            case WM_CLOSE:
                // Not passed on, since the default handling would destroy the window while Run
                // still uses it.
                dialog->done_ = true;
                return 0;
            default:
                break;
        }
    }
    return ::DefWindowProcW(window, message, w, l);
}

std::vector<FieldsDialog::Field> FieldsDialog::Read() const {
    std::vector<Field> fields = fields_;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Field& field = fields[i];
        const HWND control = controls_[i];
        if (field.kind == Kind::Key) {
            // The low byte is the virtual key and the high byte the modifiers: Ctrl+A comes back
            // as 0x0241.
            field.key = LOWORD(::SendMessageW(control, HKM_GETHOTKEY, 0, 0));
        } else {
            const int length = ::GetWindowTextLengthW(control);
            // One place more for the terminating null, which the resize cuts off again: "abc"
            // takes 4 characters, then 3.
            field.text.assign(static_cast<std::size_t>(length) + 1, L'\0');
            ::GetWindowTextW(control, field.text.data(), length + 1);
            field.text.resize(static_cast<std::size_t>(length));
        }
    }
    return fields;
}

void FieldsDialog::Accept() {
    std::vector<Field> fields = Read();
    if (check_) {
        // Refused values are dropped with this local copy; the controls keep what was typed, so
        // the player can correct it and press OK again.
        if (const std::wstring problem = check_(fields); !problem.empty()) {
            ::SetWindowTextW(problem_, problem.c_str());
            return;
        }
    }
    fields_ = std::move(fields);
    accepted_ = true;
    done_ = true;
}

void FieldsDialog::Build(HFONT font) {
    // Places and sizes are given at 96 dots per inch and scaled only here, so the sums below must
    // stay unscaled. Labels get -1 as their id.
    const auto add = [&](const wchar_t* type, const wchar_t* text, DWORD style, int x, int y,
                         int width, int height, int id, DWORD exStyle = 0) {
        HWND control =
            ::CreateWindowExW(exStyle, type, text, WS_CHILD | WS_VISIBLE | style, Dip(x), Dip(y),
                              Dip(width), Dip(height), window_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        return control;
    };
    int y = kMargin;
    if (!heading_.empty()) {
        add(L"STATIC", heading_.c_str(), 0, kMargin, y, kLabelWidth + kKeyWidth + 60, 2 * kRow, -1);
        y += 2 * kRow;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        const int id = static_cast<int>(100 + i);
        if (field.kind == Kind::Key) {
            add(L"STATIC", field.label.c_str(), 0, kMargin, y + 3, kLabelWidth, kRow - 4, -1);
            HWND key = add(HOTKEY_CLASSW, L"", WS_TABSTOP, kMargin + kLabelWidth, y, kKeyWidth,
                           kRow - 4, id, WS_EX_CLIENTEDGE);
            ::SendMessageW(key, HKM_SETHOTKEY, field.key, 0);
            // Only the field's own control goes into the list; a label or Clear button in it would
            // shift the indices Read and Procedure rely on.
            controls_.push_back(key);
            add(L"BUTTON", L"Clear", WS_TABSTOP, kMargin + kLabelWidth + kKeyWidth + 6, y, 50,
                kRow - 4, kClearBase + static_cast<int>(i));
        } else {
            add(L"STATIC", field.label.c_str(), 0, kMargin, y + 3, kTextWidth, 2 * kRow - 4, -1);
            y += 2 * kRow;
            HWND text = add(L"EDIT", field.text.c_str(), WS_TABSTOP | ES_AUTOHSCROLL, kMargin, y,
                            kTextWidth, kRow - 2, id, WS_EX_CLIENTEDGE);
            controls_.push_back(text);
        }
        y += kRow;
    }
    if (check_) {
        problem_ = add(L"STATIC", L"", 0, kMargin, y, kLabelWidth + kKeyWidth + 60, kRow - 4, -1);
        y += kRow;
    }
    y += kMargin;
    add(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, kMargin, y, 80, kRow, kOk);
    add(L"BUTTON", L"Cancel", WS_TABSTOP, kMargin + 90, y, 80, kRow, kCancel);
}

std::optional<std::vector<FieldsDialog::Field>> FieldsDialog::Run(HWND owner) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &FieldsDialog::Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExW(&windowClass);  // a second registration fails harmlessly

    bool anyText = false;
    for (const Field& field : fields_) {
        anyText = anyText || field.kind == Kind::Text;
    }
    // The 60 beside a key field holds a gap of 6 and the Clear button of 50.
    const int width = 2 * kMargin + (anyText ? kTextWidth : kLabelWidth + kKeyWidth + 60);
    // Must agree with the steps of y in Build: two key fields with no heading or check give 20 +
    // 48 + 24 + 10 = 102, and Build puts the buttons at 68 to 92 with a margin of 10 below.
    const int height = 2 * kMargin + (heading_.empty() ? 0 : 2 * kRow) +
                       static_cast<int>(fields_.size()) * kRow * (anyText ? 3 : 1) +
                       (check_ ? kRow : 0) + kRow + kMargin;
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dpi_ = DisplayDpi(owner);
    RECT frame{0, 0, Dip(width), Dip(height)};
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_DLGMODALFRAME);
    // Below the window, moved up and left as far as it takes to be seen whole.
    RECT over{};
    ::GetWindowRect(owner, &over);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &screen);
    const int outerWidth = frame.right - frame.left;
    const int outerHeight = frame.bottom - frame.top;
    // The outer max wins, so a dialog wider than the screen keeps its left edge in view. With a
    // work area of 0 to 1920, an owner at 1700 and a width of 560, x is 1360.
    const int x =
        std::max(screen.rcWork.left, std::min(over.left, screen.rcWork.right - outerWidth));
    const int y =
        std::max(screen.rcWork.top, std::min(over.bottom, screen.rcWork.bottom - outerHeight));
    window_ = ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, kClassName, title_.c_str(),
                                kStyle, x, y, outerWidth, outerHeight, owner, nullptr,
                                ::GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) {
        return std::nullopt;
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The controls use this font without owning it, so it is deleted only after the window is
    // gone.
    HFONT font = ::CreateFontIndirectW(&metrics.lfMessageFont);
    Build(font);
    // The player binds keys here, so this window takes the keyboard while it is open.
    ::EnableWindow(owner, FALSE);
    ::ShowWindow(window_, SW_SHOW);
    ::SetForegroundWindow(window_);
    if (!controls_.empty()) {
        ::SetFocus(controls_.front());
        if (fields_.front().kind == Kind::Text) {
            ::SendMessageW(controls_.front(), EM_SETSEL, 0, -1);  // typed over whole
        }
    }
    MSG message{};
    while (!done_ && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab, Enter and Escape, the last two arriving in Procedure as IDOK and IDCANCEL;
        // what it takes it has already dispatched.
        if (!::IsDialogMessageW(window_, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    // This loop took the quit message, so it is posted again for the loop that called Run.
    if (message.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(message.wParam));
    }
    ::EnableWindow(owner, TRUE);
    ::DestroyWindow(window_);
    ::DeleteObject(font);
    if (!accepted_) {
        return std::nullopt;
    }
    return fields_;
}

}  // namespace brine
