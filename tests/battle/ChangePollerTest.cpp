#include "battle/ChangePoller.h"

#include <gtest/gtest.h>

#include "Harness.h"

namespace brine {
namespace {

using test::Harness;

struct Polling : testing::Test {
    Harness h;
    void SetUp() override {
        h.files.files[Harness::kData] = test::DataFileText("Sloop", "0", "", "-+-+------");
        h.Start();
        h.tool.Image7MouseUp();  // 2 of 20 stored
    }
};

TEST_F(Polling, NothingDifferingRedrawsNothing) {
    h.SetDataValue("==Message==", "gg [HomeCB-Dmg]");
    h.form.SetCaption(LabelId::Label1, "marker");
    const int copies = h.form.watch.pictureChanges;
    const int writes = h.files.writes;
    h.tool.Timer1Timer();
    EXPECT_EQ(h.form.watch.pictureChanges, copies);
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "marker");
    EXPECT_EQ(h.State().MessageTemplate, "gg [HomeCB-Dmg]");  // taken every time
    EXPECT_EQ(h.files.writes, writes);
}

TEST_F(Polling, ALargerOutsideDamageIsShownUnclamped) {
    h.SetDataValue("==HomeDmg==", "25000000");
    h.tool.Label4DblClick();
    EXPECT_EQ(h.State().Home.Damage, 25);
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "125%");
    EXPECT_EQ(h.State().Home.Hits, 1);
    EXPECT_EQ(h.State().Home.Blocks, 36);
    h.tool.Image9MouseUp();  // the next event shows the clamped figure again
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "100%");
}

TEST_F(Polling, ALeadingZeroIsTakenOverOnEveryPoll) {
    h.SetDataValue("==HomeDmg==", "02000000");
    h.form.SetCaption(LabelId::Label1, "marker");
    h.tool.Label4DblClick();
    EXPECT_EQ(h.State().Home.Damage, 2);
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "10%");
    h.form.SetCaption(LabelId::Label1, "marker");
    h.tool.Label4DblClick();
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "10%");
}

struct OptionChange {
    std::string name;
    std::string line;  // written over option 2 (SinkScale, set)
    bool logChanged;
    bool sinkAfter;
};

class PolledOptions : public Polling, public testing::WithParamInterface<OptionChange> {};

TEST_P(PolledOptions, OnlyAPlusOrMinusAgainstMemoryTriggersATakeOver) {
    const OptionChange& c = GetParam();
    std::string& data = h.Data();
    const std::string options = "==TallyOptions==\r\n-\r\n+\r\n";
    data.replace(data.find(options), options.size(), "==TallyOptions==\r\n-\r\n" + c.line + "\r\n");
    if (c.logChanged) {
        h.SetDataValue("==HDRepair==", ":HMHT::HMHT:");
    }
    h.tool.Label4DblClick();
    EXPECT_EQ(h.State().Has(Option::SinkScale), c.sinkAfter);
}

INSTANTIATE_TEST_SUITE_P(Lines, PolledOptions,
                         testing::Values(OptionChange{"Minus", "-", false, false},
                                         OptionChange{"OtherText", "x", false, true},
                                         OptionChange{"OtherTextWithLogChange", "x", true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Polling, AVesselNameInOtherCaseIsTakenInTheListsSpelling) {
    h.SetDataValue("==HomeVessel==", "war BRIG");
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.VesselName, "War Brig");
    EXPECT_EQ(h.State().Home.Max, 40);
    EXPECT_EQ(h.DataValue("==HomeVessel=="), "War Brig");
}

TEST_F(Polling, AnUnlistedVesselIsReplacedByTheCurrentOneAfterOneRound) {
    h.SetDataValue("==HomeVessel==", "Ghost Ship");
    const int reads = h.files.reads;
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.VesselName, "Sloop");
    EXPECT_EQ(h.form.ListText(ListId::ComboBox1), "Sloop");
    EXPECT_EQ(h.DataValue("==HomeVessel=="), "Sloop");
    EXPECT_LT(h.files.reads - reads, 10);  // no endless repetition
}

TEST_F(Polling, WithoutTheVesselMarkerTheFirstLineNamesTheVessel) {
    std::string& data = h.Data();
    data.replace(0, std::string("==HomeVessel==\r\nSloop\r\n").size(), "Cutter\r\n");
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.VesselName, "Cutter");
    h.ChooseOwn("Frigate");  // not written: the marker is missing
    EXPECT_EQ(h.Data().substr(0, 8), "Cutter\r\n");
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.VesselName, "Cutter");
}

struct RamCheckCase {
    std::string name;
    std::string storedLog;
    std::string enemyLogAfter;
    int enemyRamsAfter;
    int ramSerialAfter;
};

class EnemyRamCheck : public testing::TestWithParam<RamCheckCase> {};

// Three rams recorded: both logs hold :RM01::RM02::RM03:; another program rewrites the own log.
TEST_P(EnemyRamCheck, DropsRamsTheOwnLogNoLongerHolds) {
    const RamCheckCase& c = GetParam();
    Harness h;
    h.Start();
    h.tool.Image11MouseUp();
    h.tool.Image11MouseUp();
    h.tool.Image11MouseUp();
    EXPECT_EQ(h.State().Enemy.Log, ":RM01::RM02::RM03:");
    h.SetDataValue("==HDRepair==", c.storedLog);
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.Log, c.storedLog);
    EXPECT_EQ(h.State().Enemy.Log, c.enemyLogAfter);
    EXPECT_EQ(h.State().Enemy.Rams, c.enemyRamsAfter);
    EXPECT_EQ(h.State().Enemy.Damage, c.enemyRamsAfter);  // rams of 1, nothing else recorded
    EXPECT_EQ(h.State().RamSerial, c.ramSerialAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, EnemyRamCheck,
    testing::Values(RamCheckCase{"OneRemoved", ":RM01::RM03:", ":RM01::RM03:", 2, 2},
                    RamCheckCase{"LastRemoved", ":RM01::RM02:", ":RM01::RM02:", 2, 2},
                    // Two adjacent tokens: the second moves onto the position just examined.
                    RamCheckCase{"TwoAdjacentRemoved", ":RM03:", ":RM02::RM03:", 2, 1},
                    RamCheckCase{"SerialCountsTokens",
                                 ":RM01::HMHT::RM02::RM03:", ":RM01::RM02::RM03:", 3, 3}),
    [](const auto& info) { return info.param.name; });

TEST(ChangePoller, TheStoredTallyComesBackAfterARestart) {
    Harness first;
    first.Start();
    first.ChooseOwn("War Brig");
    first.tool.Image7MouseUp();
    first.tool.Image11MouseUp();
    const std::string data = first.Data();

    Harness second;
    second.files.files[Harness::kData] = data;
    second.Start();
    EXPECT_EQ(second.State().Home.VesselName, "War Brig");
    EXPECT_EQ(second.State().Home.Damage, 3);
    EXPECT_EQ(second.State().Home.Log, ":HMHT::RM01:");
    EXPECT_EQ(second.State().RamSerial, 1);
    EXPECT_EQ(second.State().Home.Hits, 0);
    EXPECT_EQ(second.Data(), data);
    second.tool.Image11MouseUp();
    EXPECT_EQ(second.State().Home.Log, ":HMHT::RM01::RM02:");
}

// Another program truncates the data file, writes its first lines, pauses, and writes the
// rest. Meanwhile the player records an own event: it is kept, and saved over the finished
// file; the half-written file is never taken over nor saved back.
TEST(ChangePoller, AnOwnEventDuringAnOutsideWriteIsKeptAndSavedOnceTheFileSettles) {
    using std::chrono::milliseconds;
    Harness h;
    h.Start();
    h.tool.Image7MouseUp();
    h.tool.Image7MouseUp();
    const std::string whole = h.Data();
    std::string edited = whole;  // the other program's change: option 4 on
    const std::size_t options = edited.find("==TallyOptions==\r\n") + 18;
    edited.replace(options + 9, 1, "+");
    const std::string half = whole.substr(0, whole.find("==HomeDmg==\r\n") + 13);

    h.WriteDataNow(half);
    h.tool.Image9MouseUp();  // own rock while the file is cut short
    EXPECT_EQ(h.Data(), half);
    for (int tick = 0; tick < 3; ++tick) {
        h.Wait(milliseconds(400));
        h.tool.Timer1Timer();
        EXPECT_EQ(h.Data(), half);
    }
    EXPECT_EQ(h.State().Home.Log, ":HMHT::HMHT::HMRK:");

    h.WriteDataNow(edited);  // the rest, 1.2 s later
    h.tool.Timer1Timer();
    EXPECT_EQ(h.Data(), edited);  // not yet settled
    h.Wait(milliseconds(300));
    h.tool.Timer1Timer();
    EXPECT_EQ(h.DataValue("==HDRepair=="), ":HMHT::HMHT::HMRK:");
    EXPECT_EQ(h.DataValue("==HomeDmg=="), "5000000");
    EXPECT_TRUE(h.State().Options[3]);  // the outside edit is taken over too
    EXPECT_EQ(h.DataValue("==TallyOptions=="), "+");
    h.Wait(milliseconds(1000));
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.Log, ":HMHT::HMHT::HMRK:");
    EXPECT_TRUE(h.State().Options[3]);
}

// The window's menu changes options and the template only through the data file: it edits the
// file as another program would, and the poll takes the edit over.
TEST(ChangePoller, MenuChoicesEditTheFileAndArriveThroughThePoll) {
    Harness h;
    h.Start();
    h.tool.Image7MouseUp();
    EXPECT_TRUE(h.tool.SetOption(4, true));  // show percent
    EXPECT_EQ(h.DataValue("==HomeVessel=="), "Sloop");
    EXPECT_TRUE(h.State().Options[3]);
    EXPECT_EQ(h.form.Caption(LabelId::Label1).back(), '%');
    EXPECT_TRUE(h.tool.SetMessageTemplate("Us [HomeCB-Dmg]"));
    EXPECT_EQ(h.DataValue("==Message=="), "Us [HomeCB-Dmg]");
    EXPECT_EQ(h.State().MessageTemplate, "Us [HomeCB-Dmg]");
    EXPECT_TRUE(h.tool.SetOption(4, false));
    EXPECT_FALSE(h.State().Options[3]);

    const std::string half = h.Data().substr(0, 40);  // another program is writing it
    h.WriteDataNow(half);
    EXPECT_FALSE(h.tool.SetOption(5, true));
    EXPECT_EQ(h.Data(), half);
    EXPECT_FALSE(h.State().Options[4]);
}

// Another program renames a finished file over the data file. Whether its last line is the
// log's line break alone (as a writer that joins the lines leaves an empty log) or an empty
// line, the first poll takes it when its last write is 250 ms old, and otherwise the poll at
// the moment it is.
struct RenameCase {
    std::string name;
    std::string ending;  // what follows the log marker
    int ageMs;           // of the last write, at the poll
    bool takenAtOnce;
};

class RenamedFiles : public testing::TestWithParam<RenameCase> {};

TEST_P(RenamedFiles, AreTakenAtTheFirstPollThatMayTakeThem) {
    using std::chrono::milliseconds;
    const RenameCase& c = GetParam();
    Harness h;
    h.Start();
    std::string renamed = test::DataFileText("Sloop", "5000000", "");
    renamed.replace(renamed.rfind("==HDRepair==") + 12, std::string::npos, c.ending);
    h.WriteDataNow(renamed);
    h.Wait(milliseconds(c.ageMs));
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.Damage, c.takenAtOnce ? 5 : 0);
    if (!c.takenAtOnce) {
        EXPECT_EQ(h.tool.DataFileSettlesIn(), milliseconds(250 - c.ageMs));
        h.Wait(milliseconds(250 - c.ageMs));
        h.tool.Timer1Timer();
        EXPECT_EQ(h.State().Home.Damage, 5);
    }
    EXPECT_EQ(h.tool.DataFileSettlesIn(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Ages, RenamedFiles,
                         testing::Values(RenameCase{"JoinedLines300msOld", "\r\n", 300, true},
                                         RenameCase{"JoinedLines750msOld", "\r\n", 750, true},
                                         RenameCase{"JoinedLines5sOld", "\r\n", 5000, true},
                                         RenameCase{"EmptyLastLine750msOld", "\r\n\r\n", 750, true},
                                         RenameCase{"JoinedLines20msOld", "\r\n", 20, false}),
                         [](const auto& info) { return info.param.name; });

// Content that is still changing is never taken, however often it is polled, nor is a file
// cut off on its last marker before the line break that ends it.
TEST(ChangePoller, ContentStillChangingIsNotTaken) {
    using std::chrono::milliseconds;
    Harness h;
    h.Start();
    for (int write = 1; write <= 8; ++write) {
        h.WriteDataNow(test::DataFileText("Sloop", std::to_string(write) + "000000", ""));
        h.Wait(milliseconds(200));
        h.tool.Timer1Timer();
        EXPECT_EQ(h.State().Home.Damage, 0) << "write " << write;
    }
    const std::string whole = test::DataFileText("Sloop", "9000000", "");
    h.WriteDataNow(whole.substr(0, whole.rfind("==HDRepair==") + 12));
    h.Wait(milliseconds(1000));
    h.tool.Timer1Timer();
    EXPECT_EQ(h.State().Home.Damage, 0);
    EXPECT_EQ(h.tool.DataFileSettlesIn(), milliseconds(1000));
}

// Events recorded while another program was writing the data file wait in memory, shown at
// once, and are replayed in order on the file it finished: a larger stored damage is kept,
// each event's token goes onto the file's log, and the take-over that follows shows the result.
struct ReplayCase {
    std::string name;
    std::string outsideDamage;
    std::string outsideLog;
    std::string presses;
    std::string fileDamage;
    std::string fileLog;
    Extended damageAfter;
};

class WaitingEvents : public testing::TestWithParam<ReplayCase> {};

TEST_P(WaitingEvents, AreReplayedOnTheSettledFile) {
    using std::chrono::milliseconds;
    const ReplayCase& c = GetParam();
    Harness h;
    h.Start();
    const std::string outside = test::DataFileText("Sloop", c.outsideDamage, c.outsideLog);
    h.WriteDataNow(outside);
    h.Wait(milliseconds(100));
    h.Press(c.presses);
    EXPECT_EQ(h.Data(), outside);  // nothing written over a file still being written
    h.Wait(milliseconds(200));
    h.tool.Timer1Timer();
    EXPECT_EQ(h.DataValue("==HomeDmg=="), c.fileDamage);
    EXPECT_EQ(h.DataValue("==HDRepair=="), c.fileLog);
    EXPECT_EQ(h.State().Home.Damage, c.damageAfter);
    EXPECT_EQ(h.State().Home.Log, c.fileLog);
    h.Wait(milliseconds(1000));
    const std::string settled = h.Data();
    h.tool.Timer1Timer();
    EXPECT_EQ(h.Data(), settled);  // in step: nothing more to write
}

INSTANTIATE_TEST_SUITE_P(
    Events, WaitingEvents,
    testing::Values(
        // Memory held 0; the rock makes it 1, below the 90 another program wrote.
        ReplayCase{"LargerOutsideDamageIsKept", "90000000", "", "r", "90000000", ":HMRK:", 90},
        ReplayCase{"TokenGoesOnTheFilesLog", "4000000", ":HMHT::HMHT:", "r", "4000000",
                   ":HMHT::HMHT::HMRK:", 4},
        // Hit (2), ram (3), own undo of the ram (2 from the counters), on an outside rock.
        ReplayCase{"SeveralInOrder", "1000000", ":HMRK:", "hxu", "2000000", ":HMRK::HMHT:", 2},
        // The enemy's undo of a ram takes the ram's token out of the file's log.
        ReplayCase{"EnemyUndoOfARam", "5000000", ":HMHT:", "xU", "0", ":HMHT:", 0},
        ReplayCase{"ResetClearsTheFile", "7000000", ":HMRK:", "h0", "0", "", 0}),
    [](const auto& info) { return info.param.name; });

// The counters of a waiting event count as for any event: its undo takes it off again.
TEST(ChangePoller, AWaitingEventCountsAsAnyEvent) {
    using std::chrono::milliseconds;
    Harness h;
    h.Start();
    h.WriteDataNow(test::DataFileText("Sloop", "0", ""));
    h.Press("r");
    EXPECT_EQ(h.State().Home.Rocks, 1);
    EXPECT_EQ(h.form.Caption(LabelId::Label1), "0.5");  // shown before the file may be written
    h.Wait(milliseconds(300));
    h.tool.Timer1Timer();
    EXPECT_EQ(h.DataValue("==HDRepair=="), ":HMRK:");
    h.Press("u");
    EXPECT_EQ(h.State().Home.Rocks, 0);
    EXPECT_EQ(h.DataValue("==HomeDmg=="), "0");
    EXPECT_EQ(h.DataValue("==HDRepair=="), "");
}

}  // namespace
}  // namespace brine
