// Records 10,000 events with a poll before each and prints the resident memory after 1,000 and
// after 10,000, with the size of the logs then held: growth beyond the logs would be a leak.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestFace.h"
#include "battle/Tally.h"
#include "io/PosixFileStore.h"

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Bytes the allocator has handed out and not yet taken back: what the program really holds,
// without the pages the allocator keeps for later. Large blocks are mapped on their own and
// counted apart from the rest.
std::size_t LiveHeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Snapshot {
    long residentKiB;
    double liveKiB;
    double ownLogKiB;
    double enemyLogKiB;
};

Snapshot Take(const brine::Tally& tool) {
    return {ResidentKiB(), static_cast<double>(LiveHeapBytes()) / 1024.0,
            static_cast<double>(tool.State().Home.Log.size()) / 1024.0,
            static_cast<double>(tool.State().Enemy.Log.size()) / 1024.0};
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("brinecount-memory-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(BRINECOUNT_SAMPLE_DIR, dir, fs::copy_options::recursive);
    brine::PosixFileStore store;
    brine::test::TestFace form{&store};
    brine::Tally tool(form, store);
    tool.FormCreate(dir.string());
    tool.FormShow();
    Snapshot at1000{};
    for (int event = 1; event <= 10000; ++event) {
        tool.Label4DblClick();
        switch (event % 4) {
            case 0:
                tool.Image7MouseUp();
                break;
            case 1:
                tool.Image8MouseUp();
                break;
            case 2:
                tool.Image9MouseUp();
                break;
            default:
                tool.Image10MouseUp();
                break;
        }
        if (event == 1000) {
            at1000 = Take(tool);
        }
    }
    const Snapshot at10000 = Take(tool);
    const double ownLog = at10000.ownLogKiB - at1000.ownLogKiB;
    const double enemyLog = at10000.enemyLogKiB - at1000.enemyLogKiB;
    const double live = at10000.liveKiB - at1000.liveKiB;
    // The own log is held three times: in the battle state, as the data file's line in the
    // shared buffer, and in the file's last-seen bytes that tell an unchanged file. The enemy
    // log lives in the battle state only.
    const double logCopies = 3 * ownLog + enemyLog;
    std::printf("resident_kib_after_1000 %ld\nresident_kib_after_10000 %ld\n", at1000.residentKiB,
                at10000.residentKiB);
    std::printf("resident_kib_growth %ld\n", at10000.residentKiB - at1000.residentKiB);
    std::printf("log_kib_growth %.1f (own %.1f, enemy %.1f)\n", ownLog + enemyLog, ownLog,
                enemyLog);
    std::printf("live_heap_kib_growth %.1f\nheld_log_copies_kib_growth %.1f\n", live, logCopies);
    std::printf("live_heap_kib_growth_beyond_the_logs %.1f\n", live - logCopies);
    fs::remove_all(dir);
    return 0;
}
