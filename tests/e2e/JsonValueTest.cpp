// The reader the dump tests read the program's JSON with: what it gives back, and what it refuses
// (so that a dump the program wrote wrongly fails those tests).
#include "e2e/JsonValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonValue, ReadsObjectsArraysStringsNumbersAndNull)
{
    CJsonValue value;
    std::string error;
    ASSERT_TRUE(
        ReadJson(" {\"a\": [1, -20, null, true], \"b\": \"x\\n\\\"\\u0001\\uD83D\\uDE00확인\", \"c\": {}}\n",
                 value, error))
        << error;
    EXPECT_EQ(value.GetNames(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(value["a"].items.size(), 4u);
    EXPECT_EQ(value["a"].items[1].AsInt(), -20);
    EXPECT_TRUE(value["a"].items[2].IsNull());
    EXPECT_TRUE(value["a"].items[3].boolean);
    EXPECT_EQ(value["b"].text, "x\n\"\x01\xF0\x9F\x98\x80확인");
    EXPECT_EQ(value["c"].kind, CJsonValue::EKind::Object);
    EXPECT_TRUE(value["missing"].IsNull());
}

class JsonValueRefused : public testing::TestWithParam<std::string>
{};

TEST_P(JsonValueRefused, IsNotRead)
{
    CJsonValue value;
    std::string error;
    EXPECT_FALSE(ReadJson(GetParam(), value, error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonValueRefused,
                         testing::Values("", "{\"a\": 1,}", "[1 2]", "\"two\nlines\"", "\"\\x41\"",
                                         "\"\\uD83D\"", "{\"a\" 1}", "[1] [2]", "\"\xC3\x28\"", "[01]", "nul",
                                         "{a: 1}"));

} // namespace
