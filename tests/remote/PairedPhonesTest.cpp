/*
 * Checks the list of paired phones and the line of text that keeps it. Add fills the list up to
 * its limit, Encode writes it out and Decode reads it back, dropping an entry that is not whole
 * without losing the good ones beside it. An entry is id, key, time and name joined by commas, and
 * a semicolon parts it from the next. Names are fitted on the way, so one read back can differ
 * from the one added.
 */
#include "remote/PairedPhones.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// Builds a phone whose id, key and time all follow from n, so that two phones never match by
// accident. n must stay within 0 to 9, as it becomes the last digit of the 16-character id.
PairedPhone Phone(int n, std::string name = "Phone") {
    PairedPhone phone;
    phone.id = std::string(15, 'a');
    phone.id.push_back(static_cast<char>('0' + n));
    phone.name = std::move(name);
    phone.key.fill(static_cast<std::uint8_t>(n));
    phone.lastSeen = 1'700'000'000 + n;
    return phone;
}

TEST(PairedPhones, KeepEightAtMostAndForgetOneAtOnce) {
    PairedPhones phones;
    for (int n = 0; n < 8; ++n) {
        ASSERT_TRUE(phones.Add(Phone(n)));
    }
    EXPECT_FALSE(phones.Add(Phone(9))) << "a ninth";
    EXPECT_FALSE(phones.Add(Phone(3))) << "the same id twice";
    ASSERT_TRUE(phones.Forget(Phone(3).id));
    EXPECT_EQ(phones.Find(Phone(3).id), nullptr);
    EXPECT_FALSE(phones.Forget(Phone(3).id));
    EXPECT_TRUE(phones.Add(Phone(9))) << "room again";
}

TEST(PairedPhones, AreKeptAndReadBackWhateverTheirNames) {
    PairedPhones phones;
    phones.Add(Phone(1, "Pixel 7"));
    phones.Add(Phone(2, "50%; off, line\nbreak"));
    phones.Add(Phone(3, "Téléphone de Zoé"));
    const PairedPhones read = PairedPhones::Decode(phones.Encode());
    ASSERT_EQ(read.All().size(), 3u);
    EXPECT_EQ(read.All()[0], phones.All()[0]);
    // The line break became a space, while the percent sign, semicolon and comma, which have a
    // meaning in the line, came back unchanged.
    EXPECT_EQ(read.All()[1].name, "50%; off, line break");
    EXPECT_EQ(read.All()[2].name, "Téléphone de Zoé");
    EXPECT_EQ(PairedPhones::Decode(read.Encode()).Encode(), phones.Encode());
}

// One phone as the line keeps it, from its four fields.
std::string Entry(std::string_view id, std::string_view key, std::string_view seen,
                  std::string_view name) {
    std::string entry;
    entry.append(id).append(",").append(key).append(",").append(seen).append(",").append(name);
    return entry;
}

// A line edited by hand or broken keeps the phones it still describes whole, and no more.
TEST(PairedPhones, ReadOnlyWhatAHostileLineHoldsWhole) {
    PairedPhones one;
    one.Add(Phone(1));
    const std::string good = one.Encode();
    const std::string id(16, 'c');
    const std::string key(64, 'b');
    // Twenty whole entries with different ids, so that only the limit can reduce their number. The
    // last two digits are n in hex: 17 gives "11".
    std::string twenty;
    for (int n = 0; n < 20; ++n) {
        const char digits[] = "0123456789abcdef";
        std::string numbered(14, 'd');
        numbered.push_back(digits[n / 16]);
        numbered.push_back(digits[n % 16]);
        twenty.append(Entry(numbered, key, "0", "P")).append(";");
    }
    const struct {
        std::string name;
        std::string line;
        std::size_t phones;
    } cases[] = {
        {"empty", "", 0},
        {"one good", good, 1},
        {"short id", Entry("abc", key, "0", "P"), 0},
        {"upper-case key", Entry(id, std::string(64, 'B'), "0", "P"), 0},
        {"negative time", Entry(id, key, "-1", "P"), 0},
        {"time not a number", Entry(id, key, "1x", "P"), 0},
        {"cut escape", Entry(id, key, "0", "P%4"), 0},
        {"bad escape", Entry(id, key, "0", "P%zz"), 0},
        {"a field too many", std::string(good).append(",x"), 0},
        {"good after junk", std::string("junk;").append(good), 1},
        {"twenty", twenty, PairedPhones::kMostPhones},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairedPhones::Decode(c.line).All().size(), c.phones) << c.name;
    }
}

TEST(PairedPhones, FitANameToOneShortLine) {
    EXPECT_EQ(PairedPhones::FitName(""), "Phone");
    EXPECT_EQ(PairedPhones::FitName("a\r\nb"), "a  b");
    // The length 8 counts the escape and delete characters; the NUL is appended apart because a
    // literal's text would end at it. Each control character becomes one space.
    EXPECT_EQ(PairedPhones::FitName(std::string("a\tb\x1b[2J\x7f", 8).append(1, '\0')),
              "a b [2J  ");
    EXPECT_EQ(PairedPhones::FitName(std::string(100, 'x')).size(), PairedPhones::kLongestName);
    // 63 bytes and the two of "é" make 65. The cut may not fall between those two, so the whole
    // character goes.
    std::string longName(63, 'x');
    longName.append("é");
    const std::string cut = PairedPhones::FitName(longName);
    EXPECT_EQ(cut, std::string(63, 'x')) << "no half of a character";
    // F4 announces a four-byte character, but FF can never continue one, so each of the four bytes
    // gets its own question mark.
    EXPECT_EQ(PairedPhones::FitName("5\xF4\xFF\xFF\xFF"), "5????") << "bytes that start none";
    EXPECT_EQ(PairedPhones::FitName("Zo\xC3"), "Zo?") << "a character cut short";
    for (const std::string_view name : {"5\xF4\xFF\xFF\xFF", "Zo\xC3", "a\nb"}) {
        const std::string once = PairedPhones::FitName(name);
        EXPECT_EQ(PairedPhones::FitName(once), once) << "a fitted name fits as it is";
    }
}

}  // namespace
}  // namespace brine
