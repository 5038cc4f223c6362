// Texts of an answer that try to be more than text: character references the parser does not know
// (a NUL, a lone surrogate, an entity XML does not define) stay the literal text they are, and no
// text of an answer becomes part of the address the blog contact form saves without the address's
// own encoding.
#include "blog/BlogProfileFixture.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HostileText : public CBlogProfileFixture
{};

TEST_F(HostileText, TheBlogContactFormSavesItsAddressEncoded)
{
    const struct
    {
        const char* domain; // as the answer writes it, form-encoded for the fault
        const char* address;
    } cases[] = {
        {"blog%2F%26%230%3B%26%23xD800%3B%26foo%3B",
         "http://api.orivo.test/blog/%26%230%3B%26%23xD800%3B%26foo%3B"},
        {"blog%2F..%2F..%2Flogin.svc%3Fx%3D1%23y", "http://api.orivo.test/blog/login.svc%3Fx%3D1%23y"},
        {"blog%2Fa%20b%40evil.example", "http://api.orivo.test/blog/a%20b%40evil.example"},
        {"blog%2Faseoyeon", "http://api.orivo.test/blog/aseoyeon"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.domain);
        AddFault(
            std::string("kind=replace&count=1&path=blog.svc/aseoyeon/profile&element=yard_domain&text=") +
            item.domain);
        CBlogContactFormScreen* screen = OpenForm(u"aseoyeon", u"seoyeon");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(item.address,
                  platform::utf8::FromWideLossy(screen->GetValue(CContactForm::ROW_WEB_ADDRESS).Str()));
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
}

// The parser reads only the five predefined entities: any other reference is the text it is
// written as, shown as it stands, never a character of its own.
TEST_F(HostileText, ReferencesTheParserDoesNotKnowStayText)
{
    AddFault("kind=replace&count=1&path=blog.svc/aseoyeon/"
             "profile&element=name&text=%EB%B0%95%26%230%3B%26%23xD800%3B%26foo%3B%26lt%3B");
    CBlogContactFormScreen* screen = OpenForm(u"aseoyeon", u"seoyeon");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(u"박&#0;&#xD800;&foo;<", screen->GetValue(CContactForm::ROW_NAME).Str());
}

} // namespace
