#include "win/VesselLists.h"

#include "text/WideText.h"
#include "text/Windows1252.h"

namespace brine {

namespace {

COLORREF ColourRef(Colour c) {
    return RGB(c.red, c.green, c.blue);
}

}  // namespace

// The brushes belong to this object; the combo boxes are child windows and go with their parent.
VesselLists::~VesselLists() {
    for (List& list : lists_) {
        if (list.brush != nullptr) {
            ::DeleteObject(list.brush);
        }
    }
}

void VesselLists::Create(HWND window, const Face& face) {
    for (const ControlSpec& c : FormLayout()) {
        if (c.kind != ControlKind::List) {
            continue;
        }
        List& list = lists_[static_cast<std::size_t>(c.id)];
        list.colour = c.colour;
        list.brush = ::CreateSolidBrush(ColourRef(c.colour));
        list.window = ::CreateWindowExW(
            0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, c.left,
            c.top, c.width, 200, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBaseId + c.id)), nullptr, nullptr);
        const Face::List& shown = face.ListOf(static_cast<ListId>(c.id));
        for (const std::string& entry : shown.entries) {
            Append(static_cast<ListId>(c.id), entry);
        }
        SetPosition(static_cast<ListId>(c.id), shown.position);
    }
}

HBRUSH VesselLists::Colours(HDC dc, HWND control) const {
    for (const List& list : lists_) {
        // The drop-down part is a window of its own that asks for colours under its own handle, so
        // that handle is looked up too.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (list.window != nullptr && ::GetComboBoxInfo(list.window, &info) &&
            (control == list.window || control == info.hwndList || control == info.hwndItem)) {
            ::SetTextColor(dc, RGB(255, 255, 255));
            ::SetBkColor(dc, ColourRef(list.colour));
            return list.brush;
        }
    }
    return nullptr;
}

void VesselLists::Clear(ListId list) {
    ::SendMessageW(Of(list).window, CB_RESETCONTENT, 0, 0);
}

void VesselLists::Append(ListId list, const std::string& entry) {
    ::SendMessageW(Of(list).window, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(WideOf1252(entry).c_str()));
}

// Gives CB_ERR, which is -1, when nothing is chosen; Text turns that into an empty string.
int VesselLists::Position(ListId list) const {
    return static_cast<int>(::SendMessageW(Of(list).window, CB_GETCURSEL, 0, 0));
}

// A position of -1 clears the choice. CB_SETCURSEL does not notify the parent, so a choice set
// here does not come back as WM_COMMAND.
void VesselLists::SetPosition(ListId list, int position) {
    ::SendMessageW(Of(list).window, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

}  // namespace brine
