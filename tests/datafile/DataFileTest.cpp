/*
 * Runs the tool through Harness and compares the data file's bytes with the state in memory. A
 * test usually puts a file in place and calls Start, which reads it and writes back a mended form
 * where needed; then it triggers events through the form's handlers. Label4DblClick acts as the
 * poll: it reads the file again and writes what an earlier failed save left over. Damage is stored
 * in millionths, so 2000000 means 2, and the repair log is a row of six-character entries such as
 * :HMRK:.
 */
#include "datafile/DataFile.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "datafile/StoredDamage.h"
#include "io/BrineError.h"

namespace brine {
namespace {

using test::CrLf;
using test::DataFileText;
using test::Harness;

TEST(DataFile, IsCreatedWithItsDefaultsWhenMissing) {
    Harness h;
    h.Start();
    EXPECT_EQ(
        h.Data(),
        "==HomeVessel==\r\nSloop\r\n==Message==\r\n\r\n==TallyOptions==\r\n+\r\n-\r\n+\r\n-\r\n"
        "-\r\n-\r\n-\r\n+\r\n-\r\n-\r\n==HomeDmg==\r\n0\r\n==HDRepair==\r\n\r\n");
    EXPECT_EQ(h.State().Home.VesselName, "Sloop");
    // The file has no section for the enemy, which starts as a Sloop too.
    EXPECT_EQ(h.State().Enemy.VesselName, "Sloop");
    EXPECT_EQ(h.State().MessageTemplate, "");
    // The ten lines below ==TallyOptions== map to the options by position: + stands at places 0, 2
    // and 7.
    EXPECT_EQ(h.State().Options, (std::array<bool, 10>{true, false, true, false, false, false,
                                                       false, true, false, false}));
}

TEST(DataFile, SectionsInAnyOrderAreReadAndOtherLinesKept) {
    Harness h;
    // Headings match in either case, and a section's value starts on the line right below its
    // heading. The notes and "-- options --" belong to no section and must survive a save.
    h.files.files[Harness::kData] = CrLf({"# my notes",
                                          "==hdrepair==",
                                          ":HMHT:",
                                          "==MESSAGE==",
                                          "Dmg [Home%-Dmg]",
                                          "-- options --",
                                          "==TallyOptions==",
                                          "-",
                                          "+",
                                          "+",
                                          "-",
                                          "-",
                                          "-",
                                          "-",
                                          "-",
                                          "-",
                                          "-",
                                          "==homevessel==",
                                          "war brig",
                                          "==HomeDmg==",
                                          "2000000",
                                          "end"});
    h.Start();
    EXPECT_EQ(h.State().MessageTemplate, "Dmg [Home%-Dmg]");
    EXPECT_TRUE(h.State().Has(Option::SinkScale));
    EXPECT_FALSE(h.State().Has(Option::MeleeScale));
    EXPECT_EQ(h.State().Home.VesselName, "War Brig");  // the list's spelling, written back
    EXPECT_EQ(h.State().Home.Damage, 2);
    EXPECT_EQ(h.State().Home.Log, ":HMHT:");
    h.tool.Image9MouseUp();  // own rock at 40: +2
    // The log entry is appended to the line already there and the damage becomes 2 + 2 = 4, stored
    // as 4000000. Headings keep the spelling they had in the file.
    EXPECT_EQ(h.Data(), CrLf({"# my notes",
                              "==hdrepair==",
                              ":HMHT::HMRK:",
                              "==MESSAGE==",
                              "Dmg [Home%-Dmg]",
                              "-- options --",
                              "==TallyOptions==",
                              "-",
                              "+",
                              "+",
                              "-",
                              "-",
                              "-",
                              "-",
                              "-",
                              "-",
                              "-",
                              "==homevessel==",
                              "War Brig",
                              "==HomeDmg==",
                              "4000000",
                              "end"}));
}

struct OptionCase {
    std::string name;
    std::string line;
    bool set;
};

class OptionLines : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionLines, OnlyAPlusAloneSetsAnOption) {
    Harness h;
    // All ten options start as minus, so a set option can only come from the line under test.
    h.files.files[Harness::kData] = DataFileText("Sloop", "0", "", "----------");
    // Replaces the first line below the heading, the one MeleeScale is read from.
    h.SetDataValue("==TallyOptions==", GetParam().line);
    h.Start();
    EXPECT_EQ(h.State().Has(Option::MeleeScale), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OptionLines,
    testing::Values(OptionCase{"Plus", "+", true}, OptionCase{"Minus", "-", false},
                    OptionCase{"BlankPlus", " +", false}, OptionCase{"PlusBlank", "+ ", false},
                    OptionCase{"Yes", "yes", false}, OptionCase{"Empty", "", false}),
    [](const auto& info) { return info.param.name; });

struct StartRepairCase {
    std::string name;
    std::string damage;
    std::string log;
    // What the file holds after Start, as opposed to the text it was given.
    std::string savedDamage;
    std::string savedLog;
    Extended homeDamage;
};

class StartRepairs : public testing::TestWithParam<StartRepairCase> {};

TEST_P(StartRepairs, UnreadableDamageAndShortLogsAreMendedAtStart) {
    const StartRepairCase& c = GetParam();
    Harness h;
    h.files.files[Harness::kData] = DataFileText("Sloop", c.damage, c.log);
    h.Start();
    EXPECT_EQ(h.DataValue("==HomeDmg=="), c.savedDamage);
    EXPECT_EQ(h.DataValue("==HDRepair=="), c.savedLog);
    EXPECT_EQ(h.State().Home.Damage, c.homeDamage);
}

// A leading blank is accepted and dropped on writing, but a trailing one makes the number
// unreadable and the damage 0. A log of three characters is cleared, while one of five stays even
// though its entry is incomplete. 12500000 millionths read as 12.5.
INSTANTIATE_TEST_SUITE_P(
    Start, StartRepairs,
    testing::Values(StartRepairCase{"Letters", "abc", "", "0", "", 0},
                    StartRepairCase{"LeadingBlank", " 12500000", ":HMHT:", "12500000",
                                    ":HMHT:", 12.5L},
                    StartRepairCase{"TrailingBlank", "12500000 ", "", "0", "", 0},
                    StartRepairCase{"ThreeCharacterLog", "0", ":HM", "0", "", 0},
                    StartRepairCase{"FiveCharacterLog", "0", ":HMHT", "0", ":HMHT", 0},
                    // Written by the tool itself above 2147.483647: read back as written.
                    StartRepairCase{"Above32Bits", "2147500000", "", "2147500000", "", 2147.5L}),
    [](const auto& info) { return info.param.name; });

TEST(DataFile, LfOnlyFilesAreRewrittenWithCrLfAtStart) {
    Harness h;
    h.files.files[Harness::kData] =
        "==HomeVessel==\nSloop\n==Message==\n\n==TallyOptions==\n+\n-\n+\n-\n-\n-\n-\n+\n-\n-\n"
        "==HomeDmg==\n0\n==HDRepair==\n\n";
    h.Start();
    // The lines are the same as before and only the breaks differ, which is enough for Start to
    // write the file.
    EXPECT_EQ(h.Data(), DataFileText("Sloop", "0", ""));
}

TEST(DataFile, SavesThatWouldWriteTheSameBytesAreLeftOut) {
    Harness h;
    h.files.files[Harness::kData] = DataFileText("Sloop", "0", "");
    h.Start();
    // The file already has the exact form the tool would write, so Start leaves it alone.
    EXPECT_EQ(h.files.writes, 0);
    h.tool.Image7MouseUp();
    // One event changes the file with a single write.
    EXPECT_EQ(h.files.writes, 1);
    h.ChooseEnemy("Sloop");  // stores the same damage again
    EXPECT_EQ(h.files.writes, 1);
}

struct FinalBreakCase {
    std::string name;
    std::string file;
    std::string after;
};

class FinalLineBreak : public testing::TestWithParam<FinalBreakCase> {};

TEST_P(FinalLineBreak, DecidesWhetherALogAfterTheLastMarkerIsWritten) {
    Harness h;
    h.Start();
    // Put in place after Start, so the mending at start does not touch it; the poll on the next
    // line takes it in before the rock is recorded.
    h.files.files[Harness::kData] = GetParam().file;
    h.tool.Label4DblClick();
    h.tool.Image9MouseUp();
    EXPECT_EQ(h.Data(), GetParam().after);
}

// The log belongs on the line below ==HDRepair==. With a break after the marker it goes in as a
// new last line, itself without a break. With no break, or no marker at all, the log is left out,
// yet the damage of 1 (a twentieth of the Sloop's 20) is still saved as 1000000.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalLineBreak,
    testing::Values(FinalBreakCase{"EndsWithBreak", "==HomeDmg==\r\n0\r\n==HDRepair==\r\n",
                                   "==HomeDmg==\r\n1000000\r\n==HDRepair==\r\n:HMRK:"},
                    FinalBreakCase{"NoFinalBreak", "==HomeDmg==\r\n0\r\n==HDRepair==",
                                   "==HomeDmg==\r\n1000000\r\n==HDRepair=="},
                    FinalBreakCase{"NoLogMarker", "Sloop\r\n==HomeDmg==\r\n0\r\n",
                                   "Sloop\r\n==HomeDmg==\r\n1000000\r\n"}),
    [](const auto& info) { return info.param.name; });

// Another program wrote a larger damage since the last poll; then an event of the own ship.
// Only the larger-only rule of a hit, rock or ram keeps it; a repair and a reset always write.
struct OutsideCase {
    std::string name;
    // The key pressed: r for a rock, u for a repair, 0 for a reset.
    char press;
    std::string storedDamage;
    std::string storedLog;
};

class OutsideDamage : public testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideDamage, IsKeptByTheLargerOnlyRuleAlone) {
    const OutsideCase& c = GetParam();
    Harness h;
    h.Start();
    h.ChooseOwn("War Brig");  // maximum 40, a rock is 2
    h.State().Home.Damage = 86;
    // Kept in step with the damage: 43 rocks of 2 make 86. The log carries just two entries,
    // enough to show one being added or taken away.
    h.State().Home.Rocks = 43;
    h.State().Home.Log = ":HMRK::HMRK:";
    // Changed behind the tool's back with no poll afterwards, so the tool still counts from 86
    // when the key arrives.
    h.SetDataValue("==HomeDmg==", "90000000");
    h.Press(std::string(1, c.press));
    EXPECT_EQ(h.DataValue("==HomeDmg=="), c.storedDamage);
    EXPECT_EQ(h.DataValue("==HDRepair=="), c.storedLog);
}

// The rock gives 86 + 2 = 88, less than the stored 90, so the file keeps 90000000 although the log
// gains its entry. The repair takes back one rock, and 42 * 2 = 84 is written over the larger 90.
// The reset stores 0 and empties the log.
INSTANTIATE_TEST_SUITE_P(Events, OutsideDamage,
                         testing::Values(OutsideCase{"RockOf88", 'r', "90000000",
                                                     ":HMRK::HMRK::HMRK:"},
                                         OutsideCase{"RepairTo42Rocks", 'u', "84000000", ":HMRK:"},
                                         OutsideCase{"Reset", '0', "0", ""}),
                         [](const auto& info) { return info.param.name; });

TEST(DataFile, ADeletedFileIsNeitherWrittenNorCreatedAgain) {
    Harness h;
    h.Start();
    h.files.files.erase(Harness::kData);
    // Counted after Start, which has already written the file it created.
    const int writes = h.files.writes;
    h.tool.Image7MouseUp();
    h.tool.Image11MouseUp();
    h.tool.Image12MouseUp();
    h.tool.Label4DblClick();
    EXPECT_EQ(h.files.writes, writes);
    EXPECT_EQ(h.files.files.count(Harness::kData), 0u);
    // Without a file the events still take effect in memory; only the saving is left out.
    EXPECT_EQ(h.State().RamSerial, 1);
}

// A save that keeps failing is reported, and the poll does not undo the event with the file's
// older content; the event reaches the file once saving works again.
TEST(DataFile, AFailedSaveIsReportedAndWrittenLater) {
    Harness h;
    h.Start();
    // Far more failures than the tries made before the counter is cleared below.
    h.files.failingWrites = 100;
    EXPECT_THROW(h.tool.Image9MouseUp(), BrineError);
    // The event is applied before the save is tried, so it stays in memory when the save throws.
    EXPECT_EQ(h.State().Home.Damage, 1);
    // Saving still fails here, but the poll must not throw, nor take the file's older 0 over the
    // unsaved 1.
    h.tool.Label4DblClick();
    EXPECT_EQ(h.State().Home.Damage, 1);
    EXPECT_EQ(h.DataValue("==HomeDmg=="), "0");
    h.files.failingWrites = 0;
    // No new event is needed: this poll alone brings both the damage and its log entry into the
    // file.
    h.tool.Label4DblClick();
    EXPECT_EQ(h.DataValue("==HomeDmg=="), "1000000");
    EXPECT_EQ(h.DataValue("==HDRepair=="), ":HMRK:");
    EXPECT_EQ(h.State().Home.Damage, 1);
}

}  // namespace
}  // namespace brine
