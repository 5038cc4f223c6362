#include "platform/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DebugOutput : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetDebugOutputHook([this](std::u16string_view text) { m_lines.emplace_back(text); });
    }
    void TearDown() override { platform::SetDebugOutputHook(nullptr); }

    std::vector<std::u16string> m_lines;
};

TEST_F(DebugOutput, TheHookReadsWideAndAnsiText)
{
    OutputDebugStringW(u"UTF-8 변환 오류\r\n");
    OutputDebugStringA("\xC8\xA8\xB6\xE3 ok");
    OutputDebugStringW(nullptr);
    OutputDebugStringA("");
    const std::vector<std::u16string> expected = {u"UTF-8 변환 오류\r\n", u"홈뜰 ok"};
    EXPECT_EQ(expected, m_lines);
}

TEST_F(DebugOutput, WithoutAHookTextGoesToStandardErrorAsUtf8)
{
    platform::SetDebugOutputHook(nullptr);
    testing::internal::CaptureStderr();
    OutputDebugStringW(u"홈뜰 ");
    OutputDebugStringA("\xC8\xA8");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ("\xED\x99\x88\xEB\x9C\xB0 \xED\x99\x88", written);
    EXPECT_TRUE(m_lines.empty());
}

} // namespace
