// The poll of an unchanged data file and the bare read it is measured against, on Windows
// (run under Wine here). Google Benchmark is not built for Windows, so this times the same two
// operations itself: the median of 5 runs of 2000 each, in microseconds per operation.
//   usage: poll-timing.exe SAMPLE_DIR
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "TestFace.h"
#include "battle/Tally.h"
#include "io/Win32FileStore.h"

namespace {

namespace fs = std::filesystem;

double MedianMicroseconds(const std::function<void()>& operation) {
    constexpr int kRuns = 5;
    constexpr int kEach = 2000;
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kEach; ++i) {
            operation();
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        runs.push_back(took.count() / kEach);
    }
    std::sort(runs.begin(), runs.end());
    return runs[kRuns / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: poll-timing SAMPLE_DIR\n");
        return 2;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("brinecount-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    fs::copy(argv[1], dir, fs::copy_options::recursive);
    brine::Win32FileStore store;
    brine::test::TestFace form{&store};
    brine::Tally tool{form, store};
    tool.FormCreate(dir.string());
    tool.FormShow();
    const std::string data = (dir / "KeelData.txt").string();
    const double poll = MedianMicroseconds([&] { tool.Label4DblClick(); });
    const double read = MedianMicroseconds([&] { store.Read(data); });
    const double identity = MedianMicroseconds([&] { store.Identity(data); });
    const double exists = MedianMicroseconds([&] { store.Exists(data); });
    std::printf("poll %.1f read %.1f identity %.1f exists %.1f\n", poll, read, identity, exists);
    fs::remove_all(dir);
    return 0;
}
