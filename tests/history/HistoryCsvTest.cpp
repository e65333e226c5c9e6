/*
 * Checks the table export: CsvField quotes a single field where needed, and HistoryCsv joins such
 * fields into a header and one row per battle.
 */
#include "history/HistoryCsv.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

struct FieldCase {
    std::string name;
    std::string text;
    std::string field;
};

class CsvFields : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvFields, AreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

// A comma, a quote or a line break forces quotes around the field, and a quote inside is doubled.
// Blanks and UTF-8 characters do not.
INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvFields,
                         testing::Values(FieldCase{"Plain", "War Brig", "War Brig"},
                                         FieldCase{"Comma", "Brig, the second",
                                                   "\"Brig, the second\""},
                                         FieldCase{"Quote", "the \"Gull\"", "\"the \"\"Gull\"\"\""},
                                         FieldCase{"LineBreak", "a\r\nb", "\"a\r\nb\""},
                                         FieldCase{"Utf8", "Fr\xc3\xa9gate", "Fr\xc3\xa9gate"},
                                         FieldCase{"Empty", "", ""}),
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
    // One header and two rows make three line ends, as no field here holds a break.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), 3);
    // 61000 ms is 61 seconds. Damage 5 at 2 a ball is 2.5 balls and 25.0 percent of 20; 10 at 2 is
    // 5.0 balls and 40.0 percent of 25.
    EXPECT_NE(csv.find("1970-01-01T00:00:00.000Z,1970-01-01T00:01:01.000Z,61,,\"Sloop, old\","
                       "20,5,2.5,25.0,Cutter,25,10,5.0,40.0,0,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",\"/vessel \"\"win\"\"\"\r\n"), std::string::npos);
}

}  // namespace
}  // namespace brine
