/*
 * Checks how ParseScript turns script text into CScriptLine records, or refuses it with an error
 * that names the line. Two tables drive the parameterised tests: one of single lines that must
 * parse, one of lines that must fail. The separate tests cover what a one-line row cannot show,
 * such as line numbers across skipped lines and the split between an expectation's words and its
 * text. A new command needs a row in the first table, and in the second for each way its arguments
 * can be wrong.
 */
#include "app/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers and rest are compared for every row, so a row also states what must stay empty.
struct GoodLine
{
    const char* text;
    EScriptCommand command;
    std::vector<int> numbers;
    const char* rest; // the text, or for expect the thing checked
};

class ScriptParserGoodLine : public testing::TestWithParam<GoodLine>
{};

TEST_P(ScriptParserGoodLine, ReadsCommandAndArguments)
{
    const GoodLine& row = GetParam();
    std::vector<CScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScript(row.text, lines, error)) << error;
    // Stops the test unless there is exactly one line, as lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].command, row.command);
    EXPECT_EQ(lines[0].numbers, row.numbers);
    // An expect line keeps its subject in what, such as "window", so that is compared here. Its
    // text is checked in the test of expectation texts below.
    const std::string rest = row.command == EScriptCommand::Expect ? lines[0].what : lines[0].text;
    EXPECT_EQ(rest, row.rest);
    // Line numbers count from 1.
    EXPECT_EQ(lines[0].number, 1);
}

// Blanks around a line are dropped while those inside a text stay, also in file paths. Coordinates
// may be negative. A tap-id path is kept twice: "11/2" gives the numbers 11 and 2 and the text
// "11/2". The colour of a pixel is read as hexadecimal, so A0B0C0 becomes 0xA0B0C0 behind the two
// coordinates.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserGoodLine,
    testing::Values(GoodLine{"press 10 20", EScriptCommand::Press, {10, 20}, ""},
                    GoodLine{"  move -5 900  ", EScriptCommand::Move, {-5, 900}, ""},
                    GoodLine{"release 0 0", EScriptCommand::Release, {0, 0}, ""},
                    GoodLine{"tap 240 400", EScriptCommand::Tap, {240, 400}, ""},
                    GoodLine{"type 안녕 하세요", EScriptCommand::Type, {}, "안녕 하세요"},
                    GoodLine{"advance 400", EScriptCommand::Advance, {400}, ""},
                    GoodLine{"wait 0", EScriptCommand::Wait, {0}, ""},
                    GoodLine{"screenshot /tmp/a b.png", EScriptCommand::Screenshot, {}, "/tmp/a b.png"},
                    GoodLine{"done", EScriptCommand::Done, {}, ""},
                    GoodLine{"close", EScriptCommand::Close, {}, ""},
                    GoodLine{"answer cancel", EScriptCommand::Answer, {}, "cancel"},
                    GoodLine{"background", EScriptCommand::Background, {}, ""},
                    GoodLine{"busy stop", EScriptCommand::Busy, {}, "stop"},
                    GoodLine{"touch /tmp/ready", EScriptCommand::Touch, {}, "/tmp/ready"},
                    GoodLine{"wait-file /tmp/go", EScriptCommand::WaitFile, {}, "/tmp/go"},
                    GoodLine{"continue 0", EScriptCommand::Continue, {0}, ""},
                    GoodLine{"settle", EScriptCommand::Settle, {}, ""},
                    GoodLine{"tap-text 확인", EScriptCommand::TapText, {}, "확인"},
                    GoodLine{"tap-text  반가운 댓글 등록 ", EScriptCommand::TapText, {}, "반가운 댓글 등록"},
                    GoodLine{"tap-id 3", EScriptCommand::TapId, {3}, "3"},
                    GoodLine{"tap-id 11/2", EScriptCommand::TapId, {11, 2}, "11/2"},
                    GoodLine{"tap-id 8/100/6", EScriptCommand::TapId, {8, 100, 6}, "8/100/6"},
                    GoodLine{"dump /tmp/a b.json", EScriptCommand::Dump, {}, "/tmp/a b.json"},
                    GoodLine{
                        "expect window 0 52 480 800", EScriptCommand::Expect, {0, 52, 480, 800}, "window"},
                    GoodLine{"expect busy 2", EScriptCommand::Expect, {2}, "busy"},
                    GoodLine{"expect pixel 1 2 A0B0C0", EScriptCommand::Expect, {1, 2, 0xA0B0C0}, "pixel"},
                    GoodLine{"expect foreground", EScriptCommand::Expect, {}, "foreground"},
                    GoodLine{"expect history 20", EScriptCommand::Expect, {20}, "history"},
                    GoodLine{"expect start-screen", EScriptCommand::Expect, {}, "start-screen"},
                    GoodLine{"expect screen CLoginScreen", EScriptCommand::Expect, {}, "screen"},
                    GoodLine{"expect notice 비밀번호를 입력하세요.", EScriptCommand::Expect, {}, "notice"}));

TEST(ScriptParser, ExpectationTextsKeepTheirSpacesAndMayBeEmpty)
{
    std::vector<CScriptLine> lines;
    std::string error;
    // The literals join into one script of five lines, so the index of each result is its line's
    // position.
    ASSERT_TRUE(ParseScript("expect setting UserName 김 철수\n"
                            "expect setting TidOrivoMe\n"
                            "expect command-line ~~OVLINK|a b\n"
                            "expect command-line\n"
                            "expect box 메모리가 부족하여\n",
                            lines, error))
        << error;
    ASSERT_EQ(lines.size(), 5u);
    // Only the first word after "setting" is split off as the name; the rest, spaces included, is
    // the value.
    EXPECT_EQ(lines[0].words[0], "UserName");
    EXPECT_EQ(lines[0].text, "김 철수");
    EXPECT_EQ(lines[1].words[0], "TidOrivoMe");
    // A setting without a value parses and expects an empty one. Leaving out the name as well is
    // an error, as the table of bad lines shows.
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].text, "~~OVLINK|a b");
    EXPECT_EQ(lines[3].text, "");
    EXPECT_EQ(lines[4].text, "메모리가 부족하여");
}

// Typed text may be a password, and source is what reports print. The text is therefore kept for
// the runner, while source gives just its length.
TEST(ScriptParser, ATypeLineKeepsItsTextOutOfTheLineReportsShow)
{
    std::vector<CScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScript("type minji1234\n", lines, error)) << error;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "minji1234");
    EXPECT_EQ(lines[0].source.find("minji1234"), std::string::npos);
    // Nine ASCII characters are nine bytes. The count is in bytes, so a Korean text would give a
    // larger number than it has characters.
    EXPECT_EQ(lines[0].source, "type (9 bytes)");
}

TEST(ScriptParser, SkipsBlankAndCommentLinesAndKeepsLineNumbers)
{
    std::vector<CScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScript("# start\n\n   \ntap 1 2\r\n# end\ndone", lines, error)) << error;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 4);
    EXPECT_EQ(lines[0].source, "tap 1 2");
    EXPECT_EQ(lines[1].number, 6);
    EXPECT_EQ(lines[1].command, EScriptCommand::Done);
}

// The reason is matched as a part of the message, so the wording around it may change without
// touching the table.
struct BadLine
{
    const char* text;
    const char* reason; // a part of the error
};

class ScriptParserBadLine : public testing::TestWithParam<BadLine>
{};

TEST_P(ScriptParserBadLine, IsRefusedWithItsLineNumber)
{
    const BadLine& row = GetParam();
    std::vector<CScriptLine> lines;
    std::string error;
    EXPECT_FALSE(ParseScript(std::string("done\n") + row.text + "\ndone\n", lines, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find(row.reason), std::string::npos) << error;
}

// Negative numbers, fine as coordinates, are refused for a time: "advance -4". Blanks alone do not
// count as a text, as with "screenshot   ". Each step of a tap-id path must be a number, so an
// empty one fails at the front, in the middle or at the end. Commands without arguments refuse
// extra words instead of ignoring them.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserBadLine,
    testing::Values(BadLine{"jump 1 2", "unknown command"}, BadLine{"press 1", "2 numbers"},
                    BadLine{"press 1 2 3", "2 numbers"}, BadLine{"tap a b", "2 numbers"},
                    BadLine{"advance -4", "0 or more"}, BadLine{"wait", "1 numbers"},
                    BadLine{"type", "needs a text"}, BadLine{"screenshot   ", "needs a text"},
                    BadLine{"done now", "takes nothing"}, BadLine{"settle 500", "takes nothing"},
                    BadLine{"answer 3", "one of"}, BadLine{"busy", "one of"},
                    BadLine{"expect", "what to check"},
                    BadLine{"expect weather sunny", "unknown expectation"},
                    BadLine{"expect window 0 52 480", "more words"}, BadLine{"expect busy many", "numbers"},
                    BadLine{"expect overlay maybe", "yes or no"}, BadLine{"expect pixel 1 2 red", "RRGGBB"},
                    BadLine{"expect setting", "more words"}, BadLine{"tap-text", "needs a text"},
                    BadLine{"tap-id", "needs an id"}, BadLine{"tap-id login", "needs an id"},
                    BadLine{"tap-id 1 2", "needs an id"}, BadLine{"tap-id 11/", "needs an id"},
                    BadLine{"tap-id /2", "needs an id"}, BadLine{"tap-id 11//2", "needs an id"},
                    BadLine{"tap-id 11/x", "needs an id"}, BadLine{"dump", "needs a text"}));

} // namespace
