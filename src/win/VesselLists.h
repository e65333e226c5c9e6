// The two vessel lists of the Windows window: drop-down lists in the form's colours that show
// what the face's lists hold; the face keeps each entry's bytes and the choice.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "face/Face.h"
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

    // Makes both lists in the window, holding what the face's lists hold.
    void Create(HWND window, const Face& face);
    std::array<HWND, 2> Windows() const { return {lists_[0].window, lists_[1].window}; }
    // The brush to paint a list's part with, after setting its colours; none for another
    // control.
    HBRUSH Colours(HDC dc, HWND control) const;

    void Clear(ListId list);
    void Append(ListId list, const std::string& entry);
    // The entry the player chose in the drop-down; -1 for none.
    int Position(ListId list) const;
    void SetPosition(ListId list, int position);

  private:
    struct List {
        HWND window = nullptr;
        HBRUSH brush = nullptr;
        Colour colour{};
    };
    std::array<List, 2> lists_{};

    List& Of(ListId id) { return lists_[static_cast<std::size_t>(id)]; }
    const List& Of(ListId id) const { return lists_[static_cast<std::size_t>(id)]; }
};

}  // namespace brine
