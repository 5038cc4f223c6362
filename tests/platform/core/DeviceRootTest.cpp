/*
 * Checks how phone paths become host paths below the device root, which ones are refused and with
 * what error. The mapping looks at the entries on disk, so the first fixture creates a chain of
 * folders for the paths to meet, and its helper compares just the part below the root. The second
 * fixture checks how the root itself is chosen from the setting and the environment, and has to
 * put the environment back because the whole process shares it.
 */
#include "platform/DeviceRoot.h"
#include "platform/Error.h"
#include "platform/File.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class DeviceRoot : public testing::Test
{
protected:
    void SetUp() override { m_device.MakeHostFolder("My Storage/Program Files/Quenta"); }

    // An empty string stands for the root itself and nullopt for a refused path. Otherwise the
    // root and the separator after it are cut off, and a result outside the root fails the check
    // on the way.
    std::optional<std::string> Relative(const WCHAR* phonePath)
    {
        std::optional<std::string> host = platform::MapPhonePath(phonePath);
        if (!host) {
            return std::nullopt;
        }
        const std::string& root = m_device.GetRoot();
        EXPECT_EQ(0u, host->compare(0, root.size(), root)) << *host;
        return host->size() > root.size() ? host->substr(root.size() + 1) : std::string();
    }

    CTemporaryDeviceRoot m_device;
};

struct MappedPath
{
    const WCHAR* phonePath;
    const char* relative;
};

TEST_F(DeviceRoot, MapsPhonePathsBelowTheRootWithoutRegardToCase)
{
    // Parts that exist take their spelling from the disk and the rest keep the one asked for: in
    // the second row the three folders are corrected, but ovconfig, which does not exist, stays in
    // lower case. Slashes, a missing leading separator, "." and doubled or trailing separators
    // make no difference.
    const MappedPath cases[] = {
        {u"\\My Storage\\Program Files\\Quenta\\OvConfig", "My Storage/Program Files/Quenta/OvConfig"},
        {u"\\MY STORAGE\\program files\\QUENTA\\ovconfig", "My Storage/Program Files/Quenta/ovconfig"},
        {u"\\my storage\\New Folder\\New.TXT", "My Storage/New Folder/New.TXT"},
        {u"/My Storage/Program Files", "My Storage/Program Files"},
        {u"my storage\\program files", "My Storage/Program Files"},
        {u"\\My Storage\\.\\Program Files\\..\\Program Files\\\\Quenta\\", "My Storage/Program Files/Quenta"},
        {u"\\Windows\\Temporary Internet Files\\OvData", "Windows/Temporary Internet Files/OvData"},
        {u"\\My Storage\\사진\\홈뜰.jpg", "My Storage/\xEC\x82\xAC\xEC\xA7\x84/\xED\x99\x88\xEB\x9C\xB0.jpg"},
        {u"\\", ""},
    };
    for (const MappedPath& item : cases) {
        EXPECT_EQ(std::optional<std::string>(item.relative), Relative(item.phonePath));
    }
}

TEST_F(DeviceRoot, AnExistingEntryWinsOverTheCaseAskedFor)
{
    m_device.WriteHostFile("My Storage/Program Files/Quenta/OvConfig", "x");
    HANDLE file = CreateFileW(u"\\MY STORAGE\\PROGRAM FILES\\QUENTA\\OVCONFIG", GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // CREATE_ALWAYS reports an existing file through the last error although it succeeds, so the
    // value is read before CloseHandle can change it.
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    CloseHandle(file);
    // The "x" is gone, so the open emptied the existing file and did not make a second one under
    // the other spelling.
    EXPECT_EQ("", m_device.ReadHostFile("My Storage/Program Files/Quenta/OvConfig"));
    EXPECT_FALSE(m_device.HostFileExists("MY STORAGE"));
}

TEST_F(DeviceRoot, PrefersTheExactSpellingAmongEntriesThatDifferInCase)
{
    // Both folders can exist only on a host file system that tells case apart. Capitals have the
    // lower byte values, so DUP comes before dup and is the answer for Dup.
    m_device.MakeHostFolder("dup");
    m_device.MakeHostFolder("DUP");
    EXPECT_EQ(std::optional<std::string>("dup"), Relative(u"\\dup"));
    EXPECT_EQ(std::optional<std::string>("DUP"), Relative(u"\\DUP"));
    // Without an exact match the first entry in byte order is taken, every time.
    EXPECT_EQ(std::optional<std::string>("DUP"), Relative(u"\\Dup"));
}

TEST_F(DeviceRoot, APathNeverLeavesTheRoot)
{
    // Each path climbs one level more than it goes down: the last goes into a and b and then up
    // three times. Neither folder exists, so the refusal cannot depend on finding them.
    const WCHAR* escapes[] = {u"\\..\\escape.txt", u"..", u"\\My Storage\\..\\..\\escape.txt",
                              u"/a/b/../../../escape.txt"};
    for (const WCHAR* path : escapes) {
        // Cleared so that the error read below comes from this call and not from the round before.
        SetLastError(0);
        EXPECT_FALSE(platform::MapPhonePath(path).has_value());
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_NAME), GetLastError());
        EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    // Looks from the host's side, which would also catch a file that was made although the call
    // reported a failure.
    const std::filesystem::path outside =
        std::filesystem::path(m_device.GetRoot()).parent_path() / "escape.txt";
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(DeviceRoot, RefusesNamesThePhoneCannotHold)
{
    const WCHAR* names[] = {u"\\a*b", u"\\a?b", u"\\ACC1:", u"\\a|b", u"\\a<b>", u"\\a\"b", u"\\tab\there"};
    for (const WCHAR* path : names) {
        SetLastError(0);
        EXPECT_FALSE(platform::MapPhonePath(path).has_value());
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_NAME), GetLastError());
    }
}

TEST_F(DeviceRoot, TheDevicesOwnFolderIsOutOfReach)
{
    // The last path reaches the folder only after ".." is resolved, and two of them differ in
    // case, so the check has to apply to the resolved name without regard to case. The error is
    // access denied, not invalid name.
    for (const WCHAR* path : {u"\\.device\\registry", u"\\.DEVICE", u"\\My Storage\\..\\.Device\\x"}) {
        SetLastError(0);
        EXPECT_FALSE(platform::MapPhonePath(path).has_value());
        EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    }
    // Below another folder the name is an ordinary one.
    EXPECT_EQ(std::optional<std::string>("My Storage/.device"), Relative(u"\\My Storage\\.device"));
}

TEST_F(DeviceRoot, MapsUtf8PathsLikeWideOnes)
{
    EXPECT_EQ(platform::MapPhonePath(u"\\My Storage\\Program Files\\Quenta\\MobileOrivoIr"),
              platform::MapPhonePathUtf8("\\My Storage\\Program Files\\Quenta\\MobileOrivoIr"));
    EXPECT_EQ(platform::MapPhonePath(u"\\홈뜰"), platform::MapPhonePathUtf8("\\\xED\x99\x88\xEB\x9C\xB0"));
    // FF cannot occur in UTF-8. The path is refused and not mapped with a replacement character in
    // it.
    EXPECT_FALSE(platform::MapPhonePathUtf8("\\bad\xFF").has_value());
}

class DeviceRootChoice : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"ORIVO_DEVICE_ROOT", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // nullopt marks a variable that was not set, as opposed to one set to an empty value,
            // so that TearDown can unset it again. The value is copied because a later setenv may
            // invalidate the pointer from getenv.
            m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // An empty string takes back the chosen root. The environment is restored first, so a root
        // chosen from now on follows the original variables.
        platform::SetDeviceRoot(std::string());
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(DeviceRootChoice, FollowsTheSettingThenTheEnvironment)
{
    ::setenv("ORIVO_DEVICE_ROOT", "/srv/phone", 1);
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    ::setenv("HOME", "/home/member", 1);
    // The setting wins over all three variables, and its trailing slash is dropped.
    platform::SetDeviceRoot("/chosen/root/");
    EXPECT_EQ("/chosen/root", platform::GetDeviceRoot());

    platform::SetDeviceRoot(std::string());
    EXPECT_EQ("/srv/phone", platform::GetDeviceRoot());

    ::unsetenv("ORIVO_DEVICE_ROOT");
    // Set to empty again after the change, so that the root is chosen anew. ORIVO_DEVICE_ROOT was
    // used as it stands, while XDG_DATA_HOME gets mobileorivo/device added, and HOME further down
    // gets .local/share before that.
    platform::SetDeviceRoot(std::string());
    EXPECT_EQ("/data/home/mobileorivo/device", platform::GetDeviceRoot());

    ::unsetenv("XDG_DATA_HOME");
    platform::SetDeviceRoot(std::string());
    EXPECT_EQ("/home/member/.local/share/mobileorivo/device", platform::GetDeviceRoot());
}

} // namespace
