/*
 * Checks how FileAccess loads and saves on a store that fails on demand. The pause function only
 * records its argument, so the retry schedule can be compared exactly and no time is spent
 * waiting. Two kinds of pause land in the same list: 1 ms before a confirming read, and the waits
 * between tries, which start at 10 ms and double. Several tests call one FileAccess repeatedly
 * because its behaviour depends on the content and the failures of earlier calls.
 */
#include "io/FileAccess.h"

#include <gtest/gtest.h>

#include "MemoryFileStore.h"
#include "io/BrineError.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::MemoryFileStore;

struct FileAccessFixture : testing::Test {
    MemoryFileStore store;
    std::vector<milliseconds> pauses;
    // Declared after store and pauses, since members are constructed in that order and this one is
    // built on the first and appends to the second.
    FileAccess files{store, RetryPolicy{}, [this](milliseconds d) { pauses.push_back(d); }};
    LineBuffer buffer;
};

TEST_F(FileAccessFixture, PlainLoadFailsWithThePath) {
    try {
        files.Load(buffer, "/w/Config.txt");
        FAIL() << "no error";
    } catch (const BrineError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file /w/Config.txt");
    }
    EXPECT_TRUE(pauses.empty());
}

struct RetryCase {
    std::string name;
    // Tries that fail before the store works again; 99 is more than one call ever makes.
    int failures;
    bool succeeds;
    std::vector<milliseconds> pauses;
};

class Retries : public FileAccessFixture, public testing::WithParamInterface<RetryCase> {};

TEST_P(Retries, LoadPausesLongerEachTimeWithinTheBound) {
    const RetryCase& c = GetParam();
    store.files["/w/f"] = "a\r\n";
    store.failingReads = c.failures;
    if (c.succeeds) {
        files.LoadWithRetry(buffer, "/w/f");
        EXPECT_EQ(buffer.Line(0), "a");
    } else {
        EXPECT_THROW(files.LoadWithRetry(buffer, "/w/f"), BrineError);
    }
    std::erase(pauses, milliseconds(1));  // the settling pause before a confirming read
    EXPECT_EQ(pauses, c.pauses);
}

TEST_P(Retries, SavePausesLongerEachTimeWithinTheBound) {
    const RetryCase& c = GetParam();
    store.failingWrites = c.failures;
    buffer.Append("new");
    if (c.succeeds) {
        files.SaveWithRetry(buffer, "/w/f");
        EXPECT_EQ(store.files["/w/f"], "new\r\n");
    } else {
        try {
            files.SaveWithRetry(buffer, "/w/f");
            FAIL() << "no error";
        } catch (const BrineError& error) {
            EXPECT_STREQ(error.what(), "Cannot create file /w/f (No space left on device)");
        }
        // Asked with count() because operator[] would itself create the missing entry.
        EXPECT_EQ(store.files.count("/w/f"), 0u);
    }
    // Compared unfiltered: a save has no confirming read, so no 1 ms pause may appear.
    EXPECT_EQ(pauses, c.pauses);
}

// Four pauses separate five tries. Four failures therefore still end in success, while a fifth one
// throws without a further pause.
INSTANTIATE_TEST_SUITE_P(
    Bound, Retries,
    testing::Values(
        RetryCase{"FirstTry", 0, true, {}},
        RetryCase{"HeldTwice", 2, true, {milliseconds(10), milliseconds(20)}},
        RetryCase{"FreeAtLastTry",
                  4,
                  true,
                  {milliseconds(10), milliseconds(20), milliseconds(40), milliseconds(80)}},
        RetryCase{"NeverFree",
                  99,
                  false,
                  {milliseconds(10), milliseconds(20), milliseconds(40), milliseconds(80)}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FileAccessFixture, AFileReadWhileBeingWrittenIsReadAgain) {
    // Another program rewrites the file between our two reads of new content.
    int call = 0;
    store.files["/w/f"] = "whole\r\n";
    // The first read gives "ha" and the confirming read "whole", so the two disagree and the try
    // is dropped. After 10 ms the next pair agrees and is taken.
    store.beforeRead = [&](const std::string&) {
        if (++call == 1) {
            store.files["/w/f"] = "ha";  // torn: the first read sees half
        } else {
            store.files["/w/f"] = "whole\r\n";
        }
    };
    files.LoadWithRetry(buffer, "/w/f");
    EXPECT_EQ(buffer.Text(), "whole\r\n");
    // settle, retry after the torn read, settle again
    EXPECT_EQ(pauses,
              (std::vector<milliseconds>{milliseconds(1), milliseconds(10), milliseconds(1)}));
}

TEST_F(FileAccessFixture, UnchangedContentIsReadOnce) {
    store.files["/w/f"] = "same\r\n";
    files.LoadWithRetry(buffer, "/w/f");
    const int readsAfterFirst = store.reads;
    files.LoadWithRetry(buffer, "/w/f");
    // New content costs a read and a confirming read; content equal to the last load needs no
    // confirmation, which makes 2 + 1 = 3.
    EXPECT_EQ(readsAfterFirst, 2);
    EXPECT_EQ(store.reads, 3);
}

TEST_F(FileAccessFixture, AnEmptyFileIsTakenOnlyWhenItStaysEmpty) {
    store.files["/w/f"] = "";
    files.LoadWithRetry(buffer, "/w/f");
    EXPECT_EQ(buffer.Count(), 0);
    // One confirmed empty read is not enough: the file must still be empty on a second try 10 ms
    // later.
    EXPECT_EQ(pauses,
              (std::vector<milliseconds>{milliseconds(1), milliseconds(10), milliseconds(1)}));
}

// A fault that lasts costs one try per call, without pauses, until a call succeeds; then the
// full bound applies again.
TEST_F(FileAccessFixture, ALastingFaultIsTriedOnceACallUntilItClears) {
    buffer.Append("new");
    store.failingWrites = 100;
    EXPECT_THROW(files.SaveWithRetry(buffer, "/w/f"), BrineError);
    EXPECT_EQ(pauses.size(), 4u);
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_THROW(files.SaveWithRetry(buffer, "/w/f"), BrineError);
    }
    EXPECT_EQ(pauses.size(), 4u);
    // Five tries for the first save, then a single one for each of the three polls.
    EXPECT_EQ(store.writes, 5 + 3);
    store.failingWrites = 0;
    files.SaveWithRetry(buffer, "/w/f");
    store.failingWrites = 2;
    files.SaveWithRetry(buffer, "/w/f");  // retried again as before the fault
    // Four pauses from the first save and two (10 and 20 ms) from the last; the success in between
    // brought the retries back.
    EXPECT_EQ(pauses.size(), 6u);
    EXPECT_EQ(store.files["/w/f"], "new\r\n");
}

}  // namespace
}  // namespace brine
