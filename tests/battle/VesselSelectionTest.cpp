#include "battle/VesselSelection.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "datafile/StoredDamage.h"
#include "io/BrineError.h"

namespace brine {
namespace {

using test::Harness;
using test::VesselRow;

TEST(VesselSelection, StartUpChoosesBothVesselsAndShowsTheirFigures) {
    Harness h;
    h.Start();
    const BattleState& s = h.State();
    EXPECT_EQ(h.form.ListText(ListId::ComboBox1), "Sloop");
    EXPECT_EQ(h.form.ListText(ListId::ComboBox2), "Sloop");
    EXPECT_EQ(h.form.ListOf(ListId::ComboBox1).entries.size(), 4u);  // the monster is not listed
    EXPECT_EQ(s.Home.Max, 20);
    EXPECT_EQ(h.form.PictureOf(PictureId::Image2).origin,
              PathIn(Harness::kWork, "images/sloop.png"));
    EXPECT_EQ(h.form.PictureOf(PictureId::Image3).origin,
              PathIn(Harness::kWork, "images/sloop.png"));
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "0.0");
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label3), "Mx:6.0");
    EXPECT_EQ(BarPlace(h.form, ShapeId::Shape1), std::make_pair(0, 32));
}

// A vessel chosen after events rescales the damage they did by the new figures: the own vessel
// the rocks' share of its maximum, the enemy's class the balls it fires at the own ship.
struct RescaleCase {
    std::string name;
    std::string presses;
    bool own;  // the own list, else the enemy's
    std::string vessel;
    Extended damageBefore;
    Extended damageAfter;
    Extended ownBallDamage;    // what the enemy's balls do to the own ship
    Extended enemyBallDamage;  // what the own ship's balls do to the enemy
    std::string storedVessel;
};

class Rescaling : public testing::TestWithParam<RescaleCase> {};

TEST_P(Rescaling, KeepsTheCountsAndScalesTheDamage) {
    const RescaleCase& c = GetParam();
    Harness h;
    h.Start();
    h.Press(c.presses);
    EXPECT_EQ(h.State().Home.Damage, c.damageBefore);
    c.own ? h.ChooseOwn(c.vessel) : h.ChooseEnemy(c.vessel);
    EXPECT_EQ(h.State().Home.Damage, c.damageAfter);
    EXPECT_EQ(h.State().Home.BallDamage, c.ownBallDamage);
    EXPECT_EQ(h.State().Enemy.BallDamage, c.enemyBallDamage);
    EXPECT_EQ(h.State().Home.Hits + h.State().Home.Rocks, static_cast<int>(c.presses.size()));
    EXPECT_EQ(h.DataValue("==HomeVessel=="), c.storedVessel);
    EXPECT_EQ(ReadStoredDamage(h.DataValue("==HomeDmg==")), c.damageAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Rescaling,
    // Sloop 20 against Sloop: balls 2, rocks 1. War Brig: maximum 40, class M. Frigate: class L.
    testing::Values(RescaleCase{"OwnVesselRescalesTheRockShare", "rrh", true, "War Brig", 4,
                                6,  // 2 rocks: 2 × 2 instead of 2 × 1
                                2, 3, "War Brig"},
                    RescaleCase{"EnemyClassChangesTheBallsOnTheOwnShip", "hhh", false, "Frigate", 6,
                                12, 4, 2, "Sloop"}),
    [](const auto& info) { return info.param.name; });

struct ClassCase {
    std::string name;
    std::string cell;
    Extended ballDamage;
};

class CannonClassCells : public testing::TestWithParam<ClassCase> {};

TEST_P(CannonClassCells, OnlyExactLettersChangeTheClass) {
    auto fleet = test::StandardFleet();
    fleet[1].cannonClass = GetParam().cell;  // Cutter
    Harness h(fleet);
    h.Start();
    h.ChooseOwn("Cutter");
    EXPECT_EQ(h.State().Enemy.BallDamage, GetParam().ballDamage);
}

INSTANTIATE_TEST_SUITE_P(Cells, CannonClassCells,
                         testing::Values(ClassCase{"S", "S", 2}, ClassCase{"M", "M", 3},
                                         ClassCase{"L", "L", 4}, ClassCase{"SmallS", "s", 2},
                                         ClassCase{"XL", "XL", 2}, ClassCase{"Blank", "L ", 2}),
                         [](const auto& info) { return info.param.name; });

TEST(VesselSelection, DamagesAreHeldWithinTheirBounds) {
    Harness h;
    h.Start();
    h.ChooseEnemy("Frigate");
    for (int i = 0; i < 15; ++i) {
        h.tool.Image8MouseUp();  // 2 per ball against 50
    }
    EXPECT_EQ(h.State().Enemy.Damage, 30);
    h.ChooseOwn("Frigate");  // 4 per ball now: 15 × 4 = 60, held at 50
    EXPECT_EQ(h.State().Enemy.Damage, 50);
    h.SetDataValue("==HomeDmg==", "-5000000");  // taken over by the handler's poll
    h.ChooseEnemy("Sloop");
    EXPECT_EQ(h.State().Home.Damage, 0);
    EXPECT_EQ(h.State().Enemy.Damage, 20);
    h.SetDataValue("==HomeDmg==", "30000000");
    h.ChooseOwn("Sloop");
    EXPECT_EQ(h.State().Home.Damage, 30);                  // no upper clamp on the own damage
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "10.0");  // the readout is clamped
}

TEST(VesselSelection, WorksWithoutADataFile) {
    Harness h;
    h.Start();
    h.files.files.erase(Harness::kData);
    h.ChooseOwn("Cutter");
    EXPECT_EQ(h.State().Home.VesselName, "Cutter");
    EXPECT_EQ(h.State().Home.Max, 25);
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label3), "Mx:7.5");
}

TEST(VesselSelection, AMissingPortraitEndsTheHandlerAfterTheFigures) {
    Harness h;
    h.Start();
    h.tool.Image9MouseUp();
    h.files.files.erase(PathIn(Harness::kWork, "images/brig.png"));
    h.form.SetListPosition(ListId::ComboBox1, 2);
    try {
        h.tool.ComboBox1Change();
        FAIL() << "no error";
    } catch (const BrineError& error) {
        EXPECT_EQ(error.what(), "Cannot open file " + PathIn(Harness::kWork, "images/brig.png"));
    }
    EXPECT_EQ(h.State().Home.Max, 40);    // set before the portrait
    EXPECT_EQ(h.State().Home.Damage, 1);  // not rescaled
    EXPECT_EQ(h.State().Home.VesselName, "Sloop");
    EXPECT_EQ(h.DataValue("==HomeVessel=="), "Sloop");
}

TEST(VesselSelection, ABadMaximumEndsTheHandlerWithTheConversionError) {
    auto fleet = test::StandardFleet();
    fleet[1].maxDamage = "2O";
    Harness h(fleet);
    h.Start();
    h.form.SetListPosition(ListId::ComboBox1, 1);
    try {
        h.tool.ComboBox1Change();
        FAIL() << "no error";
    } catch (const BrineError& error) {
        EXPECT_STREQ(error.what(), "'2O' is not a valid integer value");
    }
    EXPECT_EQ(h.State().Home.Max, 20);
}

TEST(VesselSelection, AnEntryBehindAMonsterReadsItsOwnRow) {
    std::vector<VesselRow> fleet{{"Sloop", "ship", "sloop.png", "20", "1", "S"},
                                 {"Kraken", "monster", "kraken.png", "90", "5", "L"},
                                 {"Frigate", "ship", "frigate.png", "50", "3", "L"}};
    Harness h(fleet);
    h.Start();
    h.ChooseEnemy("Frigate");
    EXPECT_EQ(h.State().Enemy.Max, 50);
    EXPECT_EQ(h.form.PictureOf(PictureId::Image3).origin,
              PathIn(Harness::kWork, "images/frigate.png"));
}

TEST(VesselSelection, AnEmptyListChoosesNothing) {
    Harness h(std::vector<VesselRow>{{"Kraken", "monster", "kraken.png", "90", "5", "L"}});
    h.Start();
    EXPECT_EQ(h.form.ListCount(ListId::ComboBox1), 0);
    EXPECT_EQ(h.State().Home.Max, 20);
    EXPECT_NO_THROW(h.tool.ComboBox2Change());
}

// Names are looked up with the code page's letter case ignored, and the list's spelling is
// what the data file gets back.
TEST(VesselSelection, AnEightBitNameInAnotherCaseIsFoundAndWrittenBackAsListed) {
    std::vector<VesselRow> fleet = test::StandardFleet();
    fleet.insert(fleet.begin() + 1, {"\xC9"
                                     "clair",
                                     "ship", "sloop.png", "20", "1", "S"});
    Harness h(fleet);
    h.files.files[Harness::kData] = test::DataFileText(
        "\xE9"
        "clair",
        "0", "");
    h.Start();
    EXPECT_EQ(h.form.ListText(ListId::ComboBox1),
              "\xC9"
              "clair");
    EXPECT_EQ(h.DataValue("==HomeVessel=="),
              "\xC9"
              "clair");
}

// A fleet that does not list the Sloop first: a start that creates the data file starts the
// enemy as the Sloop; a start over a file has no enemy name, and takes the first entry. The
// boards start empty, and choosing an enemy leaves the own vessel's line as it is.
TEST(VesselSelection, TheEnemysStartIsTheSloopOnlyWhereTheDataFileIsNew) {
    std::vector<VesselRow> fleet = test::StandardFleet();
    std::swap(fleet[0], fleet[1]);
    Harness created(fleet);
    created.Start();
    EXPECT_EQ(created.form.ListText(ListId::ComboBox2), "Sloop");

    Harness h(fleet);
    h.files.files[Harness::kData] = test::DataFileText("War Brig", "0", "");
    h.Start();
    EXPECT_EQ(h.form.ListText(ListId::ComboBox1), "War Brig");
    EXPECT_EQ(h.form.ListText(ListId::ComboBox2), "Cutter");
    EXPECT_EQ(h.State().Home.Rows, 0);
    EXPECT_EQ(h.State().Enemy.Rows, 0);
    h.ChooseEnemy("Frigate");
    h.ChooseEnemy("Sloop");
    EXPECT_EQ(h.DataValue("==HomeVessel=="), "War Brig");
}

}  // namespace
}  // namespace brine
