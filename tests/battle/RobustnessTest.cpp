// Hostile input files and a second program writing the data file while the tool works on it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "Harness.h"
#include "battle/Tally.h"
#include "io/BrineError.h"
#include "io/NativeFileStore.h"

namespace brine {
namespace {

using test::Harness;

struct ConfigCase {
    std::string name;
    std::function<std::string()> text;
};

class HostileConfig : public testing::TestWithParam<ConfigCase> {};

// The start-up either runs through or stops with a shown error; the window stays usable.
TEST_P(HostileConfig, StartsOrStopsWithAnError) {
    Harness h;
    h.files.files[Harness::kConfig] = GetParam().text();
    try {
        h.tool.FormShow();
    } catch (const BrineError&) {
    }
    EXPECT_NO_THROW(h.tool.Image8MouseUp());
    EXPECT_NO_THROW(h.tool.Image5MouseUp());
    EXPECT_LE(h.form.ListCount(ListId::ComboBox1), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileConfig,
    testing::Values(ConfigCase{"RandomBytes",
                               [] {
                                   std::mt19937 random(11);
                                   std::string bytes(200000, '\0');
                                   for (char& c : bytes) {
                                       c = static_cast<char>(random() & 0xFF);
                                   }
                                   return bytes;
                               }},
                    ConfigCase{"HundredThousandLines",
                               [] {
                                   std::string text = "SHIP STATS\r\n\r\n";
                                   for (int i = 0; i < 100000; ++i) {
                                       text += i % 30 == 0
                                                   ? "[" + std::to_string(1 + i / 30 % 20) + "\r\n"
                                                   : "line " + std::to_string(i) + "\r\n";
                                   }
                                   return text;
                               }},
                    ConfigCase{"VesselNumber99999",
                               [] {
                                   return test::CrLf({"SHIP STATS", "", "[99999]", "Big", "ship",
                                                      "[001]", "Sloop", "ship"});
                               }},
                    ConfigCase{"OnlyHyphens",
                               [] {
                                   return test::CrLf({"----------", "----------"});
                               }}),
    [](const auto& info) { return info.param.name; });

// Another program rewrites KeelData.txt in place, chunk by chunk, as fast as it can, while the
// tool polls and records hits. Every file it writes holds whole tokens; a torn read taken
// over would show as a log cut inside a token.
TEST(Robustness, ATornFileIsNeverTakenOver) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("brinecount-torn-" + std::to_string(std::random_device{}()));
    fs::remove_all(dir);
    fs::create_directories(dir / "images");
    std::ofstream(dir / "Config.txt", std::ios::binary) << test::ConfigText(test::StandardFleet());
    std::ofstream(dir / "images" / "sloop.png") << "picture";

    NativeFileStore store;
    test::TestFace form(&store);
    Tally tool(form, store);
    tool.FormCreate(dir.string());
    ASSERT_NO_THROW(tool.FormShow());

    struct RemovedAtEnd {  // after the writer has stopped
        fs::path dir;
        ~RemovedAtEnd() {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    } removed{dir};
    std::atomic<bool> stop = false;
    // Stopped and joined however the test ends, so a failed assertion fails the test alone.
    struct Joined {
        std::atomic<bool>& stop;
        std::thread thread;
        ~Joined() {
            stop = true;
            thread.join();
        }
    };
    Joined writer{stop, std::thread([&] {
                      const std::string path = (dir / "KeelData.txt").string();
                      for (int k = 0; !stop; k = (k + 1) % 40) {
                          std::string log;
                          for (int i = 0; i < k; ++i) {
                              log += ":HMHT:";
                          }
                          const std::string text =
                              test::DataFileText("Sloop", std::to_string(2000000 * k), log);
                          {
                              std::ofstream out(path, std::ios::binary | std::ios::trunc);
                              for (std::size_t at = 0; at < text.size(); at += 40) {
                                  out << text.substr(at, 40) << std::flush;
                              }
                          }
                          // Now and then the file rests whole for longer than it takes to
                          // settle; between rests it is rewritten as fast as can be.
                          if (k % 10 == 0) {
                              std::this_thread::sleep_for(std::chrono::milliseconds(400));
                          }
                      }
                  })};
    // Taken over by the poll, not by a click: a reader that refused every read would never
    // tear one either, so the writer's rests must be taken.
    int takenOver = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int round = 0; std::chrono::steady_clock::now() < until; ++round) {
        const std::string before = tool.State().Home.Log;
        try {
            tool.Label4DblClick();
            takenOver += tool.State().Home.Log != before ? 1 : 0;
            if (round % 4 == 0) {
                tool.Image7MouseUp();
            }
        } catch (const BrineError&) {
            // a file that stayed half-written through every retry: reported, nothing taken
        }
        const BattleState& s = tool.State();
        ASSERT_EQ(s.Home.Log.size() % 6, 0u) << "round " << round << ": " << s.Home.Log;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(takenOver, 3);
}

}  // namespace
}  // namespace brine
