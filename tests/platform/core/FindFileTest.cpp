/*
 * Tests listing folders through FindFirstFileW, FindNextFileW and FindClose on a temporary device
 * root. The fixture fills an album folder on the host before each test, and its List helper walks
 * a whole search from first match to close. Around that, the tests check how patterns match, what
 * an entry reports, which error a failed search leaves, and that a search handle is separate from
 * a file handle. The last one makes sure the device's own storage stays out of a listing of the
 * root.
 */
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/Registry.h"

#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FindFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each file's content is its own name, which fixes its size: b.jpg holds 5 bytes. The
        // names are out of order so that a sorted listing isn't a matter of luck.
        for (const char* name : {"b.jpg", "A.JPG", "c.png", "notes", "d.jpeg", "사진.jpg"}) {
            m_device.WriteHostFile(std::string("My Storage/Album/") + name, name);
        }
        m_device.MakeHostFolder("My Storage/Album/sub");
    }

    // The names a pattern lists, in order.
    std::vector<std::u16string> List(const WCHAR* pattern)
    {
        // Stays empty when the search can't start, so no match and a missing folder look the same
        // here.
        std::vector<std::u16string> names;
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileW(pattern, &entry);
        if (find == INVALID_HANDLE_VALUE) {
            return names;
        }
        do {
            names.emplace_back(entry.cFileName);
        } while (FindNextFileW(find, &entry));
        // Checked before FindClose can change the last error; it tells a finished listing from one
        // that broke off.
        EXPECT_EQ(static_cast<DWORD>(ERROR_NO_MORE_FILES), GetLastError());
        EXPECT_TRUE(FindClose(find));
        return names;
    }

    CTemporaryDeviceRoot m_device;
};

struct FindCase
{
    const WCHAR* pattern;
    std::vector<std::u16string> names;
};

TEST_F(FindFile, ListsMatchingEntriesInNameOrder)
{
    // Folders are listed among the files by name, not ahead of them.
    const std::vector<std::u16string> everything = {u"A.JPG", u"b.jpg", u"c.png",   u"d.jpeg",
                                                    u"notes", u"sub",   u"사진.jpg"};
    // "*.*" also takes names without a dot, such as notes, and "*.jpg" doesn't reach d.jpeg. Case
    // is ignored in folders and patterns alike, and forward slashes work as separators.
    const FindCase cases[] = {
        {u"\\My Storage\\Album\\*", everything},
        {u"\\my storage\\ALBUM\\*.*", everything},
        {u"\\My Storage\\Album\\*.jpg", {u"A.JPG", u"b.jpg", u"사진.jpg"}},
        {u"\\My Storage\\Album\\*.JPEG", {u"d.jpeg"}},
        {u"\\My Storage\\Album\\?.png", {u"c.png"}},
        {u"\\My Storage\\Album\\NOTES", {u"notes"}},
        {u"\\My Storage\\Album\\n*s", {u"notes"}},
        {u"/My Storage/Album/s*", {u"sub"}},
        {u"\\My Storage\\Album\\*.gif", {}},
    };
    for (const FindCase& item : cases) {
        EXPECT_EQ(item.names, List(item.pattern)) << ToUtf8(item.pattern);
    }
}

TEST_F(FindFile, DescribesEachEntry)
{
    ASSERT_TRUE(SetFileAttributesW(u"\\My Storage\\Album\\b.jpg", FILE_ATTRIBUTE_HIDDEN));
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(u"\\My Storage\\Album\\b.jpg", &entry);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    EXPECT_EQ(FILE_ATTRIBUTE_HIDDEN, entry.dwFileAttributes);
    EXPECT_EQ(5u, entry.nFileSizeLow);
    EXPECT_EQ(0u, entry.nFileSizeHigh);
    // The high half moves on about every 7 minutes from the year 1601, so any present-day time
    // makes it non-zero.
    EXPECT_NE(0u, entry.ftLastWriteTime.dwHighDateTime);
    FindClose(find);

    find = FindFirstFileW(u"\\My Storage\\Album\\sub", &entry);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, entry.dwFileAttributes);
    FindClose(find);

    find = FindFirstFileW(u"\\My Storage\\Album\\notes", &entry);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, entry.dwFileAttributes);
    FindClose(find);
}

TEST_F(FindFile, ReportsWhatIsMissing)
{
    WIN32_FIND_DATAW entry;
    // The folder exists but nothing matches, which is a file error; a missing folder, or a file
    // used as one, gives a path error.
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileW(u"\\My Storage\\Album\\*.bmp", &entry));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileW(u"\\My Storage\\Nothing\\*", &entry));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileW(u"\\My Storage\\Album\\notes\\*", &entry));
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());
}

TEST_F(FindFile, FindHandlesHaveTheirOwnClose)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(u"\\My Storage\\Album\\*", &entry);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    // The wrong close must be refused without ending the search, as the next call on the same
    // handle shows.
    EXPECT_FALSE(CloseHandle(find));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_TRUE(FindNextFileW(find, &entry));
    EXPECT_TRUE(FindClose(find));
    EXPECT_FALSE(FindNextFileW(find, &entry));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_FALSE(FindClose(find));
}

TEST_F(FindFile, TheRootListsThePhonesFoldersOnly)
{
    HKEY key = nullptr;
    // Gives the device something of its own to store, so the root really holds more than the
    // phone's folder.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, u"Software", 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &key, nullptr));
    RegCloseKey(key);
    ASSERT_TRUE(SetFileAttributesW(u"\\My Storage", FILE_ATTRIBUTE_HIDDEN));
    // Without this check the listing below could pass simply because there was nothing to leave
    // out.
    EXPECT_TRUE(m_device.HostFileExists(".device"));
    // My Storage is hidden and still listed, so .device is not left out merely for being hidden.
    EXPECT_EQ(std::vector<std::u16string>{u"My Storage"}, List(u"\\*"));
}

} // namespace
