// Another program edits the data file as the README recommends (a temporary file renamed over
// it), at a random moment between two polls; timed from the rename to the first changed pixel
// of the home gauge. With --send, `brinecount --send reread` is run right after each rename.
//   usage: outside-edit WINDOW_ID DATA_FILE EDITS [--send PROGRAM]
#include <X11/Xlib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "XPixels.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The file with the line after "==HomeDmg==" replaced, as a script that joins the lines with
// CR LF and ends the last one writes it: an empty log is then the file's last line break.
std::string WithDamage(const std::string& text, const std::string& damage) {
    const std::string marker = "==HomeDmg==\r\n";
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        return text;
    }
    const std::size_t start = at + marker.size();
    const std::size_t end = text.find("\r\n", start);
    std::string edited = text.substr(0, start) + damage + text.substr(end);
    while (edited.ends_with("\r\n\r\n")) {
        edited.resize(edited.size() - 2);
    }
    return edited;
}

void Sleep(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: outside-edit WINDOW_ID DATA_FILE EDITS [--send PROGRAM]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const std::string dataFile = argv[2];
    const int edits = std::atoi(argv[3]);
    const char* sender = argc == 6 ? argv[5] : nullptr;
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> moment(0, 1000);
    std::vector<double> latencies;
    int missed = 0;
    for (int i = 0; i < edits; ++i) {
        Sleep(moment(random));
        const std::string before = bench::PixelsOf(display, window);
        const std::string temporary = dataFile + ".edit";
        {
            std::ofstream out(temporary, std::ios::binary);
            out << WithDamage(FileText(dataFile), i % 2 == 0 ? "12000000" : "0");
        }
        std::rename(temporary.c_str(), dataFile.c_str());
        const Clock::time_point renamed = Clock::now();
        pid_t child = 0;
        if (sender != nullptr) {
            char* const args[] = {const_cast<char*>(sender), const_cast<char*>("--send"),
                                  const_cast<char*>("reread"), nullptr};
            posix_spawn(&child, sender, nullptr, nullptr, args, environ);
        }
        bool changed = false;
        while (Clock::now() - renamed < std::chrono::seconds(4)) {
            if (bench::PixelsOf(display, window) != before) {
                changed = true;
                break;
            }
            Sleep(0.5);
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - renamed).count();
        if (child != 0) {
            waitpid(child, nullptr, 0);
        }
        changed ? latencies.push_back(ms) : static_cast<void>(++missed);
    }
    if (latencies.empty()) {
        std::printf("no edit changed the gauge\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("%zu edits: median %.0f ms, max %.0f ms; %d did not change the gauge\n",
                latencies.size(), latencies[latencies.size() / 2], latencies.back(), missed);
    return missed == 0 ? 0 : 1;
}
