// Bytes shown as Windows-1252 characters and back, exactly.
#include "io/Windows1252.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

TEST(Windows1252, EveryByteComesBackAsItWent) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const std::u16string shown = Windows1252ToUtf16(all);
    ASSERT_EQ(shown.size(), 256u);
    EXPECT_EQ(Utf16ToWindows1252(shown), all);
}

TEST(Windows1252, BytesShowAsTheCodePageSays) {
    EXPECT_EQ(Windows1252ToUtf16("Fr\xE9gate"), u"Fr\u00E9gate");
    EXPECT_EQ(Windows1252ToUtf16("\x80\x8A\x9F"), u"\u20AC\u0160\u0178");
    EXPECT_EQ(Windows1252ToUtf16("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(Utf16ToWindows1252(u"\u0100"), std::nullopt);  // no byte for it
    EXPECT_EQ(Utf16ToWindows1252(u"\u0080"), std::nullopt);  // 0x80 is the euro sign
}

}  // namespace
}  // namespace brine
