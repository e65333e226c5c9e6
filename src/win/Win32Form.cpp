#include "win/Win32Form.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "battle/ErrorShowing.h"
#include "battle/OptionNames.h"
#include "command/CommandLine.h"
#include "command/CommandRequest.h"
#include "command/InstanceKey.h"
#include "command/KeyChord.h"
#include "command/PlayerAction.h"
#include "io/BrineError.h"
#include "io/PictureFile.h"
#include "io/Text.h"
#include "io/WideText.h"
#include "io/Windows1252.h"
#include "io/WorkDir.h"
#include "report/ScoreMessage.h"
#include "win/DisplayDpi.h"
#include "win/FieldsDialog.h"
#include "win/PictureDecoder.h"
#include "win/PipeRoute.h"

namespace brine {

namespace {

constexpr wchar_t kClassName[] = L"Brinecount";
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT_PTR kKeyUpTimer = 2;      // while a hotkey is held: is it up yet?
constexpr UINT_PTR kPlaceTimer = 3;      // a moved window's place is kept once it rests
constexpr UINT_PTR kEarlyPollTimer = 4;  // content still being written may be taken then
constexpr int kListBaseId = 100;
constexpr UINT kOptionItem = 1000;  // + k, k from 1 to 10
constexpr UINT kStayOnTopItem = 2001;
constexpr UINT kKeepBattleItem = 2002;
constexpr UINT kOpenFolderItem = 2003;
constexpr UINT kQuitItem = 2004;
constexpr UINT kHotkeysItem = 2005;
constexpr UINT kTemplateItem = 2006;
constexpr UINT kAboutItem = 2007;
constexpr UINT kOpacityItem = 4000;  // + percent
constexpr std::array<int, 4> kOpacities{100, 85, 70, 50};
constexpr UINT kZoomItem = 3000;  // + zoom
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// On top of the game, never activated by a click, yet in the taskbar.
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_APPWINDOW;

std::uint32_t Opaque(Colour c) {
    return 0xff000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

COLORREF ColourRef(Colour c) {
    return RGB(c.red, c.green, c.blue);
}

std::wstring Wide(std::string_view bytes) {
    const std::u16string text = Windows1252ToUtf16(bytes);
    return std::wstring(text.begin(), text.end());
}

std::optional<PixelPicture> BuiltInPicture(std::string_view name) {
    const std::wstring resource = Wide(name);
    HRSRC found = ::FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return PictureDecoder::Decode(
        std::string_view(static_cast<const char*>(bytes), ::SizeofResource(nullptr, found)));
}

// A 32-bit picture with its top row first.
BITMAPINFOHEADER BitmapHeader(int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

// Where a control is on the face.
PixelRect Area(const ControlSpec& c) {
    return PixelRect{c.left, c.top, c.left + c.width, c.top + c.height};
}

bool Contains(const ControlSpec& c, int x, int y) {
    return x >= c.left && y >= c.top && x < c.left + c.width && y < c.top + c.height;
}

}  // namespace

Win32Form::Win32Form() : core_(*this, store_) {}

Win32Form::~Win32Form() {
    for (Label& label : labels_) {
        if (label.font != nullptr) {
            ::DeleteObject(label.font);
        }
    }
    for (List& list : lists_) {
        if (list.brush != nullptr) {
            ::DeleteObject(list.brush);
        }
    }
    if (listFont_ != nullptr) {
        ::DeleteObject(listFont_);
    }
}

bool Win32Form::Create(HINSTANCE instance) {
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
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    window_ = ::CreateWindowExW(kExStyle, kClassName, L"Brinecount", kStyle, 89, 59,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, instance, this);
    if (window_ == nullptr) {
        return false;
    }
    face_ =
        PixelPicture{kFaceWidth, kFaceHeight, std::vector<std::uint32_t>(kFaceWidth * kFaceHeight)};
    CreateControls();
    AddHints();
    core_.FormCreate(CurrentWorkDir());
    displayScale_ = WholeScaleFor(DisplayDpi(window_));
    SetZoom(settings_.Zoom());
    RestorePosition();
    ApplyStayOnTop();
    ApplyOpacity();
    ApplyBattleKeeping();
    hotkeys_ = std::make_unique<WindowsHotkeys>(window_);
    return true;
}

// Each button's and list's hint, shown when the pointer rests on it.
void Win32Form::AddHints() {
    tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
    if (tips_ == nullptr) {
        return;
    }
    hints_.clear();
    for (const ControlSpec& c : FormLayout()) {
        if (c.kind != ControlKind::Button && c.kind != ControlKind::List) {
            continue;
        }
        hints_.push_back(Wide(c.text));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = hints_.size();
        tool.rect = OnWindow(Area(c));
        tool.lpszText = hints_.back().data();
        if (c.kind == ControlKind::List) {
            tool.uFlags |= TTF_IDISHWND;
            tool.uId = reinterpret_cast<UINT_PTR>(ListOf(static_cast<ListId>(c.id)).window);
        }
        ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Win32Form::CreateControls() {
    listFont_ = ::CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              DEFAULT_PITCH, L"Arial");
    for (const ControlSpec& c : FormLayout()) {
        switch (c.kind) {
            case ControlKind::Picture:
            case ControlKind::Button: {
                Picture& picture = PictureOf(static_cast<PictureId>(c.id));
                picture.spec = &c;
                picture.visible = !c.hidden;
                if (!c.art.empty()) {
                    picture.picture = BuiltInPicture(c.art).value_or(PixelPicture{});
                }
                break;
            }
            case ControlKind::Label: {
                Label& label = labels_[static_cast<std::size_t>(c.id)];
                label.spec = &c;
                label.text = std::string(c.text);
                label.font = ::CreateFontW(-c.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                           ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial");
                break;
            }
            case ControlKind::Shape:
                shapes_[static_cast<std::size_t>(c.id)] = Area(c);
                shapeColours_[static_cast<std::size_t>(c.id)] = c.colour;
                break;
            case ControlKind::List: {
                List& list = lists_[static_cast<std::size_t>(c.id)];
                list.colour = c.colour;
                list.brush = ::CreateSolidBrush(ColourRef(c.colour));
                list.window = ::CreateWindowExW(
                    0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                    c.left, c.top, c.width, 200, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListBaseId + c.id)), nullptr,
                    nullptr);
                ::SendMessageW(list.window, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), TRUE);
                // The closed list is as tall as the form has it.
                ::SendMessageW(list.window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                               c.height - 6);
                for (const std::string_view name : FormVesselNames()) {
                    AppendToList(static_cast<ListId>(c.id), std::string(name));
                }
                SetListPosition(static_cast<ListId>(c.id), 0);
                break;
            }
        }
    }
}

void Win32Form::FormShow() {
    bool completed = false;
    try {
        core_.FormShow();
        completed = true;
    } catch (const std::exception& error) {
        ::ShowWindow(window_, SW_SHOWNOACTIVATE);
        ShowError(error.what());
    }
    // Keys work from the moment the window is seen; a key that does not is named after.
    const std::string hotkeyProblems = RegisterHotkeys();
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
    ::UpdateWindow(window_);
    placed_ = true;
    if (completed) {
        ::SetTimer(window_, kTimer1, 1000, nullptr);
        polling_ = true;
    }
    if (!hotkeyProblems.empty()) {
        Note(hotkeyProblems);
    }
}

LRESULT CALLBACK Win32Form::WindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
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
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;  // a click leaves the game the active window
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC target = ::BeginPaint(window_, &paint);
            Paint(target);
            ::EndPaint(window_, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const int x = GET_X_LPARAM(l) / zoom_;
            const int y = GET_Y_LPARAM(l) / zoom_;
            const std::optional<PictureId> button = ButtonAt(x, y);
            // A quick second click arrives as a double click: on a button it is a press.
            if (button) {
                pressed_ = button;
                ::SetCapture(window_);
                ButtonDown(*button);
            } else if (message == WM_LBUTTONDBLCLK && OverLabel4(x, y)) {
                Run([this] { core_.Label4DblClick(); });
            }
            return 0;
        }
        case WM_RBUTTONUP:
            // A right click on a button records nothing and opens nothing.
            if (!ButtonAt(GET_X_LPARAM(l) / zoom_, GET_Y_LPARAM(l) / zoom_)) {
                POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
                ::ClientToScreen(window_, &at);
                ShowMenu(at);
            }
            return 0;
        case WM_LBUTTONUP:
            if (pressed_) {
                const PictureId id = *std::exchange(pressed_, std::nullopt);
                ::ReleaseCapture();
                ButtonUp(id);
            }
            return 0;
        case WM_COMMAND:
            if (HIWORD(w) == CBN_SELENDOK) {
                if (LOWORD(w) == kListBaseId) {
                    Run([this] { core_.ComboBox1Change(); });
                } else {
                    Run([this] { core_.ComboBox2Change(); });
                }
            }
            return 0;
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            for (const List& list : lists_) {
                COMBOBOXINFO info{};
                info.cbSize = sizeof info;
                const HWND control = reinterpret_cast<HWND>(l);
                if (list.window != nullptr && ::GetComboBoxInfo(list.window, &info) &&
                    (control == list.window || control == info.hwndList ||
                     control == info.hwndItem)) {
                    HDC dc = reinterpret_cast<HDC>(w);
                    ::SetTextColor(dc, RGB(255, 255, 255));
                    ::SetBkColor(dc, ColourRef(list.colour));
                    return reinterpret_cast<LRESULT>(list.brush);
                }
            }
            break;
        case PipeRoute::kTakesActions:
            return openBoxes_ == 0 ? 1 : 0;
        case PipeRoute::kPress:
            PressAction(static_cast<PlayerAction>(w));
            return 0;
        case PipeRoute::kRelease: {
            auto* client = reinterpret_cast<PipeRoute::Client*>(l);
            const auto action = static_cast<PlayerAction>(w);
            failureClient_ = client;
            failed_ = false;
            ReleaseAction(action);
            failureClient_ = nullptr;
            if (failed_) {
                return PipeRoute::kFailed;
            }
            if (action != PlayerAction::Reread) {
                return PipeRoute::kRan;
            }
            // Answered once the file is taken over, and shown, or known not to be ready.
            followUp_.AwaitReread([this, client](const std::string& reply) {
                Present();
                client->Answer(reply);
            });
            FollowUpPoll();
            return PipeRoute::kAnswersLater;
        }
        case WM_DPICHANGED: {
            // Moved to a display of another scale: the suggested place, our own size.
            displayScale_ = WholeScaleFor(HIWORD(w));
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            ::SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyScale();
            return 0;
        }
        case WM_HOTKEY:
            OnHotkey(w);
            return 0;
        case WM_MOVE:
            if (placed_) {
                ::SetTimer(window_, kPlaceTimer, 500, nullptr);
            }
            break;
        case WM_TIMER:
            if (w == kTimer1) {
                Timer1Timer();
            } else if (w == kKeyUpTimer) {
                CheckKeysUp();
            } else if (w == kPlaceTimer) {
                ::KillTimer(window_, kPlaceTimer);
                SavePosition();
            } else if (w == kEarlyPollTimer) {
                ::KillTimer(window_, kEarlyPollTimer);
                Timer1Timer();
            }
            return 0;
        case WM_CLOSE:
            ::KillTimer(window_, kTimer1);  // every change was saved when it happened
            ::KillTimer(window_, kEarlyPollTimer);
            polling_ = false;
            ::KillTimer(window_, kKeyUpTimer);
            heldKeys_.Clear();
            hotkeys_.reset();
            ::DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window_, message, w, l);
}

// The face at ×1, drawn control by control in the order they were made, then shown whole.
void Win32Form::Paint(HDC target) {
    std::fill(face_.pixels.begin(), face_.pixels.end(), Opaque(kFaceBackground));
    for (const ControlSpec& c : FormLayout()) {
        switch (c.kind) {
            case ControlKind::Picture:
            case ControlKind::Button: {
                const Picture& p = PictureOf(static_cast<PictureId>(c.id));
                if (p.visible && p.shown && !p.picture.Empty()) {
                    p.picture.DrawOnto(face_, c.left, c.top, c.width, c.height);
                }
                break;
            }
            case ControlKind::Shape: {
                const PixelRect& r = shapes_[static_cast<std::size_t>(c.id)];
                const std::uint32_t colour = Opaque(shapeColours_[static_cast<std::size_t>(c.id)]);
                for (int y = std::max(0, r.top); y < std::min(kFaceHeight, r.bottom); ++y) {
                    for (int x = std::max(0, r.left); x < std::min(kFaceWidth, r.right); ++x) {
                        face_.pixels[static_cast<std::size_t>(y * kFaceWidth + x)] = colour;
                    }
                }
                break;
            }
            case ControlKind::Label: {
                // GDI draws the text white on black; its brightness is the text's cover.
                const Label& label = labels_[static_cast<std::size_t>(c.id)];
                BITMAPINFO info{};
                info.bmiHeader = BitmapHeader(c.width, c.height);
                void* bits = nullptr;
                HDC dc = ::CreateCompatibleDC(target);
                HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
                HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
                HGDIOBJ oldFont = ::SelectObject(dc, label.font);
                ::SetBkMode(dc, TRANSPARENT);
                ::SetTextColor(dc, RGB(255, 255, 255));
                RECT box{0, 0, c.width, c.height};
                const std::wstring text = Wide(label.text);
                ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                ::GdiFlush();
                const auto* cover = static_cast<const std::uint32_t*>(bits);
                for (int y = 0; y < c.height && c.top + y < kFaceHeight; ++y) {
                    for (int x = 0; x < c.width && c.left + x < kFaceWidth; ++x) {
                        const std::uint32_t a = (cover[y * c.width + x] >> 8) & 0xff;
                        if (a == 0) {
                            continue;
                        }
                        std::uint32_t& dest = face_.pixels[static_cast<std::size_t>(
                            (c.top + y) * kFaceWidth + c.left + x)];
                        const std::uint32_t channels[3] = {c.colour.blue, c.colour.green,
                                                           c.colour.red};
                        std::uint32_t result = 0xff000000u;
                        for (int k = 0; k < 3; ++k) {
                            const std::uint32_t d = (dest >> (8 * k)) & 0xff;
                            result |= ((channels[k] * a + d * (255 - a) + 127) / 255) << (8 * k);
                        }
                        dest = result;
                    }
                }
                ::SelectObject(dc, oldFont);
                ::SelectObject(dc, oldBitmap);
                ::DeleteObject(bitmap);
                ::DeleteDC(dc);
                break;
            }
            case ControlKind::List:
                break;  // windows of their own
        }
    }
    BITMAPINFO info{};
    info.bmiHeader = BitmapHeader(kFaceWidth, kFaceHeight);
    // COLORONCOLOR repeats pixels: the zoomed face is the ×1 face, pixel for pixel.
    ::SetStretchBltMode(target, COLORONCOLOR);
    ::StretchDIBits(target, 0, 0, kFaceWidth * zoom_, kFaceHeight * zoom_, 0, 0, kFaceWidth,
                    kFaceHeight, face_.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void Win32Form::Invalidate(const PixelRect& area) {
    const RECT rect = OnWindow(area);
    ::InvalidateRect(window_, &rect, FALSE);
}

RECT Win32Form::OnWindow(const PixelRect& area) const {
    return RECT{area.left * zoom_, area.top * zoom_, area.right * zoom_, area.bottom * zoom_};
}

void Win32Form::SetZoom(int zoom) {
    playerZoom_ = std::clamp(zoom, 1, 3);
    ApplyScale();
}

int Win32Form::WholeScaleFor(UINT dpi) {
    return std::max(1, static_cast<int>((dpi + 48) / 96));
}

void Win32Form::ApplyScale() {
    zoom_ = playerZoom_ * displayScale_;
    RECT frame{0, 0, kFaceWidth * zoom_, kFaceHeight * zoom_};
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HFONT previous = listFont_;
    listFont_ = ::CreateFontW(-11 * zoom_, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              DEFAULT_PITCH, L"Arial");
    UINT_PTR tool = 0;
    for (const ControlSpec& c : FormLayout()) {
        if (c.kind == ControlKind::List) {
            const HWND list = ListOf(static_cast<ListId>(c.id)).window;
            ::SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), TRUE);
            ::SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), (c.height - 6) * zoom_);
            ::SendMessageW(list, CB_SETITEMHEIGHT, 0, 12 * zoom_);
            ::MoveWindow(list, c.left * zoom_, c.top * zoom_, c.width * zoom_, 200 * zoom_, TRUE);
        }
        if (c.kind == ControlKind::Button && tips_ != nullptr) {
            TTTOOLINFOW info{};
            info.cbSize = sizeof info;
            info.hwnd = window_;
            info.uId = ++tool;
            info.rect = OnWindow(Area(c));
            ::SendMessageW(tips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
        } else if (c.kind == ControlKind::List) {
            ++tool;
        }
    }
    if (previous != nullptr) {
        ::DeleteObject(previous);
    }
    ::InvalidateRect(window_, nullptr, FALSE);
}

void Win32Form::ApplyStayOnTop() {
    ::SetWindowPos(window_, settings_.StayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// At 100 % the window is not layered at all, as it was before opacity could be chosen.
void Win32Form::ApplyOpacity() {
    const int percent = settings_.Opacity();
    const LONG_PTR style = ::GetWindowLongPtrW(window_, GWL_EXSTYLE);
    if (percent >= 100) {
        if ((style & WS_EX_LAYERED) != 0) {
            ::SetWindowLongPtrW(window_, GWL_EXSTYLE, style & ~LONG_PTR{WS_EX_LAYERED});
        }
        return;
    }
    ::SetWindowLongPtrW(window_, GWL_EXSTYLE, style | WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(percent * 255 / 100), LWA_ALPHA);
}

// The client area's place, as on Linux: the frame's size differs between systems and themes.
void Win32Form::RestorePosition() {
    const std::optional<POINT> position = settings_.Position();
    if (!position || ::MonitorFromPoint(POINT{position->x + 16, position->y + 16},
                                        MONITOR_DEFAULTTONULL) == nullptr) {
        return;
    }
    POINT origin{0, 0};
    ::ClientToScreen(window_, &origin);
    RECT frame{};
    ::GetWindowRect(window_, &frame);
    ::SetWindowPos(window_, nullptr, position->x - (origin.x - frame.left),
                   position->y - (origin.y - frame.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::SavePosition() {
    if (::IsIconic(window_)) {
        return;
    }
    POINT origin{0, 0};
    ::ClientToScreen(window_, &origin);
    settings_.SetPosition(origin);
}

std::string Win32Form::RegisterHotkeys() {
    std::string text;
    for (const std::string& line : hotkeys_->Register(settings_.Hotkeys())) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

// Each action's field records the key pressed in it; no key is registered meanwhile, so the
// dialog sees the ones it binds.
void Win32Form::EditHotkeys() {
    hotkeys_->UnregisterAll();
    heldKeys_.Clear();
    ::KillTimer(window_, kKeyUpTimer);
    const HotkeyTexts stored = settings_.Hotkeys();
    std::vector<FieldsDialog::Field> fields;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        FieldsDialog::Field field;
        field.kind = FieldsDialog::Kind::Key;
        field.label = Wide(info.name) + L": " + Wide(info.description);
        const std::optional<KeyChord> chord =
            KeyChord::Parse(stored[static_cast<std::size_t>(info.action)]);
        const std::optional<VirtualKey> key = chord ? VirtualKey::Of(*chord) : std::nullopt;
        field.key = key ? key->ForControl() : 0;
        fields.push_back(field);
    }
    ++openBoxes_;
    const std::optional<std::vector<FieldsDialog::Field>> chosen =
        FieldsDialog(L"Brinecount hotkeys",
                     L"Click a field and press the key, with any of Ctrl, Alt and Shift. Keys a "
                     L"game rarely uses are the safest: the keypad, F9 to F12, or Ctrl+Alt with "
                     L"a digit.",
                     fields)
            .Run(window_);
    --openBoxes_;
    if (chosen) {
        HotkeyTexts keys = stored;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A key left as it was keeps its text, with what the field cannot show.
            if ((*chosen)[i].key == fields[i].key) {
                continue;
            }
            const std::optional<KeyChord> chord =
                (*chosen)[i].key == 0 ? std::nullopt
                                      : VirtualKey::FromControl((*chosen)[i].key).Chord();
            keys[i] = chord ? chord->Text() : "";
        }
        settings_.SetHotkeys(keys);
    }
    if (const std::string problems = RegisterHotkeys(); !problems.empty()) {
        Note(problems);
    }
}

// The template is the data file's: it is written as another program would and the poll takes
// it over.
void Win32Form::EditTemplate() {
    FieldsDialog::Field field;
    field.label = Wide("Placeholders: " + TemplatePlaceholderList());
    field.text = Wide(core_.State().MessageTemplate);
    ++openBoxes_;
    const std::optional<std::vector<FieldsDialog::Field>> edited =
        FieldsDialog(L"Brinecount report template", L"", {field}).Run(window_);
    --openBoxes_;
    if (!edited) {
        return;
    }
    const std::wstring& text = edited->front().text;
    const std::optional<std::string> bytes =
        Utf16ToWindows1252(std::u16string(text.begin(), text.end()));
    if (!bytes) {
        Note(std::string(kTemplateNotInCodePage));
        return;
    }
    Run([this, &bytes] { core_.SetMessageTemplate(*bytes); });
}

// On standard error too, where a script that started the window sees it.
void Win32Form::Note(const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::fprintf(stderr, "brinecount: %.*s\n", static_cast<int>(end - start), &text[start]);
        start = end + 1;
    }
    std::fflush(stderr);
    // Not counted as an open box: polls, hotkeys and --send go on while the note is read.
    ::MessageBoxW(window_, WidePath(text).c_str(), L"Brinecount", MB_OK | MB_ICONWARNING);
}

void Win32Form::PressAction(PlayerAction action) {
    if (const std::optional<PictureId> button = InfoOf(action).button) {
        ButtonDown(*button);
        ::UpdateWindow(window_);
    }
}

void Win32Form::ReleaseAction(PlayerAction action) {
    if (const std::optional<PictureId> button = InfoOf(action).button) {
        ButtonUp(*button);
    } else {
        Run([this] { core_.Label4DblClick(); });
    }
}

// Windows tells of a hotkey's press only: whether it is up again is asked while it is held.
void Win32Form::OnHotkey(WPARAM id) {
    const std::optional<PlayerAction> action = hotkeys_ ? hotkeys_->ActionOf(id) : std::nullopt;
    if (action && openBoxes_ == 0 && heldKeys_.Press(*action)) {
        PressAction(*action);
        ::SetTimer(window_, kKeyUpTimer, 15, nullptr);
    }
}

// A release may open an error box, whose message loop comes back here: each key is taken off
// the held ones before its action runs.
void Win32Form::CheckKeysUp() {
    for (;;) {
        const std::span<const PlayerAction> held = heldKeys_.Held();
        const auto up = std::find_if(held.begin(), held.end(), [this](PlayerAction a) {
            return (::GetAsyncKeyState(static_cast<int>(hotkeys_->CodeOf(a))) & 0x8000) == 0;
        });
        if (up == held.end()) {
            break;
        }
        const PlayerAction action = *up;
        heldKeys_.Release(action);
        if (heldKeys_.Held().empty()) {
            ::KillTimer(window_, kKeyUpTimer);
        }
        ReleaseAction(action);
    }
}

void Win32Form::ApplyBattleKeeping() {
    const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || *local == L'\0') {
        return;
    }
    const std::wstring folder = std::wstring(local) + L"\\Brinecount";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::string path = Utf8(folder) + "\\" + InstanceKey(core_.State().WorkDir) + ".battle";
    if (!settings_.KeepsBattle()) {
        core_.KeepBattleIn("", nullptr);
        ::DeleteFileW(WidePath(path).c_str());
        return;
    }
    core_.KeepBattleIn(path, [](const std::string& note) {
        ::OutputDebugStringW(WidePath("brinecount: " + note + "\n").c_str());
    });
}

// The options are the data file's: the menu edits the file as another program would and the
// poll takes the edit over. The rest is the player's settings'.
void Win32Form::ShowMenu(POINT at) {
    HMENU menu = ::CreatePopupMenu();
    HMENU options = ::CreatePopupMenu();
    for (int k = 1; k <= kOptionCount; ++k) {
        const bool on = core_.State().Options[static_cast<std::size_t>(k - 1)];
        ::AppendMenuW(options, MF_STRING | (on ? MF_CHECKED : MF_UNCHECKED), kOptionItem + k,
                      Wide(OptionName(k)).c_str());
    }
    ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(options), L"Options");
    ::AppendMenuW(menu, MF_STRING, kTemplateItem, L"Report template...");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING | (settings_.StayOnTop() ? MF_CHECKED : MF_UNCHECKED),
                  kStayOnTopItem, L"Stay on top");
    HMENU opacity = ::CreatePopupMenu();
    const int opacityNow = settings_.Opacity();
    for (const int percent : kOpacities) {
        ::AppendMenuW(opacity, MF_STRING | (opacityNow == percent ? MF_CHECKED : MF_UNCHECKED),
                      kOpacityItem + static_cast<UINT>(percent),
                      (std::to_wstring(percent) + L" %").c_str());
    }
    ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(opacity), L"Opacity");
    HMENU zoom = ::CreatePopupMenu();
    for (int times = 1; times <= 3; ++times) {
        ::AppendMenuW(zoom, MF_STRING | (playerZoom_ == times ? MF_CHECKED : MF_UNCHECKED),
                      kZoomItem + static_cast<UINT>(times),
                      (L"\u00d7" + std::to_wstring(times)).c_str());
    }
    ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(zoom), L"Zoom");
    ::AppendMenuW(menu, MF_STRING, kHotkeysItem, L"Hotkeys...");
    ::AppendMenuW(menu, MF_STRING | (settings_.KeepsBattle() ? MF_CHECKED : MF_UNCHECKED),
                  kKeepBattleItem, L"Keep the battle over a restart");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kOpenFolderItem, L"Open the working folder");
    ::AppendMenuW(menu, MF_STRING, kAboutItem, L"About Brinecount");
    ::AppendMenuW(menu, MF_STRING, kQuitItem, L"Quit");
    const UINT chosen = static_cast<UINT>(::TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window_, nullptr));
    ::DestroyMenu(menu);  // with its submenus
    if (chosen > kOptionItem && chosen <= kOptionItem + kOptionCount) {
        const int k = static_cast<int>(chosen - kOptionItem);
        const bool on = core_.State().Options[static_cast<std::size_t>(k - 1)];
        Run([this, k, on] { core_.SetOption(k, !on); });
    } else if (chosen == kStayOnTopItem) {
        settings_.SetStayOnTop(!settings_.StayOnTop());
        ApplyStayOnTop();
    } else if (chosen > kZoomItem && chosen <= kZoomItem + 3) {
        settings_.SetZoom(static_cast<int>(chosen - kZoomItem));
        SetZoom(settings_.Zoom());
    } else if (chosen > kOpacityItem && chosen <= kOpacityItem + 100) {
        settings_.SetOpacity(static_cast<int>(chosen - kOpacityItem));
        ApplyOpacity();
    } else if (chosen == kHotkeysItem) {
        EditHotkeys();
    } else if (chosen == kTemplateItem) {
        EditTemplate();
    } else if (chosen == kKeepBattleItem) {
        settings_.SetKeepsBattle(!settings_.KeepsBattle());
        ApplyBattleKeeping();
    } else if (chosen == kOpenFolderItem) {
        ::ShellExecuteW(window_, L"open", WidePath(core_.State().WorkDir).c_str(), nullptr, nullptr,
                        SW_SHOWNORMAL);
    } else if (chosen == kAboutItem) {
        const std::wstring text = WidePath(VersionText()) +
                                  L"\nA damage tally kept on top of a sea battle.\nSettings: " +
                                  settings_.FileName();
        ::MessageBoxW(window_, text.c_str(), L"About Brinecount", MB_OK | MB_ICONINFORMATION);
    } else if (chosen == kQuitItem) {
        ::PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

std::optional<PictureId> Win32Form::ButtonAt(int x, int y) const {
    const std::span<const ControlSpec> layout = FormLayout();
    for (auto c = layout.rbegin(); c != layout.rend(); ++c) {
        if ((c->kind != ControlKind::Picture && c->kind != ControlKind::Button) ||
            !Contains(*c, x, y)) {
            continue;
        }
        const Picture& picture = pictures_[static_cast<std::size_t>(c->id)];
        if (!picture.visible) {
            continue;  // a hidden control takes no click
        }
        if (c->kind == ControlKind::Button) {
            return static_cast<PictureId>(c->id);
        }
        return std::nullopt;  // a picture above takes the click
    }
    return std::nullopt;
}

bool Win32Form::OverLabel4(int x, int y) const {
    return Contains(*labels_[static_cast<std::size_t>(LabelId::Label4)].spec, x, y);
}

void Win32Form::ButtonDown(PictureId id) {
    core_.PressButton(id);
}

void Win32Form::ButtonUp(PictureId id) {
    Run([this, id] { core_.ReleaseButton(id); });
}

void Win32Form::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        if (failureClient_ != nullptr) {
            failed_ = true;
            std::exchange(failureClient_, nullptr)
                ->Answer(ErrorReply(ErrorShowing::BoxText(error.what())));
        }
        ShowError(error.what());
    }
    FollowUpPoll();
}

void Win32Form::FollowUpPoll() {
    if (!polling_) {
        return;
    }
    if (const auto wait = followUp_.AfterPoll(core_.DataFileSettlesIn())) {
        ::SetTimer(window_, kEarlyPollTimer, std::max<UINT>(USER_TIMER_MINIMUM, wait->count()),
                   nullptr);
    }
}

void Win32Form::ShowError(const std::string& errorText) {
    ++openBoxes_;
    ::MessageBoxW(window_, WidePath(ErrorShowing::BoxText(errorText)).c_str(), L"Brinecount",
                  MB_OK | MB_ICONERROR);
    --openBoxes_;
}

// Ticks go on while an error box is open; a tick then waits for the box.
void Win32Form::Timer1Timer() {
    if (openBoxes_ > 0) {
        return;
    }
    if (const std::optional<std::string> shown =
            errorShowing_.Poll([this] { core_.Timer1Timer(); })) {
        ShowError(*shown);
    }
    FollowUpPoll();
}

void Win32Form::SetCaption(LabelId label, const std::string& text) {
    Label& l = labels_[static_cast<std::size_t>(label)];
    if (l.text != text) {
        l.text = text;
        Invalidate(Area(*l.spec));
    }
}

std::string Win32Form::Caption(LabelId label) const {
    return labels_[static_cast<std::size_t>(label)].text;
}

void Win32Form::SetPictureVisible(PictureId picture, bool visible) {
    Picture& p = PictureOf(picture);
    p.shown = visible;
    Invalidate(Area(*p.spec));
}

void Win32Form::AssignPicture(PictureId target, PictureId source) {
    Picture& p = PictureOf(target);
    p.picture = PictureOf(source).picture;
    Invalidate(Area(*p.spec));
}

void Win32Form::LoadPicture(PictureId target, const std::string& path) {
    const std::string bytes = ReadPictureFile(store_, path);
    std::optional<PixelPicture> picture = PictureDecoder::Decode(bytes);
    if (!picture) {
        PictureUnreadable(path);
    }
    Picture& p = PictureOf(target);
    p.picture = std::move(*picture);
    Invalidate(Area(*p.spec));
}

void Win32Form::CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) {
    Picture& p = PictureOf(target);
    p.picture.CopyFrom(to, PictureOf(source).picture, from);
    Invalidate({p.spec->left + to.left, p.spec->top + to.top, p.spec->left + to.right,
                p.spec->top + to.bottom});
}

void Win32Form::SetShape(ShapeId shape, int height, int top) {
    PixelRect& r = shapes_[static_cast<std::size_t>(shape)];
    Invalidate(r);
    r = PixelRect{r.left, top, r.right, top + height};
    Invalidate(r);
}

void Win32Form::ClearList(ListId list) {
    List& l = ListOf(list);
    l.entries.clear();
    ::SendMessageW(l.window, CB_RESETCONTENT, 0, 0);
}

void Win32Form::AppendToList(ListId list, const std::string& entry) {
    List& l = ListOf(list);
    l.entries.push_back(entry);
    ::SendMessageW(l.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry).c_str()));
}

int Win32Form::ListCount(ListId list) const {
    return static_cast<int>(ListOf(list).entries.size());
}

int Win32Form::FindInList(ListId list, const std::string& text) const {
    const std::vector<std::string>& entries = ListOf(list).entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (SameText(entries[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Win32Form::ListPosition(ListId list) const {
    return static_cast<int>(::SendMessageW(ListOf(list).window, CB_GETCURSEL, 0, 0));
}

void Win32Form::SetListPosition(ListId list, int position) {
    ::SendMessageW(ListOf(list).window, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

std::string Win32Form::ListText(ListId list) const {
    const int position = ListPosition(list);
    const std::vector<std::string>& entries = ListOf(list).entries;
    return position >= 0 && position < static_cast<int>(entries.size())
               ? entries[static_cast<std::size_t>(position)]
               : std::string();
}

// Paints what changed at once, so a slow disk never holds back what the player sees.
void Win32Form::Present() {
    if (::IsWindowVisible(window_)) {
        ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ::GdiFlush();
    }
}

void Win32Form::OfferText(const std::string& text) {
    const std::wstring wide = Wide(text);
    if (!::OpenClipboard(window_)) {
        return;
    }
    ::EmptyClipboard();
    const std::size_t size = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size)) {
        std::memcpy(::GlobalLock(memory), wide.c_str(), size);
        ::GlobalUnlock(memory);
        if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
            ::GlobalFree(memory);
        }
    }
    ::CloseClipboard();
}

}  // namespace brine
