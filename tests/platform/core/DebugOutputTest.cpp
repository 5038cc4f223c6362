/*
 * Checks where the text of OutputDebugStringW and OutputDebugStringA goes: to a hook if one is
 * set, else to standard error as UTF-8 when asked for, else to a file of the device. The fixture's
 * hook collects the text in m_lines, and the tests of the other two routes remove it first, so an
 * empty m_lines shows that it was not called.
 */
#include "platform/DebugOutput.h"
#include "platform/DeviceRoot.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class DebugOutput : public testing::Test
{
protected:
    void SetUp() override
    {
        // The hook captures this, so TearDown has to remove it before the fixture is destroyed.
        platform::SetDebugOutputHook([this](std::u16string_view text) { m_lines.emplace_back(text); });
    }
    void TearDown() override { platform::SetDebugOutputHook(nullptr); }

    std::vector<std::u16string> m_lines;
};

TEST_F(DebugOutput, TheHookReadsWideAndAnsiText)
{
    OutputDebugStringW(u"UTF-8 변환 오류\r\n");
    OutputDebugStringA("\xC8\xA8\xB6\xE3 ok");
    // A null pointer and an empty text reach the hook as nothing at all: four calls leave two
    // lines.
    OutputDebugStringW(nullptr);
    OutputDebugStringA("");
    const std::vector<std::u16string> expected = {u"UTF-8 변환 오류\r\n", u"홈뜰 ok"};
    EXPECT_EQ(expected, m_lines);
}

TEST_F(DebugOutput, WithoutAHookTextGoesToStandardErrorAsUtf8WhenAskedFor)
{
    platform::SetDebugOutputHook(nullptr);
    platform::SetDebugOutputToStandardError(true);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    OutputDebugStringW(u"홈뜰 ");
    OutputDebugStringA("\xC8\xA8");
    const std::string written = testing::internal::GetCapturedStderr();
    // TearDown resets the hook but not this switch, so it is turned off here for the tests that
    // follow.
    platform::SetDebugOutputToStandardError(false);
    EXPECT_EQ("\xED\x99\x88\xEB\x9C\xB0 \xED\x99\x88", written);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(m_lines.empty());
}

// Otherwise it is appended to the device's debug output file, and the terminal sees nothing.
TEST_F(DebugOutput, WithoutAHookTextIsAppendedToTheDevicesDebugOutputFile)
{
    CTemporaryDeviceRoot root;
    const std::string path = platform::GetDeviceFilePath(platform::kDebugOutputFileName);
    platform::SetDebugOutputHook(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    OutputDebugStringW(u"WinMain::lpCmdLine = 홈뜰\n\n");
    OutputDebugStringA("\xC8\xA8\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    std::ifstream file(path, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, "WinMain::lpCmdLine = \xED\x99\x88\xEB\x9C\xB0\n\n\xED\x99\x88\n");
    EXPECT_TRUE(m_lines.empty());
}

} // namespace
