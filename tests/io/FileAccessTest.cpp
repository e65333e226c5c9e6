/*
 * Checks how files are loaded and saved while another program may hold or rewrite them, with a
 * store in memory and a clock that moves only when told to. Pauses are recorded and added to that
 * clock, so waiting costs no real time and each delay can be checked exactly. A load takes content
 * once it has held still, and SaveOverTaken writes only if the file still holds what was last
 * taken, so the tests load before they save that way.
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
    // The store has to be declared before files, which is built with it.
    MemoryFileStore store;
    std::vector<milliseconds> pauses;
    // The clock starts far from its epoch, so that a file put into the store without a change time
    // counts as written long ago and settles at the first load.
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
    FileAccess files{store, RetryPolicy{},
                     [this](milliseconds d) {
                         pauses.push_back(d);
                         now += d;
                     },
                     [this] { return now; }};
    LineBuffer buffer;
    // Whole content settles after 250 ms; content without a final line break after 5 s.
    SettleRule rule = [](std::string_view bytes) {
        return bytes.ends_with('\n') ? milliseconds(250) : milliseconds(5000);
    };

    // Another program writes the file at this moment.
    void WriteNow(const std::string& bytes) {
        // Sets the content and the change time together. Tests that assign to store.files directly
        // skip the change time on purpose, to get content that is already old.
        store.files["/w/f"] = bytes;
        store.changedNs["/w/f"] =
            std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    }
    LoadOutcome Load() { return files.LoadSettled(buffer, "/w/f", rule); }
};

TEST_F(FileAccessFixture, PlainLoadFailsWithThePath) {
    try {
        files.Load(buffer, "/w/Config.txt");
        FAIL() << "no error";
    } catch (const BrineError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file /w/Config.txt");
    }
    // A plain load has no retries: the first failure is reported at once.
    EXPECT_TRUE(pauses.empty());
}

struct RetryCase {
    std::string name;
    // How many tries fail before one works.
    int failures;
    bool succeeds;
    std::vector<milliseconds> pauses;
};

// The fixture already derives from testing::Test, so the parameter is added by WithParamInterface;
// TestWithParam would bring in a second Test base.
class Retries : public FileAccessFixture, public testing::WithParamInterface<RetryCase> {};

TEST_P(Retries, LoadPausesLongerEachTimeWithinTheBound) {
    const RetryCase& c = GetParam();
    store.files["/w/f"] = "a\r\n";
    store.failingReads = c.failures;
    if (c.succeeds) {
        EXPECT_EQ(Load(), LoadOutcome::Settled);
        EXPECT_EQ(buffer.Line(0), "a");
    } else {
        EXPECT_THROW(Load(), BrineError);
    }
    EXPECT_EQ(pauses, c.pauses);
}

TEST_P(Retries, SavePausesLongerEachTimeWithinTheBound) {
    const RetryCase& c = GetParam();
    store.failingWrites = c.failures;
    buffer.Append("new");
    if (c.succeeds) {
        files.SaveWithRetry(buffer, "/w/f");
        // The buffer ends its line with CR LF when saved.
        EXPECT_EQ(store.files["/w/f"], "new\r\n");
    } else {
        try {
            files.SaveWithRetry(buffer, "/w/f");
            FAIL() << "no error";
        } catch (const BrineError& error) {
            EXPECT_STREQ(error.what(), "Cannot create file /w/f (No space left on device)");
        }
        // A save that gave up must not leave a file behind.
        EXPECT_EQ(store.files.count("/w/f"), 0u);
    }
    EXPECT_EQ(pauses, c.pauses);
}

// There are at most five tries, with pauses between them that double from 10 ms: 10, 20, 40 and
// 80, or 150 ms in total. Four failures still succeed at the fifth try, and 99 outlast the bound;
// no pause follows the last failure.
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

// How another program's writing looks to the polls: (time in ms, what the file holds then,
// or "" for no change; the outcome of a poll at that time).
struct Moment {
    int at;
    std::string written;
    LoadOutcome outcome;
};

struct WriterCase {
    const char* name;
    std::vector<Moment> moments;
};

class Writers : public FileAccessFixture, public testing::WithParamInterface<WriterCase> {};

TEST_P(Writers, NewContentIsTakenOnlyOnceItHoldsStill) {
    store.files["/w/f"] = "old\r\n";
    ASSERT_EQ(Load(), LoadOutcome::Settled);  // written long ago
    // The times in each case count from here.
    const auto start = now;
    for (const Moment& m : GetParam().moments) {
        now = start + milliseconds(m.at);
        if (!m.written.empty()) {
            WriteNow(m.written);
        }
        buffer.Clear();
        // A mark to recognise: an unsettled load has to leave the buffer exactly as it was.
        buffer.Append("untouched");
        EXPECT_EQ(Load(), m.outcome) << "at " << m.at << " ms";
        if (m.outcome == LoadOutcome::Settled) {
            EXPECT_EQ(buffer.Text(), store.files["/w/f"]) << "at " << m.at << " ms";
        } else {
            EXPECT_EQ(buffer.Text(), "untouched\r\n") << "at " << m.at << " ms";
        }
    }
}

using L = LoadOutcome;
// Content that ends in a line break settles 250 ms after its last change: a line written at 6 ms
// is too fresh at 200 and taken at 256. One late poll is enough, as the change time tells how long
// the file has been still. "half" has no final line break and must wait 5000 ms, so it is not
// taken at 1000; the rest arrives at 1500 and settles at 1750. Writing "old" again settles at once
// because it equals what was already taken.
INSTANTIATE_TEST_SUITE_P(
    Settle, Writers,
    testing::Values(
        WriterCase{"held_still_by_reads",
                   {{0, "new\r\n", L::Unsettled}, {100, "", L::Unsettled}, {250, "", L::Settled}}},
        WriterCase{"still_by_its_change_time",
                   {{0, "new\r\n", L::Unsettled}, {300, "", L::Settled}}},
        WriterCase{"line_by_line_every_3_ms",
                   {{0, "a\r\n", L::Unsettled},
                    {3, "a\r\nb\r\n", L::Unsettled},
                    {6, "a\r\nb\r\nc\r\n", L::Unsettled},
                    {200, "", L::Unsettled},
                    {256, "", L::Settled}}},
        WriterCase{
            "two_writes_8_ms_apart",
            {{0, "ne\r\n", L::Unsettled}, {8, "new\r\n", L::Unsettled}, {258, "", L::Settled}}},
        WriterCase{"cut_short_then_a_long_pause",
                   {{0, "half", L::Unsettled},
                    {1000, "", L::Unsettled},
                    {1500, "half and the rest\r\n", L::Unsettled},
                    {1750, "", L::Settled}}},
        WriterCase{"cut_short_for_good", {{0, "half", L::Unsettled}, {5000, "", L::Settled}}},
        WriterCase{"written_back_as_it_was", {{0, "old\r\n", L::Settled}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Once a second read has confirmed the content and the file's identity, an untouched file is
// not read again; any change to it is.
TEST_F(FileAccessFixture, AnUntouchedFileIsNotReadAgain) {
    store.files["/w/f"] = "same\r\n";
    ASSERT_EQ(Load(), LoadOutcome::Settled);
    ASSERT_EQ(Load(), LoadOutcome::Settled);  // the confirming read
    const int reads = store.reads;
    for (int poll = 0; poll < 5; ++poll) {
        ASSERT_EQ(Load(), LoadOutcome::Settled);
        EXPECT_EQ(buffer.Text(), "same\r\n");
    }
    EXPECT_EQ(store.reads, reads);
    store.files["/w/f"] = "other\r\n";
    EXPECT_EQ(Load(), LoadOutcome::Settled);
    EXPECT_EQ(buffer.Text(), "other\r\n");
    // The change costs exactly one read, and it settles at once since its change time was not set
    // to now.
    EXPECT_EQ(store.reads, reads + 1);
}

TEST_F(FileAccessFixture, ASaveNeverLandsOnContentWrittenSinceItWasTaken) {
    store.files["/w/f"] = "taken\r\n";
    ASSERT_EQ(Load(), LoadOutcome::Settled);
    WriteNow("theirs\r\n");
    // The refusal is a return value, not an error, and the other program's content stays.
    EXPECT_FALSE(files.SaveOverTaken("mine\r\n", "/w/f"));
    EXPECT_EQ(store.files["/w/f"], "theirs\r\n");
    // 300 ms is past the 250 ms that whole content needs, so the next load takes the new content
    // and the save is then allowed.
    now += milliseconds(300);
    ASSERT_EQ(Load(), LoadOutcome::Settled);
    EXPECT_TRUE(files.SaveOverTaken("mine\r\n", "/w/f"));
    EXPECT_EQ(store.files["/w/f"], "mine\r\n");
}

// A file whose identity a second read confirmed is saved over without a read of its own; one
// written since is still caught by its identity.
TEST_F(FileAccessFixture, AConfirmedFileIsSavedOverWithoutAnotherRead) {
    store.files["/w/f"] = "taken\r\n";
    ASSERT_EQ(Load(), LoadOutcome::Settled);
    ASSERT_EQ(Load(), LoadOutcome::Settled);  // the confirming read
    const int reads = store.reads;
    EXPECT_TRUE(files.SaveOverTaken("mine\r\n", "/w/f"));
    EXPECT_EQ(store.reads, reads);
    ASSERT_EQ(Load(), LoadOutcome::Settled);  // confirms the saved content
    store.files["/w/f"] = "theirs\r\n";
    EXPECT_FALSE(files.SaveOverTaken("again\r\n", "/w/f"));
    EXPECT_EQ(store.files["/w/f"], "theirs\r\n");
}

TEST_F(FileAccessFixture, AFileOfTooManyLinesIsRefused) {
    // The limit is inclusive, and a lone CR counts as a line break just as a lone LF does.
    store.files["/w/f"] = std::string(50000, '\r');
    EXPECT_EQ(Load(), LoadOutcome::Settled);
    store.files["/w/f"] = std::string(50001, '\n');
    try {
        Load();
        FAIL() << "no error";
    } catch (const BrineError& error) {
        EXPECT_STREQ(
            error.what(),
            "Cannot open file /w/f (more than 50000 line breaks, the most Brinecount reads)");
    }
    // The plain load keeps to the same limit.
    EXPECT_THROW(files.Load(buffer, "/w/f"), BrineError);
}

// A fault that lasts costs one try per call, without pauses, until a call succeeds; then the
// full bound applies again.
TEST_F(FileAccessFixture, ALastingFaultIsTriedOnceACallUntilItClears) {
    buffer.Append("new");
    // More failures than the calls below can use up, so the fault lasts until it is cleared by
    // hand.
    store.failingWrites = 100;
    EXPECT_THROW(files.SaveWithRetry(buffer, "/w/f"), BrineError);
    EXPECT_EQ(pauses.size(), 4u);
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_THROW(files.SaveWithRetry(buffer, "/w/f"), BrineError);
    }
    EXPECT_EQ(pauses.size(), 4u);
    // The first call used its five tries; the three after it made one each.
    EXPECT_EQ(store.writes, 5 + 3);
    store.failingWrites = 0;
    // This success is what brings back the full number of tries.
    files.SaveWithRetry(buffer, "/w/f");
    store.failingWrites = 2;
    files.SaveWithRetry(buffer, "/w/f");  // retried again as before the fault
    // Two failures add two pauses to the four from the first call.
    EXPECT_EQ(pauses.size(), 6u);
    EXPECT_EQ(store.files["/w/f"], "new\r\n");
}

}  // namespace
}  // namespace brine
