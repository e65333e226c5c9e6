#include "remote/CodePage.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// The code page is the pairing address's origin with /code before the same fragment; any other
// text gives none, so nothing else is ever opened in the browser.
TEST(CodePage, ItsAddressKeepsThePairingFragment) {
    const struct {
        const char* pairing;
        const char* page;
    } cases[] = {
        {"http://192.168.1.20:48621/#t=0123456789abcdef0123456789abcdef",
         "http://192.168.1.20:48621/code#t=0123456789abcdef0123456789abcdef"},
        {"http://[fd00::1]:48621/#t=ab", "http://[fd00::1]:48621/code#t=ab"},
        {"", ""},
        {"file:///C:/x/#t=ab", ""},
        {"http://192.168.1.20:48621/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodePageAddress(c.pairing), c.page) << c.pairing;
    }
}

// The page carries the encoder and reads the ticket from its own fragment only.
TEST(CodePage, DrawsFromItsFragmentWithTheEncoderInIt) {
    const std::string page = CodePageHtml();
    EXPECT_NE(page.find("qrcode"), std::string::npos);
    EXPECT_NE(page.find("location.hash"), std::string::npos);
    EXPECT_EQ(page.find("fetch("), std::string::npos) << "it sends nothing";
    EXPECT_EQ(page.find("</script>"), page.rfind("</script>")) << "one script";
}

}  // namespace
}  // namespace brine
