/*
 * Finds, reads and prints the recorded battles. BattlesFile gives the path, LoadHistory turns the
 * file into battles and notes, and PrintHistory picks the output by format, with html going
 * through WriteHistoryPage. A FileStoreError while reading ends as a note at most, while one from
 * writing the page travels up to PrintHistory, which warns and returns 1.
 */
#include "shell/HistoryFiles.h"

#include <chrono>

#include "history/HistoryCsv.h"
#include "history/HistoryPage.h"
#include "io/Warn.h"
#include "io/WorkDir.h"

namespace brine {

namespace {

std::string Beside(const std::string& file, std::string_view name) {
    // Cuts just after the last slash or backslash: "/a/b.jsonl" with the name "c.html" gives
    // "/a/c.html". A path with no separator gives the bare name.
    const std::size_t separator = file.find_last_of("/\\");
    return separator == std::string::npos ? std::string(name)
                                          : file.substr(0, separator + 1) + std::string(name);
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::optional<std::string> BattlesFile(PlayerPlaces& places, std::string& error) {
    const std::optional<std::string> folder = places.DataFolder(error);
    if (!folder) {
        return std::nullopt;
    }
    return PathIn(*folder, std::string(kBattlesFileName));
}

BattleHistory LoadHistory(FileStore& store, const std::string& battlesFile) {
    std::string text;
    try {
        text = store.Read(battlesFile, kLargestHistoryBytes);
    } catch (const FileStoreError& error) {
        BattleHistory none;
        // A file that is not there gives an empty history without a note; other read failures give
        // an empty history too, but say why.
        if (!error.Missing()) {
            none.notes.push_back("the battle history " + battlesFile + " cannot be read (" +
                                 error.what() + ")");
        }
        return none;
    }
    // Only the charted battles' events are drawn; the others' lines say what the totals need.
    BattleHistory history = ReadBattleHistory(text, kChartedBattles);
    for (std::string& note : history.notes) {
        note = "the battle history " + battlesFile + ": " + note;
    }
    return history;
}

std::string WriteHistoryPage(FileStore& store, const std::string& battlesFile,
                             const BattleHistory& history, std::int64_t nowMs) {
    const std::string page = Beside(battlesFile, kHistoryPageName);
    // Atomic, not flushed: the page is made anew from battles.jsonl whenever it is asked for.
    store.ReplaceUnflushed(page, HistoryPage(history.battles, nowMs));
    return page;
}

int PrintHistory(std::string_view format, FileStore& store, PlayerPlaces& places,
                 std::ostream& out) {
    std::string error;
    const std::optional<std::string> file = BattlesFile(places, error);
    if (!file) {
        Warn("no battle history: " + error);
        return 1;
    }
    try {
        const BattleHistory history = LoadHistory(store, *file);
        // Notes go through Warn and not to `out`, so the output holds just the table, the CSV or
        // the page's path.
        for (const std::string& note : history.notes) {
            Warn(note);
        }
        if (format == "csv") {
            out << HistoryCsv(history.battles);
        } else if (format == "html") {
            // A failed write throws before the path is printed, so a printed path means the page
            // was replaced.
            out << WriteHistoryPage(store, *file, history, NowMs()) << "\n";
        } else {
            // A format other than csv or html, the empty one included, ends here.
            out << HistoryTable(history.battles);
        }
    } catch (const FileStoreError& failed) {
        Warn("the history page cannot be written (" + std::string(failed.what()) + ")");
        return 1;
    } catch (const std::exception& failed) {
        // Whatever the file holds, the reading ends with a reason, never an abort.
        Warn("the battle history " + *file + " cannot be shown (" + failed.what() + ")");
        return 1;
    }
    return 0;
}

}  // namespace brine
