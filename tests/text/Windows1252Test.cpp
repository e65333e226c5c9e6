// Bytes shown as Windows-1252 characters and back, exactly.
#include "text/Windows1252.h"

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

// A message holds the tool's UTF-8 and names in Windows-1252 side by side: each shows as meant.
TEST(Windows1252, MessagesShowUtf8AndWindows1252AsTheyAreMeant) {
    struct Case {
        const char* bytes;
        std::u16string shown;
    };
    for (const Case& c : {
             Case{"Cannot open file /home/jos\xC3\xA9/images/\xC9"
                  "clair.png",
                  u"Cannot open file /home/jos\u00E9/images/\u00C9"
                  u"clair.png"},
             Case{"\xF0\x9F\x98\x80 \xE2\x82\xAC", u"\U0001F600 \u20AC"},
             Case{"\xC0\x80", u"\u00C0\u20AC"},            // an overlong form is no UTF-8
             Case{"\xED\xA0\x80", u"\u00ED\u00A0\u20AC"},  // nor is a surrogate
             Case{"cut \xE2\x82", u"cut \u00E2\u201A"},    // nor a sequence cut short
             Case{"\x80\x8A", u"\u20AC\u0160"},
         }) {
        EXPECT_EQ(MessageToUtf16(c.bytes), c.shown) << c.bytes;
    }
}

}  // namespace
}  // namespace brine
