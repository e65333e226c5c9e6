// The two vessel lists of the Windows window: drop-down lists in the form's colours that keep
// the bytes each entry was made from, so choosing one gives them back exactly.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "face/FormControls.h"
#include "face/FormLayout.h"

namespace brine {

class VesselLists {
  public:
    // Identifiers of the lists' WM_COMMAND messages: this plus the list.
    static constexpr int kBaseId = 100;

    VesselLists() = default;
    ~VesselLists();
    VesselLists(const VesselLists&) = delete;
    VesselLists& operator=(const VesselLists&) = delete;

    // Makes both lists in the window, filled with the form's names, the first chosen.
    void Create(HWND window);
    std::array<HWND, 2> Windows() const { return {lists_[0].window, lists_[1].window}; }
    // The brush to paint a list's part with, after setting its colours; none for another
    // control.
    HBRUSH Colours(HDC dc, HWND control) const;

    void Clear(ListId list);
    void Append(ListId list, const std::string& entry);
    int Count(ListId list) const;
    int Find(ListId list, const std::string& text) const;
    int Position(ListId list) const;
    void SetPosition(ListId list, int position);
    std::string Text(ListId list) const;

  private:
    struct List {
        HWND window = nullptr;
        std::vector<std::string> entries;
        HBRUSH brush = nullptr;
        Colour colour{};
    };
    std::array<List, 2> lists_{};

    List& Of(ListId id) { return lists_[static_cast<std::size_t>(id)]; }
    const List& Of(ListId id) const { return lists_[static_cast<std::size_t>(id)]; }
};

}  // namespace brine
