/*
 * Checks how a target path is split at its last separator into a folder, which keeps that
 * separator, and the start of a temporary file's name. The caller passes the separators, so one
 * template serves narrow and wide paths.
 */
#include "io/TemporaryName.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// Both systems name a save's temporary files alike; a name without a folder lies in the current
// folder on both.
TEST(TemporaryName, IsTheFolderAndTheNameBetweenDots) {
    struct Case {
        std::string target;
        std::string folder;
        std::string start;
    };
    for (const Case& c : {Case{"/w/KeelData.txt", "/w/", ".KeelData.txt."},
                          Case{"KeelData.txt", "./", ".KeelData.txt."},
                          Case{"a/b/battles.jsonl", "a/b/", ".battles.jsonl."}}) {
        const TemporaryName<char> name = TemporaryNameOf<char>(c.target, "/");
        EXPECT_EQ(name.folder, c.folder) << c.target;
        EXPECT_EQ(name.start, c.start) << c.target;
    }
    struct WideCase {
        std::wstring target;
        std::wstring folder;
        std::wstring start;
    };
    // Either separator counts, and the last one decides: "C:\w/sub\Config.txt" is cut after
    // "sub\", though a slash comes earlier. Without a folder the result is "./" here too.
    for (const WideCase& c : {WideCase{L"C:\\w\\KeelData.txt", L"C:\\w\\", L".KeelData.txt."},
                              WideCase{L"C:\\w/sub\\Config.txt", L"C:\\w/sub\\", L".Config.txt."},
                              WideCase{L"KeelData.txt", L"./", L".KeelData.txt."}}) {
        const TemporaryName<wchar_t> name = TemporaryNameOf<wchar_t>(c.target, L"\\/");
        EXPECT_EQ(name.folder, c.folder);
        EXPECT_EQ(name.start, c.start);
        EXPECT_EQ(name.Prefix(), c.folder + c.start);
    }
}

}  // namespace
}  // namespace brine
