/*
 * Encodes a SavedBattle to text and decodes it again, first intact and then with one piece of the
 * text damaged. The record is a header line, lines of figures and a snapshot-sum line over all the
 * text before it; journal lines may follow. Each damaged case starts from a fresh good record and,
 * unless it is about the checksum, has its sum renewed by Resigned, so that Decode gets as far as
 * the check meant. A record with an older header and no sum must still decode and hand back its
 * journal.
 */
#include "battle/SavedBattle.h"

#include <gtest/gtest.h>

#include "io/Fingerprint.h"
#include "model/Extended.h"

namespace brine {
namespace {

TEST(SavedBattle, KeepsEveryFigureExactly) {
    SavedBattle saved;
    saved.TableKey = "0123456789abcdef";
    // The length is passed because the NUL would otherwise end the name after six bytes. With the
    // line feed, the space and the eight-bit byte, the name would break a record that wrote it as
    // plain text.
    saved.EnemyVesselName = std::string("Br\xe9sil\0\n x", 10);
    // A third has no finite binary form, so every bit of the mantissa counts and a rounded decimal
    // figure would not compare equal.
    saved.EnemyDamage = Divide(-1, 3) * 1e15L;
    saved.Enemy.Log = ":EMHT::RAM1:";
    saved.RamSerial = 10'000'000;
    saved.SwordFightMode = false;
    saved.Home.Hits = 1;
    saved.Home.Rocks = 2;
    saved.Home.Rams = 3;
    saved.Enemy.Hits = 4;
    saved.Enemy.Rocks = 5;
    saved.Enemy.Rams = 6;
    saved.Home.Log = "";
    saved.Home.Blocks = 7;
    saved.Enemy.Rows = 2;
    std::string why;
    const auto decoded = SavedBattle::Decode(saved.Encode(), why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(*decoded, saved);
    // 1e-4000 lies far below the smallest double, about 4.9e-324, so it would come back as 0 if
    // the figure passed through a double on its way.
    for (const Extended damage : {0.0L, 1.0L, Divide(1, 3), 0.05L * 17, 1e-4000L}) {
        saved.EnemyDamage = damage;
        EXPECT_EQ(SavedBattle::Decode(saved.Encode(), why)->EnemyDamage, damage);
    }
}

struct DamagedCase {
    std::string name;
    std::string from;  // replaced in a good record...
    std::string to;    // ...by this
    bool resign = true;
};

class DamagedRecord : public testing::TestWithParam<DamagedCase> {};

// The snapshot's checksum made anew after a change, so that the change meets the check it is
// for; none is made where the case is about the checksum.
std::string Resigned(std::string text) {
    const std::size_t sum = text.find("snapshot-sum ");
    if (sum != std::string::npos) {
        // "snapshot-sum " is 13 characters long and the sum takes the next 16. The sum covers only
        // the text before its own line, so the journal after it plays no part.
        text.replace(sum + 13, 16, Fingerprint(std::string_view(text).substr(0, sum)));
    }
    return text;
}

TEST_P(DamagedRecord, IsRefusedWithAReason) {
    SavedBattle saved;
    saved.TableKey = "0123456789abcdef";
    saved.Enemy.Log = ":EMHT:";
    std::string text = saved.Encode() + "step 1 sum=0\n";  // a journal, after the snapshot
    const std::size_t at = text.find(GetParam().from);
    // Only the first occurrence is changed. A piece that is not in the record ends the case here,
    // since replace at npos would throw.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    if (GetParam().resign) {
        text = Resigned(text);
    }
    std::string why;
    EXPECT_FALSE(SavedBattle::Decode(text, why));
    // A renewed sum must lead to a reason that does not speak of the checksum, which proves that
    // the damage reached its own check; a stale sum must be named as the reason.
    EXPECT_EQ(why.find("checksum") != std::string::npos, !GetParam().resign) << why;
}

TEST(SavedBattle, ASnapshotWrittenBeforeItsChecksumStillReads) {
    SavedBattle saved;
    saved.TableKey = "0123456789abcdef";
    saved.Home.Hits = 3;
    std::string text = saved.Encode();
    // With no length given, erase drops all from the sum to the end, so the journal can only be
    // added afterwards.
    text.erase(text.find("snapshot-sum "));
    text.replace(0, text.find('\n'), "brinecount-battle 2");
    std::string why;
    std::string_view journal;
    text += "step 1 sum=0\n";
    const auto decoded = SavedBattle::Decode(text, why, &journal);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(*decoded, saved);
    EXPECT_EQ(journal, "step 1 sum=0\n");
}

// The pieces are those of a battle with just a key and the enemy log ":EMHT:", hence the zero
// counters and the log's leading 3a, the hex of a colon. CutShort removes a line feed and so runs
// two lines together.
INSTANTIATE_TEST_SUITE_P(
    SavedBattle, DamagedRecord,
    testing::Values(DamagedCase{"OtherHeader", "battle 3", "battle 4"},
                    DamagedCase{"ByteChanged", "ram-serial 0", "ram-serial 1", false},
                    DamagedCase{"ChecksumCutShort", "snapshot-sum ", "snapshot-sum 0", false},
                    DamagedCase{"DamageBeyondReach", "enemy-damage +0 0",
                                "enemy-damage +9223372036854775808 200"},
                    DamagedCase{"CounterBeyondReach", "ram-serial 0", "ram-serial 2147483647"},
                    DamagedCase{"CutShort", "0 0 0 0\n", "0 0 0 0", false},
                    DamagedCase{"LineMissing", "ram-serial 0\n", ""},
                    DamagedCase{"OddHex", "enemy-log 3a", "enemy-log 3"},
                    DamagedCase{"NotHex", "enemy-log 3a", "enemy-log zz"},
                    DamagedCase{"NegativeCounter", "own-counters 0", "own-counters -1"},
                    DamagedCase{"TooFewCounters", "enemy-counters 0 0 0", "enemy-counters 0 0"},
                    DamagedCase{"UnknownMode", "fight-mode sword", "fight-mode dance"},
                    DamagedCase{"HugeExponent", "enemy-damage +0 0", "enemy-damage +1 99999"},
                    DamagedCase{"NoSign", "enemy-damage +0 0", "enemy-damage 0 0"},
                    DamagedCase{"FirstVersionWithMore", "battle 3\n", "battle 1\n"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brine
