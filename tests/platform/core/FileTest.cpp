/*
 * Exercises a Win32-style file API that maps phone paths such as \file.txt onto a temporary folder
 * on the host. A typical test acts through the API and then checks two things: the result with its
 * last error, and what the host folder really holds, so a wrong mapping can't hide behind a
 * matching wrong read. The fixture gives each test its own device root, which the API calls find
 * as shared process-wide state. Sharing between processes is tested with a forked child steered
 * over pipes, and a write cut short with a lowered file size limit. Last errors are read before
 * another API call can replace them.
 */
#include "platform/File.h"
#include "platform/DeviceRoot.h"
#include "platform/Error.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
// Leaves out FILE_SHARE_DELETE, so a handle opened with it still blocks deleting and moving the
// file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;

class File : public testing::Test
{
protected:
    // Answers INVALID_HANDLE_VALUE on failure and leaves the last error for the caller to read. A
    // handle that did open belongs to the caller, who has to close it.
    HANDLE Open(const WCHAR* path, DWORD access, DWORD share, DWORD disposition,
                DWORD attributes = FILE_ATTRIBUTE_NORMAL)
    {
        return CreateFileW(path, access, share, nullptr, disposition, attributes, nullptr);
    }

    // Creates the file through the API, so the device also records its attributes. An existing
    // file loses both its content and its attributes. It opens with share mode 0, so no other
    // handle may be open on the path. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    void WritePhoneFile(const WCHAR* path, const std::string& content,
                        DWORD attributes = FILE_ATTRIBUTE_NORMAL)
    {
        HANDLE file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS, attributes);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
        ASSERT_TRUE(CloseHandle(file));
    }

    // Reads from the handle's current position, not from the start of the file, and leaves the
    // position at the end.
    std::string ReadAll(HANDLE file)
    {
        std::string content;
        // Kept tiny so that even short content takes several reads: 12 bytes arrive as 7, then 5,
        // then 0.
        char buffer[7];
        DWORD read = 0;
        // The end of the file is a successful read of 0 bytes, so both the result and the count
        // are tested. A failed read ends the loop too, and what was gathered so far is returned.
        while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
            content.append(buffer, read);
        }
        return content;
    }

    CTemporaryDeviceRoot m_device;
};

// One row of the disposition table: what is asked for, whether the file is there beforehand, and
// what must hold afterwards.
struct DispositionCase
{
    DWORD disposition;
    bool exists;
    bool opens;
    // Checked after successful opens as well, because CREATE_ALWAYS and OPEN_ALWAYS succeed with
    // ERROR_ALREADY_EXISTS when the file was there.
    DWORD error;
    const char* contentAfter; // nullptr: no file
};

TEST_F(File, DispositionsOpenCreateAndTruncateAsAsked)
{
    // Every disposition appears twice, with and without an existing file. "old" afterwards means
    // the content was kept, and "" means the file was created or emptied.
    const DispositionCase cases[] = {
        {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
        {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
        {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
        {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
        {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
        {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
        {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
        {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
    };
    for (const DispositionCase& item : cases) {
        SCOPED_TRACE(testing::Message() << "disposition " << item.disposition << " exists " << item.exists);
        // Clears what the previous row left behind; removing a file that isn't there is no error.
        std::filesystem::remove(m_device.HostPath("file.txt"));
        if (item.exists) {
            m_device.WriteHostFile("file.txt", "old");
        }
        // A marker no row expects. It shows that a plain success sets the last error to
        // ERROR_SUCCESS instead of leaving the earlier value.
        SetLastError(0xDEAD);
        HANDLE file = Open(u"\\file.txt", kReadWrite, 0, item.disposition);
        EXPECT_EQ(item.opens, file != INVALID_HANDLE_VALUE);
        // Has to come before CloseHandle, which may set a last error of its own.
        EXPECT_EQ(item.error, GetLastError());
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
        EXPECT_EQ(item.contentAfter != nullptr, m_device.HostFileExists("file.txt"));
        if (item.contentAfter != nullptr) {
            EXPECT_EQ(item.contentAfter, m_device.ReadHostFile("file.txt"));
        }
    }
}

TEST_F(File, MissingFolderAndFolderOpensFail)
{
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\nowhere\\file.txt", GENERIC_READ, 0, OPEN_EXISTING));
    // A missing parent folder gives ERROR_PATH_NOT_FOUND, while a missing last name in an existing
    // folder gives ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());
    // Creating a file doesn't create the folders above it.
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\nowhere\\file.txt", GENERIC_WRITE, 0, CREATE_ALWAYS));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());
    m_device.MakeHostFolder("folder");
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\folder", GENERIC_READ, 0, OPEN_EXISTING));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    // Truncating needs write access. The file doesn't exist either, so this also fixes the order
    // of the checks: the bad combination is reported ahead of the missing file.
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\file.txt", GENERIC_READ, 0, TRUNCATE_EXISTING));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

TEST_F(File, CreateAlwaysEmptiesAFileOpenedOnlyForReading)
{
    m_device.WriteHostFile("file.txt", "old content");
    // Emptying comes from the disposition, not from the access asked for, so the host file must be
    // cut although this handle can't write.
    HANDLE file = Open(u"\\file.txt", GENERIC_READ, 0, CREATE_ALWAYS);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    EXPECT_EQ(0u, GetFileSize(file, nullptr));
    CloseHandle(file);
    EXPECT_EQ("", m_device.ReadHostFile("file.txt"));
}

TEST_F(File, ReadsStopShortAtTheEndAndThenReadNothing)
{
    m_device.WriteHostFile("data.bin", "0123456789");
    HANDLE file = Open(u"\\data.bin", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    char buffer[100] = {};
    // Starts at a value no read here gives, so the count must really be set by the call.
    DWORD read = 99;
    ASSERT_TRUE(ReadFile(file, buffer, 4, &read, nullptr));
    EXPECT_EQ(4u, read);
    EXPECT_EQ("0123", std::string(buffer, read));
    // Asks for 100 bytes with 6 left: a short read is a success, and the count alone tells how
    // much of the buffer is valid.
    ASSERT_TRUE(ReadFile(file, buffer, sizeof(buffer), &read, nullptr));
    EXPECT_EQ(6u, read);
    EXPECT_EQ("456789", std::string(buffer, read));
    // At the end a read still succeeds, with a count of 0; callers can't recognise the end by a
    // failure.
    ASSERT_TRUE(ReadFile(file, buffer, sizeof(buffer), &read, nullptr));
    EXPECT_EQ(0u, read);

    // From 8 in a 10-byte file, asking for 5 bytes gives the last 2 and leaves the position at 10.
    EXPECT_EQ(8u, SetFilePointer(file, 8, nullptr, FILE_BEGIN));
    ASSERT_TRUE(ReadFile(file, buffer, 5, &read, nullptr));
    EXPECT_EQ("89", std::string(buffer, read));
    // Counted from the end, 10 - 3 = 7; the relative move after it gives 7 + 2 = 9.
    EXPECT_EQ(7u, SetFilePointer(file, -3, nullptr, FILE_END));
    EXPECT_EQ(9u, SetFilePointer(file, 2, nullptr, FILE_CURRENT));
    CloseHandle(file);
}

TEST_F(File, SeekingBeforeTheStartFailsAndKeepsThePosition)
{
    m_device.WriteHostFile("data.bin", "0123456789");
    HANDLE file = Open(u"\\data.bin", GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    EXPECT_EQ(4u, SetFilePointer(file, 4, nullptr, FILE_BEGIN));
    // The target would be 4 - 5 = -1. The read that follows returns '4', which proves the refused
    // seek left the position at 4.
    EXPECT_EQ(INVALID_SET_FILE_POINTER, SetFilePointer(file, -5, nullptr, FILE_CURRENT));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NEGATIVE_SEEK), GetLastError());
    char byte = 0;
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(file, &byte, 1, &read, nullptr));
    EXPECT_EQ('4', byte);
    LONG high = 0;
    // Moving by 0 from the current position is how the position is queried; the one-byte read took
    // it from 4 to 5.
    EXPECT_EQ(5u, SetFilePointer(file, 0, &high, FILE_CURRENT));
    EXPECT_EQ(0, high);

    // Beyond 4 GB the high half carries the rest, and a call without it cannot answer.
    high = 1;
    // High 1 and low 5 make 4294967296 + 5 = 4294967301, far past the 10 bytes in the file.
    // Seeking there is allowed, and the two halves come back separately.
    EXPECT_EQ(5u, SetFilePointer(file, 5, &high, FILE_BEGIN));
    EXPECT_EQ(1, high);
    // The new position wouldn't fit in the 32-bit result and there is no high half to take the
    // rest, so the call is refused.
    EXPECT_EQ(INVALID_SET_FILE_POINTER, SetFilePointer(file, 1, nullptr, FILE_CURRENT));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    high = 0;
    // Still 1 and 5, so the refused call didn't move the position by its 1 byte.
    EXPECT_EQ(5u, SetFilePointer(file, 0, &high, FILE_CURRENT));
    EXPECT_EQ(1, high);
    CloseHandle(file);
}

TEST_F(File, SetEndOfFileCutsAtThePositionAndSizeFollows)
{
    WritePhoneFile(u"\\data.bin", "0123456789");
    HANDLE file = Open(u"\\data.bin", kReadWrite, 0, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // Preset to a wrong value to show that the call writes the high half even when it is 0.
    DWORD high = 7;
    EXPECT_EQ(10u, GetFileSize(file, &high));
    EXPECT_EQ(0u, high);
    // SetEndOfFile takes no length; it cuts at the handle's position, so this seek decides that 4
    // of the 10 bytes remain.
    SetFilePointer(file, 4, nullptr, FILE_BEGIN);
    ASSERT_TRUE(SetEndOfFile(file));
    EXPECT_EQ(4u, GetFileSize(file, nullptr));
    ASSERT_TRUE(FlushFileBuffers(file));
    CloseHandle(file);
    EXPECT_EQ("0123", m_device.ReadHostFile("data.bin"));
}

// Two handles on the same file keep their own rights: the reader can't borrow the writer's access,
// nor the writer the reader's.
TEST_F(File, AccessIsCheckedPerHandle)
{
    m_device.WriteHostFile("data.bin", "abc");
    HANDLE reader = Open(u"\\data.bin", GENERIC_READ, kShareAll, OPEN_EXISTING);
    HANDLE writer = Open(u"\\data.bin", GENERIC_WRITE, kShareAll, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    ASSERT_NE(INVALID_HANDLE_VALUE, writer);
    char buffer[4];
    DWORD count = 0;
    EXPECT_FALSE(WriteFile(reader, "x", 1, &count, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    EXPECT_FALSE(ReadFile(writer, buffer, 1, &count, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    EXPECT_FALSE(SetEndOfFile(reader));
    // Flushing counts as a write operation, so a handle opened only for reading is refused as
    // well.
    EXPECT_FALSE(FlushFileBuffers(reader));
    CloseHandle(reader);
    CloseHandle(writer);
    EXPECT_EQ("abc", m_device.ReadHostFile("data.bin"));
}

TEST_F(File, AClosedHandleIsRefused)
{
    // Nothing is opened after the close, so the old handle value can't have been given to another
    // file when it is tried again.
    HANDLE file = Open(u"\\data.bin", kReadWrite, 0, CREATE_ALWAYS);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    ASSERT_TRUE(CloseHandle(file));
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    DWORD count = 0;
    EXPECT_FALSE(WriteFile(file, "x", 1, &count, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_EQ(INVALID_FILE_SIZE, GetFileSize(file, nullptr));
    EXPECT_FALSE(CloseHandle(nullptr));
}

// Two opens of one file and whether the second may succeed while the first is still held.
struct ShareCase
{
    DWORD firstAccess;
    DWORD firstShare;
    DWORD secondAccess;
    DWORD secondShare;
    bool allowed;
};

TEST_F(File, SecondOpensFollowTheShareModesOfTheFirst)
{
    // The check runs both ways: each open's access must be covered by the other's share mode. A
    // writer sharing reads, then a reader sharing only reads, is refused because the second
    // doesn't tolerate the writer already there. Adding FILE_SHARE_WRITE to the second lets it in.
    // An open with access 0 neither blocks nor is blocked, even with share mode 0 on its side.
    const ShareCase cases[] = {
        {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true},
        {GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE, kShareAll, false},
        {GENERIC_READ, kShareAll, GENERIC_WRITE, kShareAll, true},
        {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, false},
        {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, kShareAll, true},
        {GENERIC_WRITE, FILE_SHARE_WRITE, GENERIC_WRITE, FILE_SHARE_WRITE, true},
        {GENERIC_READ, 0, GENERIC_READ, kShareAll, false},
        {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, 0, false},
        {kReadWrite, kShareAll, kReadWrite, kShareAll, true},
        {kReadWrite, kShareAll, GENERIC_READ, FILE_SHARE_READ, false},
        {0, 0, GENERIC_READ, FILE_SHARE_READ, true},
        {GENERIC_READ, 0, 0, 0, true},
    };
    m_device.WriteHostFile("shared.txt", "content");
    for (const ShareCase& item : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << item.firstAccess << "/" << item.firstShare << " then "
                                        << item.secondAccess << "/" << item.secondShare);
        HANDLE first = Open(u"\\shared.txt", item.firstAccess, item.firstShare, OPEN_EXISTING);
        ASSERT_NE(INVALID_HANDLE_VALUE, first);
        // Spelled in other case on purpose: sharing must be tracked by the file reached, not by
        // the text of the path.
        HANDLE second = Open(u"\\SHARED.TXT", item.secondAccess, item.secondShare, OPEN_EXISTING);
        EXPECT_EQ(item.allowed, second != INVALID_HANDLE_VALUE);
        if (second != INVALID_HANDLE_VALUE) {
            CloseHandle(second);
        } else {
            // Read right after the failed open, before closing the first handle can change the
            // last error.
            EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
        }
        CloseHandle(first);
        // Once the first is closed, nothing stands in the way.
        HANDLE again = Open(u"\\shared.txt", item.secondAccess, item.secondShare, OPEN_EXISTING);
        EXPECT_NE(INVALID_HANDLE_VALUE, again);
        CloseHandle(again);
    }
}

TEST_F(File, ARefusedReplaceLeavesTheFileAlone)
{
    m_device.WriteHostFile("config", "settings");
    HANDLE reader = Open(u"\\config", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    // CREATE_ALWAYS would empty the file, so the sharing check has to come before any truncation;
    // otherwise a refused open would still destroy the settings.
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\config", GENERIC_WRITE, kShareAll, CREATE_ALWAYS));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
    CloseHandle(reader);
    EXPECT_EQ("settings", m_device.ReadHostFile("config"));
}

// A child process forked before the test opens anything, so that only what the host knows of
// the other process's opens can refuse an open. The child runs its body when told to, then
// waits to be told to leave; its exit status is the body's answer.
class CChildProcess
{
public:
    // The child blocks on its first read until RunBody writes a byte, so the body sees the file
    // system as it is then, not as it was at the fork. It leaves through _exit, which skips
    // destructors and exit handlers, so the fixture and the test framework are torn down only in
    // the parent.
    explicit CChildProcess(std::function<int()> body)
    {
        if (::pipe(m_toChild) != 0 || ::pipe(m_toParent) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            char signal = 0;
            ::read(m_toChild[0], &signal, 1);
            const int answer = body();
            ::write(m_toParent[1], "r", 1);
            ::read(m_toChild[0], &signal, 1);
            ::_exit(answer);
        }
    }
    // Runs in the parent only. Closing a descriptor that is still -1 merely fails, so a half-made
    // pair needs no special case.
    ~CChildProcess()
    {
        for (int fd : {m_toChild[0], m_toChild[1], m_toParent[0], m_toParent[1]}) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptors a second time.
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // Lets the body run and waits until it has.
    void RunBody()
    {
        // The byte's value doesn't matter; its arrival does. The read returns once the child has
        // finished the body, and the child then stays alive with whatever it opened. RunBody has
        // to come before Finish, because the child takes one byte to start and another to leave.
        char signal = 0;
        ::write(m_toChild[1], "g", 1);
        ::read(m_toParent[0], &signal, 1);
    }
    // Lets the child leave and answers the body's answer.
    int Finish()
    {
        ::write(m_toChild[1], "q", 1);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // An exit status carries only 8 bits, so bodies answer with small numbers. A child that
        // ended by a signal gives -1, which no body can produce.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // In each pair, index 0 is the reading end and index 1 the writing end.
    int m_toChild[2] = {-1, -1};
    int m_toParent[2] = {-1, -1};
    pid_t m_pid = -1;
};

// Turns the outcome into an exit status: 1 for opened, 2 for a sharing violation, 3 for another
// error. An opened handle isn't closed here; it lasts until the child exits.
int TryOpenInChild(DWORD share)
{
    HANDLE file = CreateFileW(u"\\locked.txt", GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_SHARING_VIOLATION ? 2 : 3;
    }
    return 1;
}

TEST_F(File, AnOpenThatSharesNothingExcludesOtherProcesses)
{
    m_device.WriteHostFile("locked.txt", "content");
    // Must be made before the parent opens the file, or the child would inherit the open and its
    // bookkeeping, and the refusal would no longer have to come from the host.
    CChildProcess refused([] { return TryOpenInChild(kShareAll); });
    HANDLE exclusive = Open(u"\\locked.txt", GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, exclusive);
    refused.RunBody();
    // Can come before Finish because the body has already run and its answer is fixed.
    CloseHandle(exclusive);
    EXPECT_EQ(2, refused.Finish());

    // A new child is needed, since each one runs its body once.
    CChildProcess allowed([] { return TryOpenInChild(FILE_SHARE_READ); });
    HANDLE shared = Open(u"\\locked.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, shared);
    allowed.RunBody();
    EXPECT_EQ(1, allowed.Finish());
    CloseHandle(shared);
}

TEST_F(File, AnotherProcessThatSharesNothingExcludesThisOne)
{
    m_device.WriteHostFile("locked.txt", "content");
    // The body keeps its handle open on purpose: the file stays held while the child waits to be
    // told to leave.
    CChildProcess holder([] {
        HANDLE file = CreateFileW(u"\\locked.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE ? 0 : 1;
    });
    holder.RunBody();
    // This side shares everything, so the refusal can only come from the child's share mode of 0.
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\locked.txt", GENERIC_READ, kShareAll, OPEN_EXISTING));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
    EXPECT_FALSE(DeleteFileW(u"\\locked.txt"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
    // The child's exit ends its hold without a CloseHandle, so the exclusive open below must
    // succeed.
    EXPECT_EQ(0, holder.Finish());
    HANDLE file = Open(u"\\locked.txt", GENERIC_READ, 0, OPEN_EXISTING);
    EXPECT_NE(INVALID_HANDLE_VALUE, file);
    CloseHandle(file);
}

// Lowers the process's file size limit for the length of a scope, so a write can be made to stop
// partway without filling a disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error the API can report.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes; the hard limit stays, so the destructor may raise the soft
        // one again.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    // The handler in place before, put back by the destructor.
    void (*m_savedHandler)(int) = nullptr;
};

TEST_F(File, AWriteThatCannotCompleteFails)
{
    HANDLE file = Open(u"\\big.bin", GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    const std::string data(64, 'x');
    DWORD written = 99;
    // Results are kept outside the block and checked after it, because reporting a failure may
    // itself write to a file and run into the limit.
    BOOL done = TRUE;
    DWORD error = 0;
    {
        // 40 of the 64 bytes fit. The call must fail as a whole and still report the 40 bytes that
        // reached the file.
        FileSizeLimit limit(40);
        done = WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
        error = GetLastError();
    }
    EXPECT_FALSE(done);
    EXPECT_EQ(static_cast<DWORD>(ERROR_DISK_FULL), error);
    EXPECT_EQ(40u, written);
    CloseHandle(file);
}

TEST_F(File, AnOpenFileCannotBeDeletedUnlessItSharesDeletion)
{
    WritePhoneFile(u"\\cache.db", "rows");
    // Sharing reads isn't enough: deleting and moving both need FILE_SHARE_DELETE from whoever has
    // the file open.
    HANDLE file = Open(u"\\cache.db", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    EXPECT_FALSE(DeleteFileW(u"\\cache.db"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
    EXPECT_FALSE(MoveFileW(u"\\cache.db", u"\\moved.db"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
    CloseHandle(file);

    file = Open(u"\\cache.db", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // Succeeds while the handle is still open, and finds the file although the case differs.
    EXPECT_TRUE(DeleteFileW(u"\\CACHE.DB"));
    CloseHandle(file);
    EXPECT_FALSE(m_device.HostFileExists("cache.db"));
    EXPECT_FALSE(DeleteFileW(u"\\cache.db"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
}

TEST_F(File, AttributesAreKeptByTheDevice)
{
    WritePhoneFile(u"\\plain.txt", "a");
    WritePhoneFile(u"\\hidden.tmp", "b", FILE_ATTRIBUTE_HIDDEN);
    m_device.MakeHostFolder("folder");
    // FILE_ATTRIBUTE_NORMAL stands for no other attribute, so it appears alone and not combined
    // with hidden or directory.
    EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, GetFileAttributesW(u"\\plain.txt"));
    EXPECT_EQ(FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\HIDDEN.TMP"));
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesW(u"\\folder"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(u"\\missing"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    // Here the missing name is a folder on the way, hence the path error and not the file error.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(u"\\missing\\below"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());

    ASSERT_TRUE(SetFileAttributesW(u"\\folder", FILE_ATTRIBUTE_HIDDEN));
    // The directory bit comes from the entry itself: setting only HIDDEN on a folder neither
    // clears it nor turns the folder into a file.
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\folder"));
    EXPECT_FALSE(SetFileAttributesW(u"\\missing", FILE_ATTRIBUTE_HIDDEN));

    // The device reads them back from its own file when the root is chosen again.
    const std::string root = m_device.GetRoot();
    // Making a second root also selects it, so the same phone path now leads into an empty device.
    CTemporaryDeviceRoot other;
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(u"\\hidden.tmp"));
    platform::SetDeviceRoot(root);
    EXPECT_EQ(FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\hidden.tmp"));
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\folder"));

    // Replacing a file gives it the attributes asked for.
    WritePhoneFile(u"\\hidden.tmp", "c");
    EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, GetFileAttributesW(u"\\hidden.tmp"));
}

TEST_F(File, AReadOnlyFileRefusesWritingAndDeletion)
{
    WritePhoneFile(u"\\fixed.txt", "keep");
    ASSERT_TRUE(SetFileAttributesW(u"\\fixed.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\fixed.txt"));
    // The refusal is ERROR_ACCESS_DENIED, not a sharing violation, since no handle is open on the
    // file.
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\fixed.txt", GENERIC_WRITE, 0, OPEN_EXISTING));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    // Asks only for reading, yet CREATE_ALWAYS would empty the file, so the read-only attribute
    // must stop it too.
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(u"\\fixed.txt", GENERIC_READ, 0, CREATE_ALWAYS));
    EXPECT_FALSE(DeleteFileW(u"\\fixed.txt"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    HANDLE reader = Open(u"\\fixed.txt", GENERIC_READ, 0, OPEN_EXISTING);
    EXPECT_NE(INVALID_HANDLE_VALUE, reader);
    CloseHandle(reader);
    EXPECT_EQ("keep", m_device.ReadHostFile("fixed.txt"));

    // Clearing the attribute is what makes deletion possible again.
    ASSERT_TRUE(SetFileAttributesW(u"\\fixed.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileW(u"\\fixed.txt"));
}

TEST_F(File, MoveRenamesButNeverReplaces)
{
    WritePhoneFile(u"\\first.txt", "one", FILE_ATTRIBUTE_HIDDEN);
    WritePhoneFile(u"\\second.txt", "two");
    // The target matches second.txt apart from case, so it counts as existing. Both files must
    // keep their content after the refusal.
    EXPECT_FALSE(MoveFileW(u"\\first.txt", u"\\SECOND.txt"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    EXPECT_EQ("one", m_device.ReadHostFile("first.txt"));
    EXPECT_EQ("two", m_device.ReadHostFile("second.txt"));

    ASSERT_TRUE(MoveFileW(u"\\first.txt", u"\\third.txt"));
    EXPECT_FALSE(m_device.HostFileExists("first.txt"));
    EXPECT_EQ("one", m_device.ReadHostFile("third.txt"));
    EXPECT_EQ(FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\third.txt"));

    // A change of case only renames the same entry.
    ASSERT_TRUE(MoveFileW(u"\\third.txt", u"\\Third.TXT"));
    // Together these two checks show that the host entry took the new spelling and that no second
    // one was left behind.
    EXPECT_TRUE(m_device.HostFileExists("Third.TXT"));
    EXPECT_FALSE(m_device.HostFileExists("third.txt"));
    EXPECT_EQ(FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\Third.TXT"));

    EXPECT_FALSE(MoveFileW(u"\\missing.txt", u"\\other.txt"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    // The source exists here; it is the target's folder that is missing, and this gives the path
    // error.
    EXPECT_FALSE(MoveFileW(u"\\second.txt", u"\\nowhere\\second.txt"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());
}

TEST_F(File, MovingAFolderTakesTheAttributesBelowIt)
{
    ASSERT_TRUE(CreateDirectoryW(u"\\album", nullptr));
    WritePhoneFile(u"\\album\\photo.jpg", "jpeg", FILE_ATTRIBUTE_HIDDEN);
    // Attributes are kept by path, so moving a folder must carry over the entries of what lies
    // below it, not just its own.
    ASSERT_TRUE(MoveFileW(u"\\album", u"\\pictures"));
    EXPECT_EQ(FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\pictures\\photo.jpg"));
    // The old folder name is used again, and a new file there must show its own attributes, not
    // those that moved away.
    ASSERT_TRUE(CreateDirectoryW(u"\\album", nullptr));
    WritePhoneFile(u"\\album\\photo.jpg", "new");
    EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, GetFileAttributesW(u"\\album\\photo.jpg"));
}

// One move and whether it should make the device write its attribute file anew.
struct AttributeMoveCase
{
    const char* name;
    DWORD movedAttributes;
    bool staleEntryAtTarget; // attributes kept for a target the host removed behind the device
    bool rewrites;
    DWORD targetAttributes;
};

TEST_F(File, OnlyAMoveThatCarriesOrDropsAttributesRewritesTheDevicesAttributeFile)
{
    // Uses the inode number as the file's identity: it changes when a new file takes the old one's
    // place. An in-place rewrite would go unnoticed, so the test relies on the device replacing
    // the file.
    const auto attributeFileId = [] {
        struct stat status = {};
        EXPECT_EQ(0, stat(platform::GetDeviceFilePath("attributes").c_str(), &status));
        return status.st_ino;
    };
    const AttributeMoveCase cases[] = {
        {"a file without attributes", FILE_ATTRIBUTE_NORMAL, false, false, FILE_ATTRIBUTE_NORMAL},
        {"a hidden file", FILE_ATTRIBUTE_HIDDEN, false, true, FILE_ATTRIBUTE_HIDDEN},
        {"a file onto a stale entry", FILE_ATTRIBUTE_NORMAL, true, true, FILE_ATTRIBUTE_NORMAL},
    };
    // An unrelated entry that has to survive each move, including those that rewrite the attribute
    // file.
    WritePhoneFile(u"\\kept.txt", "k", FILE_ATTRIBUTE_READONLY);
    for (const AttributeMoveCase& item : cases) {
        WritePhoneFile(u"\\from.txt", "f", item.movedAttributes);
        // Creates a hidden target through the API, then removes it on the host alone, so the
        // device still holds attributes for a file that is gone. The moved file must not take them
        // over.
        if (item.staleEntryAtTarget) {
            WritePhoneFile(u"\\to.txt", "t", FILE_ATTRIBUTE_HIDDEN);
            ASSERT_TRUE(std::filesystem::remove(m_device.HostPath("to.txt")));
        }
        // Taken after the setup, whose own writes may replace the attribute file.
        const auto before = attributeFileId();
        ASSERT_TRUE(MoveFileW(u"\\from.txt", u"\\to.txt")) << item.name;
        EXPECT_EQ(item.rewrites, attributeFileId() != before) << item.name;
        EXPECT_EQ(item.targetAttributes, GetFileAttributesW(u"\\to.txt")) << item.name;
        EXPECT_EQ(FILE_ATTRIBUTE_READONLY, GetFileAttributesW(u"\\kept.txt")) << item.name;
        // Drops the kept attributes so that the next row starts without an entry for this path.
        ASSERT_TRUE(SetFileAttributesW(u"\\to.txt", FILE_ATTRIBUTE_NORMAL));
        ASSERT_TRUE(DeleteFileW(u"\\to.txt")) << item.name;
    }
}

TEST_F(File, CopyTakesContentAndAttributes)
{
    // Long enough that a copy which stopped after a first small block would show up in the
    // comparison.
    WritePhoneFile(u"\\source.bin", std::string(200000, 'q'), FILE_ATTRIBUTE_HIDDEN);
    WritePhoneFile(u"\\target.bin", "existing");
    // TRUE means fail if the target exists; the target's content must then be untouched.
    EXPECT_FALSE(CopyFileW(u"\\source.bin", u"\\target.bin", TRUE));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_EXISTS), GetLastError());
    EXPECT_EQ("existing", m_device.ReadHostFile("target.bin"));

    ASSERT_TRUE(CopyFileW(u"\\source.bin", u"\\target.bin", FALSE));
    EXPECT_EQ(std::string(200000, 'q'), m_device.ReadHostFile("target.bin"));
    // Replacing takes the source's attributes too, so the target turns from normal to hidden.
    EXPECT_EQ(FILE_ATTRIBUTE_HIDDEN, GetFileAttributesW(u"\\target.bin"));
    ASSERT_TRUE(CopyFileW(u"\\source.bin", u"\\fresh.bin", TRUE));
    EXPECT_EQ(200000u, m_device.ReadHostFile("fresh.bin").size());
    EXPECT_FALSE(CopyFileW(u"\\missing.bin", u"\\other.bin", FALSE));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    // A missing source has to be noticed before the target is created, or an empty file would be
    // left behind.
    EXPECT_FALSE(m_device.HostFileExists("other.bin"));
}

TEST_F(File, FoldersAreMadeAndRemovedOneLevelAtATime)
{
    EXPECT_FALSE(CreateDirectoryW(u"\\a\\b", nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());
    ASSERT_TRUE(CreateDirectoryW(u"\\a", nullptr));
    EXPECT_FALSE(CreateDirectoryW(u"\\A", nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    // The parent is found in spite of its case, and the new folder lands in the existing "a"
    // instead of a second "A".
    ASSERT_TRUE(CreateDirectoryW(u"\\A\\b", nullptr));
    EXPECT_TRUE(m_device.HostFileExists("a/b"));

    EXPECT_FALSE(RemoveDirectoryW(u"\\a"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_DIR_NOT_EMPTY), GetLastError());
    WritePhoneFile(u"\\a\\file", "x");
    // Each call refuses the other's kind: a file can't be removed as a folder, nor a folder
    // deleted as a file, and the errors differ.
    EXPECT_FALSE(RemoveDirectoryW(u"\\a\\file"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_DIRECTORY), GetLastError());
    EXPECT_FALSE(DeleteFileW(u"\\a\\b"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    // Emptied from the inside out, as a folder can be removed only once nothing is left in it.
    ASSERT_TRUE(DeleteFileW(u"\\a\\file"));
    ASSERT_TRUE(RemoveDirectoryW(u"\\a\\b"));
    ASSERT_TRUE(RemoveDirectoryW(u"\\a"));
    EXPECT_FALSE(m_device.HostFileExists("a"));
    // The root itself can't be removed.
    EXPECT_FALSE(RemoveDirectoryW(u"\\"));
}

TEST_F(File, WrittenDataReadsBackThroughAnotherHandle)
{
    HANDLE writer = Open(u"\\notes.txt", GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW);
    ASSERT_NE(INVALID_HANDLE_VALUE, writer);
    const std::string text = "홈뜰 notes";
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(writer, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
    EXPECT_EQ(text.size(), written);
    // The reader must share writing because the writer is still open. It must also see the bytes
    // with no flush or close in between.
    HANDLE reader = Open(u"\\notes.txt", GENERIC_READ, kShareAll, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    EXPECT_EQ(text, ReadAll(reader));
    CloseHandle(reader);
    CloseHandle(writer);
}

} // namespace
