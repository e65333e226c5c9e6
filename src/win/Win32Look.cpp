/*
 * Turns the look the core worked out into the window's styles, size, position, list font and
 * hints. Apply is the way in for the player's settings and DisplayChanged for a new display scale;
 * both reach Resize, which multiplies the player's zoom by the display's scale and lays everything
 * out again from the form's table. AddHints and Resize walk that table in the same order, because
 * the hints' ids are their positions in it. Places are those of the client area's corner, not the
 * frame's.
 */
#include "win/Win32Look.h"

#include <commctrl.h>

#include <algorithm>

#include "action/PlayerAction.h"
#include "face/FormLayout.h"
#include "text/WideText.h"
#include "text/Windows1252.h"
#include "win/DisplayDpi.h"
#include "win/FormFont.h"

namespace brine {

namespace {

// The controls with a hint: the buttons and the lists, in the order of the form's table.
bool HasHint(const ControlSpec& c) {
    // A picture counts only when it stands for an action; other pictures get no hint.
    return c.kind == ControlKind::List ||
           (c.kind == ControlKind::Picture && ActionOfButton(static_cast<PictureId>(c.id)));
}

// Carried through EnumDisplayMonitors as its LPARAM: the choice of area goes in, the rectangles
// come out.
struct ScreenList {
    bool workAreas = false;
    std::vector<ScreenRect> screens;
};

BOOL CALLBACK AddScreen(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    auto* screens = reinterpret_cast<ScreenList*>(list);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // A monitor that cannot be queried is left out, and the enumeration goes on.
    if (::GetMonitorInfoW(monitor, &info)) {
        const RECT& r = screens->workAreas ? info.rcWork : info.rcMonitor;
        screens->screens.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    return TRUE;
}

}  // namespace

// 96 dpi is 100 %, so a display at 192 dpi gives WholeScale a ratio of 2.0.
Win32Look::Win32Look(HWND window, std::array<HWND, 2> lists, std::function<void(int zoom)> zoomed)
    : window_(window),
      lists_(lists),
      displayScale_(WholeScale(DisplayDpi(window) / 96.0)),
      zoomed_(std::move(zoomed)) {}

Win32Look::~Win32Look() {
    if (listFont_ != nullptr) {
        ::DeleteObject(listFont_);
    }
}

void Win32Look::AddHints() {
    tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
    // Without the tooltip window the form still works; Resize checks for it too.
    if (tips_ == nullptr) {
        return;
    }
    for (const ControlSpec& c : FormLayout()) {
        if (!HasHint(c)) {
            continue;
        }
        hints_.push_back(WideOf1252(c.text));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = window_;
        // Ids count from 1, as the hint is already in the list. A list uses up its number as well:
        // if the third hint is a list's, the next button is 4.
        tool.uId = hints_.size();
        tool.rect = OnWindow(AreaOf(c));
        tool.lpszText = hints_.back().data();
        // A list is a window of its own and gets the mouse itself, so its tool is known by its
        // handle and needs no rectangle.
        if (c.kind == ControlKind::List) {
            tool.uFlags |= TTF_IDISHWND;
            tool.uId = reinterpret_cast<UINT_PTR>(lists_[static_cast<std::size_t>(c.id)]);
        }
        ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// The whole look, as the core worked it out.
void Win32Look::Apply(const WindowLook& look) {
    ::SetWindowPos(window_, look.stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    opacity_ = look.opacity;
    takesClicks_ = look.takesClicks;
    ApplyStyles();
    // Resizes only when the player's zoom changed, the combined zoom is out of date, or the window
    // was never sized; the last covers a first look whose zoom equals the starting value.
    if (look.zoom != playerZoom_ || zoom_ != playerZoom_ * displayScale_ || !sized_) {
        playerZoom_ = look.zoom;  // one of the zooms the settings allow
        Resize();
    }
    if (look.place) {
        MoveTo(*look.place);
    }
}

// At 100 % and taking clicks the window is not layered at all: Windows draws it as any other.
void Win32Look::ApplyStyles() {
    const LONG_PTR style = ::GetWindowLongPtrW(window_, GWL_EXSTYLE);
    const int opacity = opacity_;
    // Letting clicks through needs the layered style even at 100 %, as WS_EX_TRANSPARENT passes
    // the mouse to windows below only together with it.
    const bool layered = opacity < 100 || !takesClicks_;
    LONG_PTR wanted = layered ? style | WS_EX_LAYERED : style & ~LONG_PTR{WS_EX_LAYERED};
    wanted = takesClicks_ ? wanted & ~LONG_PTR{WS_EX_TRANSPARENT} : wanted | WS_EX_TRANSPARENT;
    if (wanted != style) {
        ::SetWindowLongPtrW(window_, GWL_EXSTYLE, wanted);
        if (!layered && (style & WS_EX_LAYERED) != 0) {  // drawn anew as a plain window
            ::RedrawWindow(window_, nullptr, nullptr,
                           RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
    // Outside the style check, so that going from 80 to 60 % takes effect although the styles stay
    // the same. An opacity of 50 gives an alpha of 127.
    if (layered) {
        ::SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(opacity * 255 / 100), LWA_ALPHA);
    }
}

// Takes only the corner of the suggested rectangle; the size comes from Resize, which keeps to the
// zoom's multiples of the face.
void Win32Look::DisplayChanged(UINT dpi, const RECT& suggested) {
    displayScale_ = WholeScale(dpi / 96.0);
    ::SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Resize();
}

void Win32Look::Resize() {
    sized_ = true;
    // Set before anything is laid out, since OnWindow reads it. A player's zoom of 2 on a display
    // scale of 2 gives 4.
    zoom_ = playerZoom_ * displayScale_;
    // Starts from the wanted client area and widens it by the frame, so the face keeps its full
    // size inside.
    RECT frame{0, 0, kFaceWidth * zoom_, kFaceHeight * zoom_};
    ::AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
    ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HFONT previous = listFont_;
    listFont_ = MakeFormFont(kFormFontPixelHeight * zoom_);
    UINT_PTR tool = 0;
    for (const ControlSpec& c : FormLayout()) {
        // The height given to MoveWindow includes the dropped-down part: 400 pixels at zoom 2,
        // with rows of 24.
        if (c.kind == ControlKind::List) {
            const HWND list = lists_[static_cast<std::size_t>(c.id)];
            ::SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), TRUE);
            // The closed list is as tall as the form has it.
            ::SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), (c.height - 6) * zoom_);
            ::SendMessageW(list, CB_SETITEMHEIGHT, 0, 12 * zoom_);
            ::MoveWindow(list, c.left * zoom_, c.top * zoom_, c.width * zoom_, 200 * zoom_, TRUE);
            // Skips the number AddHints used up for this list, so the buttons after it keep their
            // ids.
            ++tool;
        } else if (HasHint(c) && tips_ != nullptr) {
            TTTOOLINFOW info{};
            info.cbSize = sizeof info;
            info.hwnd = window_;
            info.uId = ++tool;
            info.rect = OnWindow(AreaOf(c));
            ::SendMessageW(tips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
        }
    }
    // Deleted only now that both lists have been given the new font; until then they still draw
    // with this one.
    if (previous != nullptr) {
        ::DeleteObject(previous);
    }
    if (zoomed_) {
        zoomed_(zoom_);  // the face's picture at the new size, the whole window invalidated
    }
}

RECT Win32Look::OnWindow(const PixelRect& area) const {
    return RECT{area.left * zoom_, area.top * zoom_, area.right * zoom_, area.bottom * zoom_};
}

// A minimised window has no place worth keeping, so none is given.
std::optional<ScreenPoint> Win32Look::Place() const {
    if (::IsIconic(window_)) {
        return std::nullopt;
    }
    POINT origin{0, 0};
    ::ClientToScreen(window_, &origin);
    return ScreenPoint{origin.x, origin.y};
}

// SetWindowPos moves the frame, so the client area's offset within it is taken off. With the frame
// at (100, 100) and the client corner at (108, 131), a place of (50, 60) puts the frame at (42,
// 29), and Place then answers (50, 60).
void Win32Look::MoveTo(ScreenPoint place) {
    POINT origin{0, 0};
    ::ClientToScreen(window_, &origin);
    RECT frame{};
    ::GetWindowRect(window_, &frame);
    ::SetWindowPos(window_, nullptr, place.x - (origin.x - frame.left),
                   place.y - (origin.y - frame.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::vector<ScreenRect> Win32Look::Screens(bool workAreas) {
    // May live on the stack: the enumeration is finished when the call returns.
    ScreenList list{workAreas, {}};
    ::EnumDisplayMonitors(nullptr, nullptr, &AddScreen, reinterpret_cast<LPARAM>(&list));
    return list.screens;
}

}  // namespace brine
