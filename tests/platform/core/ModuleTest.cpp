/*
 * Checks GetModuleFileNameW against the path that the program hands over through
 * platform::SetModulePath. That path is state shared by the whole process, so the fixture sets it
 * before a test and clears it afterwards, and a test may replace it in between. The cases cover
 * the full path, buffers that are too short, a foreign module handle and a path that was not
 * given.
 */
#include "platform/Module.h"
#include "platform/Error.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// The platform knows no program of its own: every test gives it the path a program would.
class Module : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetModulePath(u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe");
    }
    void TearDown() override { platform::SetModulePath(nullptr); }
};

TEST_F(Module, TheProgramsPathIsTheOneItGave)
{
    WCHAR path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    EXPECT_EQ(CString(u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe"), CString(path));
    // The length leaves out the terminating zero: 11 + 14 + 7 + 16 = 48 characters.
    EXPECT_EQ(48u, length);
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), GetLastError());
}

TEST_F(Module, AShortBufferGetsACutPathAndAnError)
{
    platform::SetModulePath(u"\\Q\\app.exe");
    WCHAR path[16];
    // The path has 10 characters, so 11 is the smallest buffer that holds it with its zero.
    EXPECT_EQ(10u, GetModuleFileNameW(nullptr, path, 11));
    EXPECT_EQ(CString(u"\\Q\\app.exe"), CString(path));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), GetLastError());

    // One less cuts the last character: 9 characters and the zero fill the buffer, and the result
    // is the buffer size, 10, not the 9 characters copied.
    EXPECT_EQ(10u, GetModuleFileNameW(nullptr, path, 10));
    EXPECT_EQ(CString(u"\\Q\\app.ex"), CString(path));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());

    // Room for the zero alone gives an empty string and still returns 1; a size of 0 returns 0.
    EXPECT_EQ(1u, GetModuleFileNameW(nullptr, path, 1));
    EXPECT_EQ(CString(u""), CString(path));
    EXPECT_EQ(0u, GetModuleFileNameW(nullptr, path, 0));
}

TEST_F(Module, OnlyTheProgramsOwnModuleIsKnown)
{
    WCHAR path[MAX_PATH];
    EXPECT_EQ(0u, GetModuleFileNameW(reinterpret_cast<HMODULE>(0x1234), path, MAX_PATH));
    EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
}

TEST_F(Module, NoPathIsKnownBeforeTheProgramGivesOne)
{
    platform::SetModulePath(nullptr);
    // The marker text shows that a failed call leaves the buffer as it was.
    WCHAR path[MAX_PATH] = u"untouched";
    EXPECT_EQ(0u, GetModuleFileNameW(nullptr, path, MAX_PATH));
    EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
    EXPECT_EQ(CString(u"untouched"), CString(path));
}

} // namespace
