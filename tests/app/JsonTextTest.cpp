/*
 * Runs AppendJsonString over a table of UTF-16 texts and compares the result byte by byte with the
 * expected UTF-8, surrounding quotes included.
 */
#include "app/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct JsonStringRow
{
    std::u16string text;
    std::string written;
};

class JsonString : public testing::TestWithParam<JsonStringRow>
{};

TEST_P(JsonString, IsWrittenAsUtf8WithItsSpecialCharactersEscaped)
{
    // The bracket already in the output shows that the function appends and does not overwrite.
    std::string out = "[";
    AppendJsonString(out, GetParam().text);
    EXPECT_EQ(out, "[" + GetParam().written);
}

// The control characters need the explicit length 5, as their literal starts with a zero. Slash,
// 0x7F and U+2028 stay unescaped, and a lone surrogate becomes U+FFFD (EF BF BD).
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonString,
    testing::Values(JsonStringRow{u"", "\"\""}, JsonStringRow{u"확인", "\"\xED\x99\x95\xEC\x9D\xB8\""},
                    JsonStringRow{u"say \"hi\"", "\"say \\\"hi\\\"\""},
                    JsonStringRow{u"C:\\My Storage\\", "\"C:\\\\My Storage\\\\\""},
                    JsonStringRow{u"a/b", "\"a/b\""},
                    JsonStringRow{u"two\nlines\r\tend", "\"two\\nlines\\r\\tend\""},
                    JsonStringRow{std::u16string(u"\0\x01\x08\x0C\x1F", 5),
                                  "\"\\u0000\\u0001\\u0008\\u000C\\u001F\""},
                    JsonStringRow{u"\x7F \u2028", "\"\x7F \xE2\x80\xA8\""},
                    // A pair of surrogates is one character; a lone one cannot be written as UTF-8.
                    JsonStringRow{u"\U0001F600", "\"\xF0\x9F\x98\x80\""},
                    JsonStringRow{u"a\xD800z", "\"a\xEF\xBF\xBDz\""}));

} // namespace
