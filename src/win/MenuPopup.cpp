/*
 * Builds a native popup menu from a tree of entries, shows it and turns the command picked back
 * into the entry's choice. Building and lookup share one list, in which an item's position gives
 * its command number.
 */
#include "win/MenuPopup.h"

#include "text/WideText.h"

namespace brine {

namespace {

// Starting above zero keeps item numbers apart from the 0 that means nothing was chosen.
constexpr UINT kFirstItem = 1000;  // + the entry's place among the menu's entries

void AddEntries(HMENU menu, const std::vector<MenuEntry>& entries, std::vector<MenuChoice>& items) {
    for (const MenuEntry& entry : entries) {
        if (entry.label.empty()) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!entry.submenu.empty()) {
            HMENU submenu = ::CreatePopupMenu();
            // The same list goes down into submenus, so numbers stay unique: an item, a submenu of
            // two and another item get 1000, 1001 and 1002, then 1003.
            AddEntries(submenu, entry.submenu, items);
            ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu),
                          WidePath(entry.label).c_str());
        } else {
            // Added before the number is computed, hence the size minus one below.
            items.push_back(entry.choice);
            ::AppendMenuW(menu, MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED),
                          kFirstItem + items.size() - 1, WidePath(entry.label).c_str());
        }
    }
}

}  // namespace

std::optional<MenuChoice> ShowMenuPopup(HWND owner, POINT at,
                                        const std::vector<MenuEntry>& entries) {
    HMENU menu = ::CreatePopupMenu();
    std::vector<MenuChoice> items;
    AddEntries(menu, entries, items);
    // TPM_RETURNCMD makes the call wait and return the command itself instead of posting it to the
    // owner.
    const UINT chosen = static_cast<UINT>(::TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
    ::DestroyMenu(menu);  // with its submenus
    if (chosen < kFirstItem || chosen >= kFirstItem + items.size()) {
        return std::nullopt;
    }
    return items[chosen - kFirstItem];
}

}  // namespace brine
