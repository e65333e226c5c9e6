/*
 * Checks the chat line that reports both ships' damage, first as text and then as a written file.
 * The table of cases fills a BattleState by hand and compares what ComposeScoreMessage returns in
 * the long, short and template forms. The ScoreReport tests drive the tool through Harness
 * instead: mouse handlers change the score, Image6MouseUp writes the line, and the harness shows
 * what reached the file and the clipboard.
 */
#include "report/ScoreMessage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Harness.h"

namespace brine {
namespace {

struct MessageCase {
    // GoogleTest builds the test's name from this, so it must be unique and hold no spaces or
    // punctuation.
    std::string name;
    std::string
        options;  // ten signs: Melee, Sink, Balls, Percent, Blocks, Template, 7, Short, 9, 10
    // Goes into ShownHomeDamage, while the enemy's goes into Damage itself: an enemy at 25 of 20
    // is printed as 125 percent.
    Extended home;
    Extended enemy;
    // Damage of one ball, the divisor for hit counts: damage 7 with balls of 2 is 3.5 hits, and a
    // maximum of 20 with balls of 3 is 6.6, cut and not rounded.
    Extended homeBall;
    Extended enemyBall;
    int homeBlocks;
    int enemyBlocks;
    // Own hits, enemy hits, own maximum, enemy maximum. The long balls form copies these texts
    // without the Sk: mark, so a message can say 12.3/30.0 although damage 8.25 with balls of 2
    // would give 4.1 of 10.0.
    ReadoutCaptions captions;
    std::string messageTemplate;
    std::string message;
};

class ScoreMessages : public testing::TestWithParam<MessageCase> {};

// Both maxima 20, sword-fight mode unless the options say otherwise.
TEST_P(ScoreMessages, ComposeTheChatLine) {
    const MessageCase& c = GetParam();
    BattleState s;
    s.Reset();
    s.Options = test::OptionSigns(c.options);
    s.ShownHomeDamage = c.home;
    s.Enemy.Damage = c.enemy;
    s.Home.BallDamage = c.homeBall;
    s.Enemy.BallDamage = c.enemyBall;
    s.Home.Blocks = c.homeBlocks;
    s.Enemy.Blocks = c.enemyBlocks;
    // The row counts match no blocks figure expected in the cases, so a message that took rows for
    // blocks would fail.
    s.Home.Rows = 4;
    s.Enemy.Rows = 2;
    s.MessageTemplate = c.messageTemplate;
    EXPECT_EQ(ComposeScoreMessage(s, c.captions), c.message);
}

// For cases whose figures come from the state: a form that read these by mistake would print
// nothing or 0.0.
const ReadoutCaptions kNoCaptions{"", "", "Sk:0.0", "Sk:0.0"};

// The maximum is 20 for sinking and 12 for melee, so 15 is 75 percent of the one and 13 is 108
// percent of the other. The long form marks a side Maxed past the melee maximum even on the
// sinking scale, as with 15. The short balls form on the melee scale writes Max in place of the
// count. Placeholders match by exact case, and other text stays as written.
INSTANTIATE_TEST_SUITE_P(
    Forms, ScoreMessages,
    testing::Values(MessageCase{"LongBallsSink",
                                "-++-------",
                                5,
                                4,
                                2,
                                3,
                                0,
                                0,
                                {"2.5", "1.3", "Sk:10.0", "Sk:6.6"},
                                "",
                                "/vessel [Hits Sustained] < Us > 2.5/10.0 : 1.3/6.6 < Them >"},
                    MessageCase{"LongPercentSink", "-+-+------", 15, 5, 2, 2, 0, 0, kNoCaptions, "",
                                "/vessel [Sinking Dmg Percentage] < Maxed - Us > 75 : 25 < Them >"},
                    MessageCase{"LongBlocks", "----+-----", 4, 13, 2, 2, 12, 36, kNoCaptions, "",
                                "/vessel [Dmg Blocks] < Us > 12/36 : 36/36 < Them - Maxed >"},
                    MessageCase{"ShortBallsMelee",
                                "+-+----+--",
                                13,
                                9,
                                2,
                                2,
                                0,
                                0,
                                {"6.5", "4.5", "", ""},
                                "",
                                "/vessel < Us > Max : 4.5 < Them >"},
                    MessageCase{"ShortPercentSink", "-+-+---+--", 20, 5, 2, 2, 0, 0, kNoCaptions,
                                "", "/vessel < Us > 100 : 25 < Them >"},
                    MessageCase{"TemplateSink", "-+---+----", 15, 5, 2, 2, 36, 0, kNoCaptions,
                                "Dmg [Home%-Dmg]/[Enemy%-Dmg] blocks [HomeBR-Dmg]/[BlocksRows-Max]",
                                "/vessel Dmg 75/25 blocks 36/36"},
                    MessageCase{"TemplateWithoutPlaceholders", "-----+----", 7, 6, 2, 2, 0, 0,
                                kNoCaptions, "gg, well sailed", "/vessel gg, well sailed"},
                    MessageCase{"TemplateEmpty", "-----+----", 0, 0, 2, 2, 0, 0, kNoCaptions, "",
                                "/vessel "},
                    MessageCase{"TemplateTwiceAndOtherCase", "-----+----", 7, 6, 2, 2, 0, 0,
                                kNoCaptions, "[HomeCB-Dmg] [homecb-dmg] [HomeCB-Dmg] [EnemyCB-Dmg]",
                                "/vessel 3.5 [homecb-dmg] 3.5 3.0"},
                    MessageCase{"TemplateMaxima", "-----+----", 0, 0, 3, 2, 0, 0, kNoCaptions,
                                "[HomeCB-Max] [EnemyCB-Max] [Home%-Dmg]", "/vessel 6.6 10.0 0"},
                    MessageCase{"TemplateMeleeMaxima", "+----+----", 13, 0, 3, 2, 0, 0, kNoCaptions,
                                "[HomeCB-Max] [EnemyCB-Max] [Home%-Dmg]", "/vessel 4.0 6.0 108"},
                    MessageCase{"LongNothing", "----------", 5, 5, 2, 2, 0, 0, kNoCaptions, "", ""},
                    MessageCase{"ShortPercentNoScale", "---+---+--", 5, 5, 2, 2, 0, 0, kNoCaptions,
                                "", "/vessel  : "},
                    MessageCase{"EnemyAboveMaximum", "-+-+---+--", 5, 25, 2, 2, 0, 0, kNoCaptions,
                                "", "/vessel < Us > 25 : 125 < Them >"},
                    MessageCase{"LongBallsAndPercentWrap",
                                "-+++------",
                                8.25L,
                                1,
                                2,
                                2,
                                0,
                                0,
                                {"12.3", "0.5", "Sk:30.0", "Sk:10.0"},
                                "",
                                "/vessel [Sinking Dmg Percentage] < < Us > 12.3/30.0Us > 41 : 5 < "
                                "Them0.5/10.0 < Them > >"},
                    MessageCase{"ShortBlocks", "----+--+--", 5, 5, 2, 2, 9, 9, kNoCaptions, "",
                                "/vessel < Us > 9 : 9 < Them >"}),
    [](const auto& info) { return info.param.name; });

// The editor's list is the set of placeholders the template form fills: each one listed is
// replaced by its figure.
TEST(ScoreMessage, EveryListedPlaceholderIsFilled) {
    BattleState s;
    s.Reset();
    s.Options = test::OptionSigns("+----+----");
    s.Home.BallDamage = 2;
    s.Enemy.BallDamage = 2;
    s.MessageTemplate = TemplatePlaceholderList();
    const std::string message = ComposeScoreMessage(s, kNoCaptions);
    EXPECT_EQ(message.find('['), std::string::npos) << message;
    // One space follows /vessel and eight come from the list, which makes nine entries when they
    // stand one space apart.
    EXPECT_EQ(std::count(message.begin(), message.end(), ' '), 9) << message;
}

TEST(ScoreReport, WritesOneLineWithCrLfAndClampsFirst) {
    test::Harness h;
    h.Start();
    // Twelve hits are enough to bring the own side to Max, while the untouched enemy reads 0.0.
    for (int i = 0; i < 12; ++i) {
        h.tool.Image7MouseUp();
    }
    h.tool.Image6MouseUp();
    EXPECT_EQ(h.files.files[test::Harness::kMessage], "/vessel < Us > Max : 0.0 < Them >\r\n");
    std::string& data = h.Data();
    const std::string options = "==TallyOptions==\r\n+\r\n-\r\n+";
    // Turns off Melee, Sink and Balls in the file's text. Were the old signs not found, replace
    // would throw on the npos position, so the test cannot go on with unchanged options.
    data.replace(data.find(options), options.size(), "==TallyOptions==\r\n-\r\n-\r\n-");
    h.tool.Label4DblClick();
    h.tool.Image6MouseUp();
    EXPECT_EQ(h.files.files[test::Harness::kMessage], "/vessel  : \r\n");
    // The same line goes to the clipboard, without its line break, once the file holds it.
    EXPECT_EQ(h.form.watch.offered,
              (std::vector<std::string>{"/vessel < Us > Max : 0.0 < Them >", "/vessel  : "}));
    h.files.failingWrites = 100;
    EXPECT_ANY_THROW(h.tool.Image6MouseUp());
    EXPECT_EQ(h.form.watch.offered.size(), 2u);  // a report the file did not take is not offered
}

// The long form with no display flag composes nothing: the file holds its line break alone.
TEST(ScoreReport, TheLongFormWithNoDisplayFlagWritesALineBreakAlone) {
    test::Harness h;
    // The file is in place before Start, so the tool begins with these options. Short is off too,
    // and not even the /vessel prefix is written.
    h.files.files[test::Harness::kData] = test::DataFileText("Sloop", "0", "", "----------");
    h.Start();
    h.tool.Image6MouseUp();
    EXPECT_EQ(h.files.files[test::Harness::kMessage], "\r\n");
}

}  // namespace
}  // namespace brine
