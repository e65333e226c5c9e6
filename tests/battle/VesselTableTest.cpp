/*
 * Feeds short vessel texts to VesselTable and checks which row and field each line lands in, and
 * which rows reach the vessel lists. A header such as [003] chooses the row, and the lines after
 * it fill that row's fields from 1 upwards. Read takes the usual path: lines to CRLF text, text to
 * table, table to form. The tests of bad headers call ReadVesselTable themselves, because an
 * exception out of Read's constructor would leave no table to look at.
 */
#include "battle/VesselTable.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "io/BrineError.h"

namespace brine {
namespace {

using test::CrLf;
using test::TestFace;

struct Read {
    VesselTable table;
    TestFace form;
    explicit Read(const std::vector<std::string>& lines) {
        // The buffer is gone when the constructor returns, while the tests read the fields later,
        // so the table may not keep views into it.
        LineBuffer buffer;
        buffer.LoadText(CrLf(lines));
        table.ReadVesselTable(buffer);
        table.FillVesselLists(form);
    }
    std::vector<std::string> Listed(ListId list = ListId::ComboBox1) const {
        return form.ListOf(list).entries;
    }
};

TEST(VesselTable, FindsTheHeadingInAnyCaseAndSkipsTheLineAfterIt) {
    // The fifth and sixth fields lose a label of four characters: "MxDm20" gives "20" and "RamD1"
    // gives "1". The line of hyphens ends the reading, so row 2 stays empty.
    Read read({"intro", "ship stats", "skipped", "[001]", "Sloop", "ship", "wood", "sloop.png",
               "MxDm20", "RamD1", "----------", "[002]", "Hidden"});
    EXPECT_EQ(read.table.Field(1, 1), "Sloop");
    EXPECT_EQ(read.table.Field(1, 4), "sloop.png");
    EXPECT_EQ(read.table.Field(1, 5), "20");
    EXPECT_EQ(read.table.Field(1, 6), "1");
    EXPECT_EQ(read.table.Field(2, 1), "");
    EXPECT_EQ(read.Listed(), (std::vector<std::string>{"Sloop"}));
    EXPECT_EQ(read.Listed(ListId::ComboBox2), (std::vector<std::string>{"Sloop"}));
}

TEST(VesselTable, WithoutHeadingReadingStartsAtTheSecondLine) {
    // With no heading to find, the first line is skipped, so [005] opens no row and "A" goes to
    // row 1.
    Read read({"[005]", "[001]", "A", "ship"});
    EXPECT_EQ(read.table.Field(1, 1), "A");
}

TEST(VesselTable, HyphensAtTheFirstPositionAreSkippedOnlyThere) {
    // The hyphens right after the skipped line are passed over, but the same line further down
    // ends the reading before [002]. A shorter or longer run, or one with a space behind it, is an
    // ordinary field.
    Read read({"SHIP STATS", "-", "----------", "[001]", "A", "---------", "----------- ",
               "-----------", "----------", "[002]", "B"});
    EXPECT_EQ(read.table.Field(1, 1), "A");
    EXPECT_EQ(read.table.Field(1, 2), "---------");
    EXPECT_EQ(read.table.Field(1, 3), "----------- ");
    EXPECT_EQ(read.table.Field(1, 4), "-----------");
    EXPECT_EQ(read.table.Field(2, 1), "");
}

TEST(VesselTable, EmptyLinesTakeAFieldAndShortLabelsGiveEmptyFields) {
    // "MxD" is shorter than the label and "MxDm" is nothing but the label; both must give an empty
    // field.
    Read read({"SHIP STATS", "", "[001]", "A", "", "kind", "pic", "MxD", "MxDm"});
    EXPECT_EQ(read.table.Field(1, 2), "");
    EXPECT_EQ(read.table.Field(1, 3), "kind");
    EXPECT_EQ(read.table.Field(1, 5), "");
    EXPECT_EQ(read.table.Field(1, 6), "");
}

TEST(VesselTable, ASecondBlockOfTheSameNumberWritesOverTheFirst) {
    // The second block has two fields only. A repeated header does not clear the row, so the
    // picture of the first block remains.
    Read read({"SHIP STATS", "", "[001]", "A", "ship", "wood", "a.png", "[001]", "B", "ship"});
    EXPECT_EQ(read.table.Field(1, 1), "B");
    EXPECT_EQ(read.table.Field(1, 4), "a.png");
}

TEST(VesselTable, ListsRowsInRowOrderLeavingOutMonstersAndNamelessRows) {
    // Row order decides, not the order in the text, and "monster" counts in any letter case. Row 4
    // has an empty name and is left out; the blank in "[ 12]" does no harm to the number.
    Read read({"SHIP STATS", "", "[003]", "Third", "ship", "[001]", "First", "Monster", "[002]",
               "Second", "monster", "[004]", "", "ship", "[ 12]", "Twelfth", "ship"});
    EXPECT_EQ(read.Listed(), (std::vector<std::string>{"First", "Third", "Twelfth"}));
    EXPECT_EQ(read.form.ListPosition(ListId::ComboBox1), -1);
    // Each entry stands for the row it was listed from, also behind an unlisted row.
    EXPECT_EQ(read.table.RowOfListPosition(1), 3);
    // Positions count from 0, so the third entry, Twelfth, stands for row 12. A position past the
    // end gives 0, which is no row.
    EXPECT_EQ(read.table.RowOfListPosition(2), 12);
    EXPECT_EQ(read.table.RowOfListPosition(3), 0);
}

TEST(VesselTable, LinesWithoutACellArePassedOver) {
    // Rows 0 and 21 lie just outside the table and row 20 just inside. Their names must vanish and
    // not end up in a neighbouring row.
    std::vector<std::string> lines{"SHIP STATS", "",          "stray field", "[000]", "Zero",
                                   "[021]",      "TwentyOne", "[99999",      "Big",   "[001]"};
    // Thirty lines run five past field 25, the last one checked; the surplus must neither change
    // that field nor keep [020] from being read.
    for (int field = 1; field <= 30; ++field) {
        lines.push_back("f" + std::to_string(field) + "-value");
    }
    lines.insert(lines.end(), {"[020]", "Last"});
    Read read(lines);
    EXPECT_EQ(read.table.Field(1, 1), "f1-value");
    EXPECT_EQ(read.table.Field(1, 25), "value");  // "f25-value" less its four-character label
    EXPECT_EQ(read.table.Field(20, 1), "Last");
    EXPECT_EQ(read.Listed(), (std::vector<std::string>{"f1-value", "Last"}));
}

struct HeaderCase {
    std::string name;
    std::string header;
    std::string error;
};

class VesselHeaderErrors : public testing::TestWithParam<HeaderCase> {};

TEST_P(VesselHeaderErrors, EndTheReadingAndKeepTheRowsBefore) {
    LineBuffer buffer;
    buffer.LoadText(CrLf({"SHIP STATS", "", "[001]", "Kept", GetParam().header, "Lost"}));
    VesselTable table;
    try {
        table.ReadVesselTable(buffer);
        FAIL() << "no error";
    } catch (const BrineError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().error);
    }
    EXPECT_EQ(table.Field(1, 1), "Kept");
}

// The number is the three characters after the bracket, whatever they are: "[12]" gives "12]",
// closing bracket included, and a lone "[" gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Headers, VesselHeaderErrors,
    testing::Values(HeaderCase{"BracketWithinThree", "[12]", "'12]' is not a valid integer value"},
                    HeaderCase{"Letters", "[abc]", "'abc' is not a valid integer value"},
                    HeaderCase{"BracketAlone", "[", "'' is not a valid integer value"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brine
