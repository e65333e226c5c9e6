#include "text/WideText.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

struct LongPathCase {
    const char* name;
    std::string path;
    std::wstring expected;
};

class LongPaths : public testing::TestWithParam<LongPathCase> {};

// The "\\?\" form is passed to the file system as it is: nothing in it may be left for the
// system to resolve.
TEST_P(LongPaths, AreWholeAndResolved) {
    EXPECT_EQ(LongPath(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LongPaths,
    testing::Values(
        LongPathCase{"Drive", "C:\\Games\\fleet", L"\\\\?\\C:\\Games\\fleet"},
        LongPathCase{"DriveRoot", "C:\\", L"\\\\?\\C:\\"},
        LongPathCase{"ForwardSlashesAndDots", "C:/Games/./old/../fleet/",
                     L"\\\\?\\C:\\Games\\fleet"},
        LongPathCase{"AboveTheRootStaysAtTheRoot", "C:\\..\\fleet", L"\\\\?\\C:\\fleet"},
        LongPathCase{"Share", "\\\\server\\share\\fleet", L"\\\\?\\UNC\\server\\share\\fleet"},
        LongPathCase{"AlreadyLong", "\\\\?\\C:\\a\\..\\b", L"\\\\?\\C:\\a\\..\\b"},
        LongPathCase{"Relative", "fleet/KeelData.txt", L"fleet\\KeelData.txt"},
        LongPathCase{"OutsideAscii", "C:\\Brine \xce\xa9 \xc3\xbc",
                     L"\\\\?\\C:\\Brine \u03a9 \u00fc"}),
    [](const testing::TestParamInfo<LongPathCase>& info) { return info.param.name; });

// The same rule as on Linux: a name from Config.txt in Windows-1252 beside the UTF-8 of the rest.
TEST(WideText, MessagesShowAWindows1252NameAsItsCharacter) {
    EXPECT_EQ(WideMessage("Cannot open file C:\\Fl\xC3\xBBte\\images\\cutt\xE9r.bmp."),
              L"Cannot open file C:\\Fl\u00FBte\\images\\cutt\u00E9r.bmp.");
    EXPECT_EQ(WideOf1252("Fr\xE9gate \xC3\xA9"), L"Fr\u00E9gate \u00C3\u00A9");
}

}  // namespace
}  // namespace brine
