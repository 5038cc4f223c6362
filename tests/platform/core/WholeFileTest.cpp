/*
 * Checks reading a file into a new buffer and replacing a file as a whole, with a temporary device
 * root as the disk. Tests prepare and inspect files through the host side of m_device and call
 * ReadWholeFile and WriteWholeFile with device paths. The common thread is what remains after a
 * failure: the caller's pointer or the old file is unchanged, and no .new file is left behind.
 */
#include "platform/WholeFile.h"

#include "platform/File.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>

namespace {

class WholeFile : public testing::Test
{
protected:
    CTemporaryDeviceRoot m_device;
};

TEST_F(WholeFile, ReadGivesTheSizeAndTheBytesWithAZeroAfterThem)
{
    // The length is given because of the zero at index 1, which would otherwise end the string; 3
    // bytes and 8 letters make 11.
    const std::string content("\x01\x00\xFFsettings", 11);
    m_device.WriteHostFile("Program Files/OvConfig", content);
    char* buffer = nullptr;
    const unsigned size = ReadWholeFile(&buffer, u"\\program files\\ovconfig");
    ASSERT_EQ(content.size(), size);
    ASSERT_NE(nullptr, buffer);
    EXPECT_EQ(0, std::memcmp(content.data(), buffer, size));
    // The extra zero lies behind the reported size, so the buffer has at least size + 1 bytes.
    EXPECT_EQ('\0', buffer[size]);
    // The buffer belongs to the caller and is freed with delete[].
    delete[] buffer;
}

TEST_F(WholeFile, NothingToReadLeavesTheOutputAlone)
{
    m_device.WriteHostFile("empty", "");
    m_device.WriteHostFile("locked", "secret");
    // The pointer starts at a known address, so a call that sets it, even to null, would show.
    char sentinel = 0;
    char* buffer = &sentinel;
    EXPECT_EQ(0u, ReadWholeFile(&buffer, u"\\empty"));
    EXPECT_EQ(&sentinel, buffer);
    EXPECT_EQ(0u, ReadWholeFile(&buffer, u"\\missing"));
    EXPECT_EQ(&sentinel, buffer);

    // Opened with share mode 0, which keeps others out while it is held. The read then returns 0,
    // as for an empty or a missing file.
    HANDLE holder =
        CreateFileW(u"\\locked", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    EXPECT_EQ(0u, ReadWholeFile(&buffer, u"\\locked"));
    EXPECT_EQ(&sentinel, buffer);
    CloseHandle(holder);
}

TEST_F(WholeFile, WriteReplacesTheWholeFile)
{
    m_device.WriteHostFile("Program Files/OvConfig", "a much longer old content");
    const std::string fresh = "new";
    WriteWholeFile(fresh.data(), static_cast<unsigned>(fresh.size()), u"\\Program Files\\OvConfig");
    EXPECT_EQ("new", m_device.ReadHostFile("Program Files/OvConfig"));
    // A size of 0 is a valid write and leaves an empty file.
    WriteWholeFile(fresh.data(), 0, u"\\Program Files\\OvConfig");
    EXPECT_EQ("", m_device.ReadHostFile("Program Files/OvConfig"));
    WriteWholeFile("made", 4, u"\\Program Files\\Fresh");
    EXPECT_EQ("made", m_device.ReadHostFile("Program Files/Fresh"));
    // A missing folder is not created for the file.
    WriteWholeFile("lost", 4, u"\\No Folder\\File");
    EXPECT_FALSE(m_device.HostFileExists("No Folder"));
    EXPECT_FALSE(m_device.HostFileExists("Program Files/OvConfig.new"));
}

TEST_F(WholeFile, AFailedWriteKeepsTheOldFile)
{
    m_device.WriteHostFile("OvConfig", "old settings");
    const std::string big(4096, 'n');
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the size limit; ignored, the
    // write fails with an error instead.
    auto* savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // With 100 bytes allowed, the 4096 bytes cannot be written in full. The limit holds for the
    // whole process, so it is put back before the checks.
    limit.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    WriteWholeFile(big.data(), static_cast<unsigned>(big.size()), u"\\OvConfig");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ("old settings", m_device.ReadHostFile("OvConfig"));
    EXPECT_FALSE(m_device.HostFileExists("OvConfig.new"));
}

TEST_F(WholeFile, AFileHeldOpenIsNotReplaced)
{
    m_device.WriteHostFile("OvConfig", "old settings");
    // The reader shares reading alone, so the file may not be replaced while it is open.
    HANDLE reader = CreateFileW(u"\\OvConfig", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    EXPECT_FALSE(WriteWholeFile("new", 3, u"\\OvConfig"));
    CloseHandle(reader);
    EXPECT_EQ("old settings", m_device.ReadHostFile("OvConfig"));
    EXPECT_FALSE(m_device.HostFileExists("OvConfig.new"));
}

TEST_F(WholeFile, TheOldFileStepsAsideOnlyWhileTheNewOneTakesItsPlace)
{
    m_device.WriteHostFile("OvConfig", "old settings");
    // A leftover backup must not block the write, and it is gone after it.
    m_device.WriteHostFile("OvConfig.old", "left by a write that stopped");
    EXPECT_TRUE(WriteWholeFile("new", 3, u"\\OvConfig"));
    EXPECT_EQ("new", m_device.ReadHostFile("OvConfig"));
    EXPECT_FALSE(m_device.HostFileExists("OvConfig.old"));
    EXPECT_FALSE(m_device.HostFileExists("OvConfig.new"));
    // Without an old file there is nothing to move aside, and the write still succeeds.
    EXPECT_TRUE(WriteWholeFile("first", 5, u"\\Fresh"));
    EXPECT_EQ("first", m_device.ReadHostFile("Fresh"));
}

TEST_F(WholeFile, AnOldFileThatCannotStepAsideIsKept)
{
    // The backup name is taken by a folder with a file in it: the old file cannot move there.
    m_device.WriteHostFile("OvConfig", "old settings");
    m_device.MakeHostFolder("OvConfig.old");
    m_device.WriteHostFile("OvConfig.old/kept", "x");
    // The write gives up before the old file is touched and also removes its own .new file.
    EXPECT_FALSE(WriteWholeFile("new", 3, u"\\OvConfig"));
    EXPECT_EQ("old settings", m_device.ReadHostFile("OvConfig"));
    EXPECT_FALSE(m_device.HostFileExists("OvConfig.new"));
}

} // namespace
