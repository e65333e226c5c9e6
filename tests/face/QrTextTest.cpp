#include "face/QrText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brine {
namespace {

// Reads the text back into modules: two a line, light where the foreground shows.
std::vector<std::vector<bool>> LightOf(const std::string& text) {
    std::vector<std::vector<bool>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string start = "\x1b[97;40m";
        const std::string end = "\x1b[0m";
        EXPECT_TRUE(line.starts_with(start) && line.ends_with(end)) << "colours set on each line";
        line = line.substr(start.size(), line.size() - start.size() - end.size());
        std::vector<bool> top;
        std::vector<bool> bottom;
        for (std::size_t i = 0; i < line.size();) {
            const std::string block = line[i] == ' ' ? " " : line.substr(i, 3);
            i += block.size();
            top.push_back(block == "\u2588" || block == "\u2580");
            bottom.push_back(block == "\u2588" || block == "\u2584");
        }
        rows.push_back(top);
        rows.push_back(bottom);
    }
    return rows;
}

// Every module comes back where it was, within a light quiet zone of four, for codes of an odd
// and an even number of rows with their quiet zone.
TEST(QrText, DrawsEveryModuleWithinItsQuietZone) {
    for (const int size : {3, 4}) {
        QrModules modules;
        modules.size = size;
        for (int i = 0; i < size * size; ++i) {
            modules.dark.push_back(i % 3 == 0);
        }
        const std::vector<std::vector<bool>> light = LightOf(QrText(modules));
        const int side = size + 8;
        ASSERT_EQ(static_cast<int>(light.size()), side + side % 2) << size;
        for (int y = 0; y < side; ++y) {
            ASSERT_EQ(static_cast<int>(light[static_cast<std::size_t>(y)].size()), side);
            for (int x = 0; x < side; ++x) {
                const bool inside = x >= 4 && y >= 4 && x < 4 + size && y < 4 + size;
                const bool dark =
                    inside && modules.dark[static_cast<std::size_t>((y - 4) * size + x - 4)];
                EXPECT_EQ(light[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], !dark)
                    << size << " at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(QrText({}), "");
}

}  // namespace
}  // namespace brine
