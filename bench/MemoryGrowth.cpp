// Records 10,000 events with a poll before each and prints the resident memory after 1,000 and
// after 10,000, with the size of the logs then held: growth beyond the logs would be a leak.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "NullForm.h"
#include "battle/Brinecount.h"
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

}  // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("brinecount-memory-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(BRINECOUNT_SAMPLE_DIR, dir, fs::copy_options::recursive);
    brine::PosixFileStore store;
    brine::fuzz::NullForm form;
    brine::Brinecount tool(form, store);
    tool.FormCreate(dir.string());
    tool.FormShow();
    long at1000 = 0;
    std::size_t logsAt1000 = 0;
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
            at1000 = ResidentKiB();
            logsAt1000 = tool.State().HomeLog.size() + tool.State().EnemyLog.size();
        }
    }
    const long at10000 = ResidentKiB();
    const std::size_t logs = tool.State().HomeLog.size() + tool.State().EnemyLog.size();
    std::printf("resident_kib_after_1000 %ld\nresident_kib_after_10000 %ld\n", at1000, at10000);
    std::printf("log_kib_growth %.1f\nresident_kib_growth %ld\n", (logs - logsAt1000) / 1024.0,
                at10000 - at1000);
    fs::remove_all(dir);
    return 0;
}
