/*
 * Parses the vessel section of the configuration into a fixed grid of text cells and links the two
 * vessel lists to its rows. ReadVesselTable fills the grid, FillVesselLists then lists the rows
 * that can be chosen and remembers their order, and RowOfListPosition uses that order to lead from
 * a list entry back to its row. Numbers stay text here; callers convert them.
 */
#include "battle/VesselTable.h"

#include "io/Fingerprint.h"

#include "model/IntegerText.h"

namespace brine {

namespace {

constexpr std::string_view kHeading = "SHIP STATS";
constexpr std::string_view kSectionEnd = "----------";
constexpr std::string_view kMonster = "monster";
constexpr std::size_t kLabelWidth = 4;  // each line from field 5 on starts with a label

}  // namespace

const std::string& VesselTable::Field(int row, int field) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kEmpty;
    if (row < 1 || row > kRows || field < 1 || field > kFields) {
        return kEmpty;
    }
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(field - 1)];
}

void VesselTable::ReadVesselTable(const LineBuffer& config) {
    for (auto& row : cells_) {
        row.fill(std::string());
    }
    int vessel = 0;  // none yet
    int field = 1;
    // Starts two lines below the heading; the line directly under it is not read.
    int i = config.Find(kHeading) + 2;
    for (;;) {
        const std::string line = config.Line(i);
        if (line != kSectionEnd) {
            if (!line.empty() && line[0] == '[') {
                // The number is the three characters after the bracket, so "[012]" opens the block
                // of vessel 12.
                vessel = StrToInt(std::string_view(line).substr(1, 3));
                field = 1;
            } else {
                // An empty line fills a cell like any other, so a field's number is its line's
                // place in the block. Lines up to field 4 are kept whole; later ones lose their
                // label, and one of four characters or fewer gives an empty cell.
                if (vessel >= 1 && vessel <= kRows && field <= kFields) {
                    cells_[static_cast<std::size_t>(vessel - 1)]
                          [static_cast<std::size_t>(field - 1)] =
                              field <= 4
                                  ? line
                                  : (line.size() > kLabelWidth ? line.substr(kLabelWidth) : "");
                }
                if (field <= kFields) {
                    ++field;
                }
            }
        }
        ++i;
        if (config.Line(i) == kSectionEnd || i >= config.Count()) {
            break;
        }
    }
}

void VesselTable::FillVesselLists(FormControls& form) {
    listedRows_.clear();
    for (int row = 1; row <= kRows; ++row) {
        if (!Field(row, 1).empty() && Field(row, 2) != kMonster) {
            listedRows_.push_back(row);
        }
    }
    // Both lists get the same entries in the same order, so listedRows_ serves either. With row 2
    // a monster and rows 1 and 3 named, position 1 stands for row 3.
    for (const ListId list : {ListId::ComboBox1, ListId::ComboBox2}) {
        form.ClearList(list);
        for (const int row : listedRows_) {
            form.AppendToList(list, Field(row, 1));
        }
    }
    listsFilled_ = true;
}

int VesselTable::RowOfListPosition(int position) const {
    if (position < 0) {
        return 0;
    }
    if (!listsFilled_) {
        return position + 1 <= kRows ? position + 1 : 0;
    }
    return static_cast<std::size_t>(position) < listedRows_.size()
               ? listedRows_[static_cast<std::size_t>(position)]
               : 0;
}

std::string VesselTable::Fingerprint() const {
    std::string cells;
    for (const auto& row : cells_) {
        for (const std::string& cell : row) {
            cells += cell;
            cells += '\0';  // keeps "ab","c" apart from "a","bc"
        }
    }
    return brine::Fingerprint(cells);
}

}  // namespace brine
