/*
 * Turns battles into CSV and into a plain table and checks the exact text. Single cells are tested
 * first, for quoting and for names that a spreadsheet would run as formulas; whole rows then show
 * that text cells get this treatment while figures stay numbers. The table test covers control
 * characters in names.
 */
#include "history/HistoryCsv.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

struct FieldCase {
    std::string name;
    std::string text;
    // The whole cell as written to the file, with its outer quotes if it has them.
    std::string field;
};

class CsvFields : public testing::TestWithParam<FieldCase> {};

// Runs for both tables below. A comma, quote or line break puts the cell in quotes, with inner
// quotes doubled. A first character that could start a formula gets an apostrophe before it,
// inside the quotes if there are any; the same character further in changes nothing.
TEST_P(CsvFields, AreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(CsvTextField(GetParam().text), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvFields,
                         testing::Values(FieldCase{"Plain", "War Brig", "War Brig"},
                                         FieldCase{"Comma", "Brig, the second",
                                                   "\"Brig, the second\""},
                                         FieldCase{"Quote", "the \"Gull\"", "\"the \"\"Gull\"\"\""},
                                         FieldCase{"LineBreak", "a\r\nb", "\"a\r\nb\""},
                                         FieldCase{"Utf8", "Fr\xc3\xa9gate", "Fr\xc3\xa9gate"},
                                         FieldCase{"Empty", "", ""}),
                         [](const auto& info) { return info.param.name; });

// Names come from a shared Config.txt: none may run as a formula when the file is opened.
INSTANTIATE_TEST_SUITE_P(Formulas, CsvFields,
                         testing::Values(FieldCase{"Equals", "=HYPERLINK(\"http://x\",\"a\")",
                                                   "\"'=HYPERLINK(\"\"http://x\"\",\"\"a\"\")\""},
                                         FieldCase{"At", "@SUM(1+1)", "'@SUM(1+1)"},
                                         FieldCase{"Plus", "+1+2", "'+1+2"},
                                         FieldCase{"Minus", "-2+3", "'-2+3"},
                                         FieldCase{"Tab", "\tx", "'\tx"},
                                         FieldCase{"CarriageReturn", "\rx", "\"'\rx\""},
                                         FieldCase{"InsideIsText", "Brig=1", "Brig=1"}),
                         [](const auto& info) { return info.param.name; });

TEST(HistoryCsv, HasAHeaderAndOneRowPerBattleEndedByCrLf) {
    BattleRecord b;
    b.startMs = 0;
    b.endMs = 61000;
    b.own = {"Sloop, old", 20, 2, 5, 2, 1, 0};
    b.enemy = {"Cutter", 25, 2, 10, 5, 0, 0};
    b.report = "/vessel \"win\"";
    const std::string csv = HistoryCsv({b, b});
    ASSERT_EQ(csv.substr(0, 17), "start,end,duratio");
    // One header and two rows; the battle given twice is written twice.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), 3);
    // 61000 ms become 61 seconds. Own damage 5 at 2 a ball is 2.5 balls and 25.0 percent of 20;
    // the enemy's 10 is 5.0 balls and 40.0 percent of 25.
    EXPECT_NE(csv.find("1970-01-01T00:00:00.000Z,1970-01-01T00:01:01.000Z,61,,\"Sloop, old\","
                       "20,5,2.5,25.0,Cutter,25,10,5.0,40.0,0,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",\"/vessel \"\"win\"\"\"\r\n"), std::string::npos);
}

// Text cells are kept from running; numbers, negative ones too, stay numbers.
TEST(HistoryCsv, NamesAreTextAndFiguresNumbers) {
    BattleRecord b;
    // The figures start with a minus just as the enemy's name does, but only the name may get an
    // apostrophe. Damage -5 gives -2.5 balls, and -5 of -20 is 25.0 percent.
    b.own = {"=1+1", -20, 2, -5, 2, 1, 0};
    b.enemy = {"-Cutter", 25, 2, 10, 5, 0, 0};
    b.report = "@x";
    const std::string csv = HistoryCsv({b});
    EXPECT_NE(csv.find(",'=1+1,-20,-5,-2.5,25.0,'-Cutter,25,10,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",'@x\r\n"), std::string::npos) << csv;
}

TEST(HistoryTable, ShowsNamesWithoutTheirControlCharacters) {
    BattleRecord b;
    // A terminal would obey this sequence and change its window title, so the table has to spell
    // the two control characters out as visible text.
    b.own = {"\x1b]0;owned\x07Sloop", 20, 2, 0, 0, 0, 0};
    const std::string table = HistoryTable({b});
    EXPECT_EQ(table.find('\x1b'), std::string::npos);
    EXPECT_NE(table.find("\\x1b]0;owned\\x07Sloop"), std::string::npos) << table;
}

}  // namespace
}  // namespace brine
