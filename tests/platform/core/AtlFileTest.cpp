/*
 * Tests the file wrapper on a temporary device root, where device paths such as \data.bin map to
 * host files that the fixture can read and write directly. The tests follow a file through
 * writing, seeking, reading and resizing, check that failures arrive as HRESULTs made from Win32
 * error codes, and check who closes the handle after a move or a detach.
 */
#include "platform/AtlFile.h"
#include "platform/Error.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AtlFile : public testing::Test
{
protected:
    CTemporaryDeviceRoot m_device;
};

TEST_F(AtlFile, WritesSeeksAndReads)
{
    CAtlFile file;
    ASSERT_EQ(S_OK, file.Create(u"\\data.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS));
    DWORD written = 0;
    ASSERT_EQ(S_OK, file.Write("0123456789", 10, &written));
    EXPECT_EQ(10u, written);
    ULONGLONG value = 0;
    ASSERT_EQ(S_OK, file.GetSize(value));
    EXPECT_EQ(10u, value);
    ASSERT_EQ(S_OK, file.GetPosition(value));
    EXPECT_EQ(10u, value);
    // Four bytes back from the end of ten is offset 6, so the read returns "6789".
    ASSERT_EQ(S_OK, file.Seek(-4, FILE_END));
    char buffer[8] = {};
    ASSERT_EQ(S_OK, file.Read(buffer, 4));
    EXPECT_EQ("6789", std::string(buffer, 4));
    // Asking for more than is left fails, telling how much was there.
    ASSERT_EQ(S_OK, file.Seek(7, FILE_BEGIN));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_HANDLE_EOF), file.Read(buffer, 5));
    // Seeks again so that the second read starts at 7 whatever the failed one did to the position.
    ASSERT_EQ(S_OK, file.Seek(7, FILE_BEGIN));
    DWORD read = 0;
    // The overload with a count accepts a short read: from offset 7 of 10 only three bytes remain,
    // and that is a success.
    ASSERT_EQ(S_OK, file.Read(buffer, 5, read));
    EXPECT_EQ(3u, read);
    // Going back 100 from a position of at most 10 would land before the start of the file.
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_NEGATIVE_SEEK), file.Seek(-100, FILE_CURRENT));
    ASSERT_EQ(S_OK, file.SetSize(4));
    ASSERT_EQ(S_OK, file.GetSize(value));
    EXPECT_EQ(4u, value);
    ASSERT_EQ(S_OK, file.Flush());
    file.Close();
    EXPECT_EQ(nullptr, static_cast<HANDLE>(file));
    EXPECT_EQ("0123", m_device.ReadHostFile("data.bin"));
}

TEST_F(AtlFile, FailuresCarryTheLastError)
{
    CAtlFile file;
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
              file.Create(u"\\missing", GENERIC_READ, 0, OPEN_EXISTING));
    EXPECT_EQ(nullptr, static_cast<HANDLE>(file));
    m_device.WriteHostFile("held", "x");
    CAtlFile holder;
    // A share mode of 0 keeps the file exclusive while holder is open, so the second open fails
    // even though both only read.
    ASSERT_EQ(S_OK, holder.Create(u"\\held", GENERIC_READ, 0, OPEN_EXISTING));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION),
              file.Create(u"\\held", GENERIC_READ, 0, OPEN_EXISTING));
    // The handle was opened for reading only.
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), holder.Write("y", 1));
    // The Win32 code 32, or 0x20, sits in the low 16 bits below the 0x8007 prefix.
    EXPECT_EQ(static_cast<HRESULT>(0x80070020u), HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION));
}

TEST_F(AtlFile, TheHandleIsClosedOnceByItsOwner)
{
    m_device.WriteHostFile("owned", "x");
    HANDLE raw = nullptr;
    {
        CAtlFile first;
        ASSERT_EQ(S_OK, first.Create(u"\\owned", GENERIC_READ, 0, OPEN_EXISTING));
        raw = first;
        // The move leaves first with a null handle, so only second closes the file at the end of
        // the block.
        CAtlFile second(std::move(first));
        EXPECT_EQ(nullptr, static_cast<HANDLE>(first));
        EXPECT_EQ(raw, static_cast<HANDLE>(second));
        CAtlFile other;
        EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION),
                  other.Create(u"\\owned", GENERIC_READ, 0, OPEN_EXISTING));
    }
    // This fails because second has already closed the handle. A true result would mean that the
    // file had been left open.
    EXPECT_FALSE(CloseHandle(raw));
    CAtlFile reopened;
    EXPECT_EQ(S_OK, reopened.Create(u"\\owned", GENERIC_READ, 0, OPEN_EXISTING));
    // After Detach the wrapper no longer closes the handle, so the test has to do it.
    HANDLE detached = reopened.Detach();
    EXPECT_EQ(nullptr, static_cast<HANDLE>(reopened));
    EXPECT_TRUE(CloseHandle(detached));
}

} // namespace
