// The vessel figures of Config.txt: 20 rows of 25 text fields, read from its SHIP STATS section.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "face/FormControls.h"
#include "io/LineBuffer.h"

namespace brine {

class VesselTable {
  public:
    static constexpr int kRows = 20;
    static constexpr int kFields = 25;

    // Row 1 to 20, field 1 to 25; anything else reads as empty.
    const std::string& Field(int row, int field) const;

    // Fills the table from a buffer holding Config.txt. Lines that have no cell (before the
    // first vessel header, of a vessel numbered outside 1 to 20, past a block's 25th field) are
    // passed over. A header whose number is not integer text ends the reading with the
    // conversion error; the rows read before it stay.
    void ReadVesselTable(const LineBuffer& config);

    // Clears both lists and appends, row by row, every named row that is not a "monster".
    void FillVesselLists(FormControls& form);

    // Sixteen hexadecimal digits that change whenever a cell does: what a saved battle's
    // figures were made with.
    std::string Fingerprint() const;

    // The row a list position stands for: the row its entry was listed from. Before the lists
    // are filled, position p stands for row p + 1. 0 when the position holds no entry.
    int RowOfListPosition(int position) const;

  private:
    std::array<std::array<std::string, kFields>, kRows> cells_;
    std::vector<int> listedRows_;
    bool listsFilled_ = false;
};

}  // namespace brine
