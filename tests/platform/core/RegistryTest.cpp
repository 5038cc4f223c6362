/*
 * Drives the registry calls against a temporary device root and checks both their direct answers
 * and what the registry file keeps. A typical test creates a key, sets values, closes the key,
 * calls ReadAgain to drop what is held in memory, and then opens the key afresh to compare bytes
 * and types. The device root is shared by the process, so ReadAgain works by pointing it elsewhere
 * and back. Handles do not carry over that switch in these tests: keys are closed before it and
 * opened again after it.
 */
#include "platform/Registry.h"
#include "platform/DeviceRoot.h"
#include "platform/Error.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

class Registry : public testing::Test
{
protected:
    // Opens the key if it exists and creates it otherwise; disposition, when given, tells which of
    // the two happened. A failure is recorded without ending the test, and the null key is then
    // returned. The caller closes the key.
    HKEY Create(HKEY base, const WCHAR* subKey, DWORD* disposition = nullptr)
    {
        HKEY key = nullptr;
        EXPECT_EQ(ERROR_SUCCESS,
                  RegCreateKeyExW(base, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, disposition));
        return key;
    }

    // Makes the device read its registry file again, as a new run of the program would.
    void ReadAgain()
    {
        {
            // A second, empty root takes the place of the test's own one for the length of this
            // block.
            CTemporaryDeviceRoot elsewhere;
            HKEY key = nullptr;
            // The lookup makes the registry work with the other root, and its failure proves that
            // nothing of the old content is still served from memory.
            EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, &key));
        }
        // Comes after the block, so that the end of the other root cannot undo it. The next
        // registry call then reads the file of m_device.
        platform::SetDeviceRoot(m_device.GetRoot());
    }

    // Copies the raw memory of a value, so that numbers, text and binary data can be compared with
    // Query's result in the same way.
    static std::vector<BYTE> Bytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const BYTE*>(data);
        return std::vector<BYTE>(bytes, bytes + size);
    }

    // Reads in two steps: the first call has no buffer and gives type and size, the second fills a
    // vector of that size. A missing value and an empty one both come back as an empty vector, so
    // tests that must tell them apart call RegQueryValueExW themselves.
    std::vector<BYTE> Query(HKEY key, const WCHAR* name, DWORD& type)
    {
        DWORD size = 0;
        if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
            return {};
        }
        std::vector<BYTE> data(size);
        EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, name, nullptr, &type, data.data(), &size));
        return data;
    }

    CTemporaryDeviceRoot m_device;
};

TEST_F(Registry, ValuesSurviveAReopenOfTheDevice)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Samsung\\Phone");
    const DWORD skip = 1;
    // Quotes, a backslash, a line break and Korean letters would each upset a line-based, quoted
    // file if they were written as they are. The value name below has quotes and a backslash for
    // the same reason.
    const WCHAR text[] = u"홈뜰 \"quoted\" \\ back\nline";
    // Includes a zero, a line feed (0x0A) and a quote (0x22), which must come back as plain bytes.
    const BYTE binary[] = {0x00, 0xFF, 0x10, 0x0A, 0x22};
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"HSDPAWarningSkip", 0, REG_DWORD,
                                            reinterpret_cast<const BYTE*>(&skip), sizeof(skip)));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"Name \"x\"\\y", 0, REG_SZ,
                                            reinterpret_cast<const BYTE*>(text), sizeof(text)));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"Blob", 0, REG_BINARY, binary, sizeof(binary)));
    // A null name addresses the key's default value, here with no data at all.
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, nullptr, 0, REG_BINARY, nullptr, 0));
    ASSERT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    // This key gets no values, which shows that an empty key is kept in the file too.
    HKEY empty = Create(HKEY_LOCAL_MACHINE, u"System\\Platform");
    RegCloseKey(empty);

    ReadAgain();

    // The path is spelled in another case than at creation, as is the first value name below:
    // lookups ignore case even after the file was read again.
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\samsung\\PHONE", 0, KEY_READ, &key));
    DWORD type = 0;
    EXPECT_EQ(Bytes(&skip, sizeof(skip)), Query(key, u"hsdpawarningskip", type));
    EXPECT_EQ(REG_DWORD, type);
    EXPECT_EQ(Bytes(text, sizeof(text)), Query(key, u"Name \"x\"\\y", type));
    EXPECT_EQ(REG_SZ, type);
    EXPECT_EQ(Bytes(binary, sizeof(binary)), Query(key, u"Blob", type));
    EXPECT_EQ(REG_BINARY, type);
    // Starts at a wrong number so that the 0 below must have been written by the call. The empty
    // name finds the value that was set with a null name.
    DWORD size = 9;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"", nullptr, &type, nullptr, &size));
    EXPECT_EQ(0u, size);
    RegCloseKey(key);
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"System\\Platform", 0, KEY_READ, &key));
    RegCloseKey(key);
    // The hives are apart.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Samsung", 0, KEY_READ, &key));
}

TEST_F(Registry, QueriesFollowTheSizeRules)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Quenta");
    const WCHAR text[] = u"value";
    ASSERT_EQ(ERROR_SUCCESS,
              RegSetValueExW(key, u"Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof(text)));
    DWORD type = 0;
    // Without a buffer the size going in does not matter: 0 still succeeds, and the needed size
    // comes out.
    DWORD size = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"Text", nullptr, &type, nullptr, &size));
    EXPECT_EQ(sizeof(text), size);
    EXPECT_EQ(REG_SZ, type);

    // The value takes 12 bytes, five characters and the zero at two bytes each, so 4 bytes are too
    // few. The call fails, but size is raised from 4 to 12 so that the caller can try again.
    BYTE small[4] = {1, 2, 3, 4};
    size = sizeof(small);
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueExW(key, u"Text", nullptr, nullptr, small, &size));
    EXPECT_EQ(sizeof(text), size);

    // Six characters are exactly the 12 bytes needed, so this is the boundary where the call
    // begins to succeed.
    WCHAR exact[6] = {};
    size = sizeof(exact);
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueExW(key, u"Text", nullptr, nullptr, reinterpret_cast<BYTE*>(exact), &size));
    EXPECT_EQ(sizeof(text), size);
    EXPECT_EQ(0, std::memcmp(text, exact, sizeof(text)));

    // With room to spare, size shrinks from 64 to the 12 bytes really used.
    BYTE larger[64] = {};
    size = sizeof(larger);
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"Text", nullptr, nullptr, larger, &size));
    EXPECT_EQ(sizeof(text), size);

    // A buffer without a size is refused, since its length is unknown. With neither of them the
    // call is valid and just reports the type.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegQueryValueExW(key, u"Text", nullptr, nullptr, larger, nullptr));
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"Text", nullptr, &type, nullptr, nullptr));
    RegCloseKey(key);
}

TEST_F(Registry, MissingKeysValuesAndBadCallsAreReported)
{
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Nothing", 0, KEY_READ, &key));
    DWORD disposition = 0;
    key = Create(HKEY_CURRENT_USER, u"Software\\Samsung\\Phone", &disposition);
    EXPECT_EQ(REG_CREATED_NEW_KEY, disposition);
    // The same path in lower case must find the key made above, not make a second one.
    HKEY again = Create(HKEY_CURRENT_USER, u"software\\samsung\\phone", &disposition);
    EXPECT_EQ(REG_OPENED_EXISTING_KEY, disposition);
    // Made relative to one handle and opened below through the other, in another case: both
    // handles stand for the same key.
    HKEY below = Create(again, u"Settings", &disposition);
    EXPECT_EQ(REG_CREATED_NEW_KEY, disposition);
    RegCloseKey(below);
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(key, u"SETTINGS", 0, KEY_READ, &below));
    RegCloseKey(below);

    DWORD value = 7;
    DWORD size = sizeof(value);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegQueryValueExW(key, u"Missing", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size));
    // A REG_DWORD needs 4 bytes; 2 are refused.
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegSetValueExW(key, u"Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 2));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, u"Gone", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                            sizeof(value)));
    // A value set through one handle is seen through another.
    size = sizeof(value);
    // Cleared so that the 7 read back can only have come from the registry.
    value = 0;
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueExW(again, u"GONE", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(7u, value);
    // Deleted through the second handle and in another case, after which the first handle no
    // longer finds it either.
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteValueW(again, u"gone"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValueW(key, u"Gone"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, u"Gone", nullptr, nullptr, nullptr, &size));

    RegCloseKey(again);
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    // The handle is dead after the first close: closing it again and writing through it both give
    // ERROR_INVALID_HANDLE.
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(key));
    EXPECT_EQ(ERROR_INVALID_HANDLE,
              RegSetValueExW(key, u"x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)));
    // A predefined root is not a handle from an open call, yet closing it reports success.
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(HKEY_CURRENT_USER));
}

TEST_F(Registry, ADeletedValueStaysDeletedAfterAReopen)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Quenta");
    const DWORD one = 1;
    RegSetValueExW(key, u"Kept", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof(one));
    RegSetValueExW(key, u"Dropped", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof(one));
    // Dropped is removed before the file is read again, so its earlier write must not come back
    // from there. Kept shows that the neighbouring value is not lost with it.
    RegDeleteValueW(key, u"Dropped");
    RegCloseKey(key);
    ReadAgain();
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Quenta", 0, KEY_READ, &key));
    DWORD type = 0;
    EXPECT_EQ(Bytes(&one, sizeof(one)), Query(key, u"Kept", type));
    DWORD size = 0;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, u"Dropped", nullptr, nullptr, nullptr, &size));
    RegCloseKey(key);
}

TEST_F(Registry, AnUnreadableLineOfTheFileIsSkipped)
{
    // The file is written by hand: one good line, then an odd number of hex digits, a name with no
    // closing quote, and a line of no known form. Reading must go on past the bad ones and keep
    // the good one.
    m_device.WriteHostFile(".device/registry", "key \"HKEY_CURRENT_USER\" \"Software\"\n"
                                               "value \"Good\" 4 2A000000\n"
                                               "value \"Odd\" 3 ABC\n"
                                               "value \"Unquoted 4 01000000\n"
                                               "nonsense\n");
    ReadAgain();
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, &key));
    DWORD type = 0;
    // The bytes 2A 00 00 00 are stored lowest first, so they make 0x2A = 42.
    const DWORD good = 42;
    EXPECT_EQ(Bytes(&good, sizeof(good)), Query(key, u"Good", type));
    DWORD size = 0;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, u"Odd", nullptr, nullptr, nullptr, &size));
    RegCloseKey(key);
}

// Adds nothing to the fixture; it gives the threaded test a suite name of its own, by which it can
// be selected.
class RegistryThreads : public Registry
{};

// Six writers open the same key through handles of their own and set 25 values each, so 150 writes
// compete for one key and one file. A lost update would show as a missing name or a wrong number
// after the reread.
TEST_F(RegistryThreads, ValuesWrittenFromManyThreadsAreAllKept)
{
    constexpr int kThreads = 6;
    constexpr int kValues = 25;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            HKEY key = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Threads", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr);
            for (int v = 0; v < kValues; ++v) {
                // The number tells thread and step apart: thread 5 at step 24 writes 5024 under
                // the name vFy.
                const DWORD value = static_cast<DWORD>(t * 1000 + v);
                // The letters run from A to F and from a to y at fixed places, so the names stay
                // distinct even though the registry ignores case.
                const std::u16string name = u"v" + std::u16string(1, static_cast<char16_t>(u'A' + t)) +
                                            std::u16string(1, static_cast<char16_t>(u'a' + v));
                RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                               sizeof(value));
            }
            RegCloseKey(key);
        });
    }
    // The writers must be done before the root is switched, or late writes could land in the other
    // root.
    for (std::thread& writer : writers) {
        writer.join();
    }
    ReadAgain();
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Threads", 0, KEY_READ, &key));
    for (int t = 0; t < kThreads; ++t) {
        for (int v = 0; v < kValues; ++v) {
            const std::u16string name = u"v" + std::u16string(1, static_cast<char16_t>(u'A' + t)) +
                                        std::u16string(1, static_cast<char16_t>(u'a' + v));
            DWORD value = 0;
            DWORD size = sizeof(value);
            ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, name.c_str(), nullptr, nullptr,
                                                      reinterpret_cast<BYTE*>(&value), &size));
            EXPECT_EQ(static_cast<DWORD>(t * 1000 + v), value);
        }
    }
    RegCloseKey(key);
}

} // namespace
