/*
 * Checks how a URL-encoded body becomes named fields, and that a body which breaks a rule gives no
 * form at all rather than a partial one.
 */
#include "remote/RemoteForm.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

TEST(RemoteForm, ReadsThePagesFields) {
    const std::optional<RemoteForm> form =
        RemoteForm::Read("nonce=ab12&name=Pixel+7%20%C3%A9&proof=&counter=3");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Field("nonce"), "ab12");
    // The plus gives a space, and the two escapes give the two UTF-8 bytes of one accented letter.
    EXPECT_EQ(form->Field("name"), "Pixel 7 \xC3\xA9");
    EXPECT_TRUE(form->Has("proof"));
    EXPECT_EQ(form->Field("proof"), "");
    EXPECT_FALSE(form->Has("action"));
    EXPECT_TRUE(RemoteForm::Read("")) << "no fields";
}

TEST(RemoteForm, RefusesWhatIsNoForm) {
    const struct {
        std::string name;
        std::string body;
    } cases[] = {
        {"no equals", "nonce"},
        {"no name", "=x"},
        {"upper-case name", "Nonce=x"},
        {"name with a digit", "n1=x"},
        {"repeated", "nonce=a&nonce=b"},
        {"cut escape", "name=%4"},
        {"bad escape", "name=%zz"},
        {"empty pair", "a=1&&b=2"},
        {"too many fields", "a=1&b=1&c=1&d=1&e=1&f=1&g=1&h=1&i=1"},
        {"too long", "name=" + std::string(RemoteForm::kLongestBody, 'x')},
    };
    // The last body is five characters over the limit, as the x's alone already fill it.
    for (const auto& c : cases) {
        EXPECT_FALSE(RemoteForm::Read(c.body)) << c.name;
    }
    EXPECT_TRUE(RemoteForm::Read("a=1&b=1&c=1&d=1&e=1&f=1&g=1&h=1")) << "eight fields";
}

}  // namespace
}  // namespace brine
