/*
 * Checks how the program's folder and the resource database paths in it are derived from the
 * module path. Each test first sets the module path, which is shared by the whole process, and
 * then asks for a folder or a path in a buffer of known size. The folder is what lies before the
 * last backslash, and a resource path is that folder in UTF-8 plus a name chosen by kind. The last
 * test hands such a path to SQLite and looks for the file below the device root.
 */
#include "shell/ProgramFolder.h"

#include "platform/Module.h"
#include "platform/SqliteVfs.h"

#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <string>

namespace {

class ProgramFolder : public testing::Test
{
protected:
    void TearDown() override
    {
        // Puts a fixed path back, so a path set in one test does not carry over into the next.
        platform::SetModulePath(u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe");
    }
};

struct FolderCase
{
    const WCHAR* modulePath;
    const WCHAR* folder;
};

TEST_F(ProgramFolder, IsTheExecutablesPathUpToItsLastBackslash)
{
    const FolderCase cases[] = {
        {u"\\Program Files\\App\\app.exe", u"\\Program Files\\App"},
        {u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe", u"\\My Storage\\Program Files\\Quenta"},
        {u"\\app.exe", u""},
        {u"app.exe", u""},
        {u"\\홈뜰\\앱.exe", u"\\홈뜰"},
    };
    for (const FolderCase& item : cases) {
        platform::SetModulePath(item.modulePath);
        // Starts with a character other than the terminator, so the rows expecting an empty folder
        // pass only if the call wrote one.
        WCHAR folder[MAX_PATH] = {u'x'};
        EXPECT_TRUE(GetProgramFolder(folder, MAX_PATH));
        EXPECT_EQ(CString(item.folder), CString(folder));
    }
}

TEST_F(ProgramFolder, APathThatDoesNotFitIsNoAnswer)
{
    platform::SetModulePath(u"\\Program Files\\App\\app.exe");
    WCHAR folder[27];
    // 26 characters and the terminator fit exactly.
    EXPECT_TRUE(GetProgramFolder(folder, 27));
    EXPECT_EQ(CString(u"\\Program Files\\App"), CString(folder));
    // One character less would cut the file name and give a wrong folder.
    EXPECT_FALSE(GetProgramFolder(folder, 26));
    // A refused call leaves an empty string, not part of a path.
    EXPECT_EQ(CString(u""), CString(folder));
    EXPECT_FALSE(GetProgramFolder(folder, 0));
}

struct ResourceCase
{
    int kind;
    const char* path;
};

TEST_F(ProgramFolder, ResourcePathsAreUtf8AndChosenByKind)
{
    platform::SetModulePath(u"\\My Storage\\홈뜰\\MobileOrivo.exe");
    // The Korean folder name in UTF-8, three bytes for each of its two characters.
    const std::string folder = "\\My Storage\\\xED\x99\x88\xEB\x9C\xB0";
    // An unknown kind, such as 4 or -1, still succeeds and gives the folder alone.
    const ResourceCase cases[] = {
        {kResourceSnapTool, "\\SnapToolIr"},
        {kResourcePiloContact, "\\PiloContactIr"},
        {kResourceMobileOrivo, "\\MobileOrivoIr"},
        {kResourceSearch, "\\SearchIr"},
        {4, ""},
        {-1, ""},
    };
    for (const ResourceCase& item : cases) {
        char path[260];
        ASSERT_TRUE(GetResourceDbPath(path, sizeof(path), item.kind));
        EXPECT_EQ(folder + item.path, std::string(path)) << item.kind;
    }
}

TEST_F(ProgramFolder, AResourcePathMustFitWithItsTerminator)
{
    platform::SetModulePath(u"\\Q\\MobileOrivo.exe");
    const std::string expected = "\\Q\\MobileOrivoIr";
    // The path has 16 characters, so 17 bytes are enough and the 16 tried below are refused.
    std::string buffer(expected.size() + 1, 'x');
    EXPECT_TRUE(GetResourceDbPath(buffer.data(), static_cast<int>(buffer.size()), kResourceMobileOrivo));
    EXPECT_EQ(expected, std::string(buffer.c_str()));
    std::string shorter(expected.size(), 'x');
    EXPECT_FALSE(GetResourceDbPath(shorter.data(), static_cast<int>(shorter.size()), kResourceMobileOrivo));
}

// The resource path is what the database library is given: with the phone's VFS it names the
// file in the program's folder below the device root.
TEST_F(ProgramFolder, TheDatabaseLibraryOpensAResourcePathInTheProgramFolder)
{
    CTemporaryDeviceRoot device;
    device.MakeHostFolder("My Storage/\xED\x99\x88\xEB\x9C\xB0");
    platform::SetModulePath(u"\\My Storage\\홈뜰\\MobileOrivo.exe");
    // Must come before sqlite3_open, which is given no VFS name and so uses the default one.
    ASSERT_TRUE(platform::RegisterPhoneSqliteVfs());
    char path[260];
    ASSERT_TRUE(GetResourceDbPath(path, sizeof(path), kResourceMobileOrivo));
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path, &db));
    // SQLite creates the file only when something is written, so the table is needed for the check
    // below.
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, "CREATE TABLE images(id INTEGER);", nullptr, nullptr, nullptr));
    sqlite3_close(db);
    EXPECT_TRUE(device.HostFileExists("My Storage/\xED\x99\x88\xEB\x9C\xB0/MobileOrivoIr"));
}

} // namespace
