/*
 * Checks that SQLite opens databases by phone path and keeps their files below a temporary device
 * root, once RegisterPhoneSqliteVfs has made its VFS the default. CDatabase calls sqlite3_open
 * without naming a VFS, so registration has to come first: the fixture does it in SetUp, and the
 * threaded test in each worker. Results are examined from two sides, with SQL through the
 * connection and by looking for the files in the device root.
 */
#include "platform/SqliteVfs.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char kCachePath[] = "\\My Storage\\Program Files\\Quenta\\HmydCache";
// The same place as kCachePath, seen from the host: relative to the device root and with forward
// slashes. The two must be changed together.
constexpr char kCacheHostPath[] = "My Storage/Program Files/Quenta/HmydCache";

// One open database; closed with the object.
class CDatabase
{
public:
    explicit CDatabase(const char* name) { m_result = sqlite3_open(name, &m_db); }
    // SQLite usually hands out a handle even when opening fails, and that one must be closed too.
    // Closing null does nothing.
    ~CDatabase() { sqlite3_close(m_db); }
    // A copy would close the same handle a second time.
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    int GetOpenResult() const { return m_result; }
    // Runs all statements in the text in turn, stops at the first that fails and returns its code.
    int Run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    // The first column of the first row as text; empty when there is none.
    std::string ReadText(const char* sql)
    {
        std::string text;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // Copied before the finalize below, which ends the life of the text SQLite returned.
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // After a failed prepare the statement is still null, which finalize accepts.
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* m_db = nullptr; // owned
    int m_result = SQLITE_ERROR;
};

class SqliteVfs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::RegisterPhoneSqliteVfs());
        // Opening creates the database file but not its folders: a path through a missing folder
        // fails to open.
        m_device.MakeHostFolder("My Storage/Program Files/Quenta");
    }

    CTemporaryDeviceRoot m_device;
};

TEST_F(SqliteVfs, ADatabaseOpensByPhonePathBelowTheDeviceRoot)
{
    {
        // The inner block closes the database before its file is read from outside.
        CDatabase db(kCachePath);
        ASSERT_EQ(SQLITE_OK, db.GetOpenResult());
        ASSERT_EQ(SQLITE_OK, db.Run("CREATE TABLE cache(url TEXT, body TEXT);"
                                    "INSERT INTO cache VALUES('hmyd.svc/a/main', '홈뜰');"));
    }
    EXPECT_TRUE(m_device.HostFileExists(kCacheHostPath));
    // Searching backwards from position 0 can match only at the start, so this tests that the file
    // begins with SQLite's header.
    EXPECT_EQ(0, m_device.ReadHostFile(kCacheHostPath).rfind("SQLite format 3", 0));
    // Nothing was made under the phone path's own name in the working folder.
    EXPECT_FALSE(std::filesystem::exists(kCachePath));

    // Another spelling of the same phone path reaches the same file.
    CDatabase again("/my storage/PROGRAM FILES/quenta/hmydcache");
    ASSERT_EQ(SQLITE_OK, again.GetOpenResult());
    EXPECT_EQ("홈뜰", again.ReadText("SELECT body FROM cache WHERE url = 'hmyd.svc/a/main';"));
}

TEST_F(SqliteVfs, JournalFilesLieBesideTheDatabase)
{
    CDatabase db(kCachePath);
    ASSERT_EQ(SQLITE_OK, db.GetOpenResult());
    ASSERT_EQ(SQLITE_OK, db.Run("CREATE TABLE cache(url TEXT);"));
    // The transaction stays open after this call, and the rollback journal exists only that long:
    // the commit deletes it.
    ASSERT_EQ(SQLITE_OK, db.Run("BEGIN; INSERT INTO cache VALUES('a');"));
    EXPECT_TRUE(m_device.HostFileExists(std::string(kCacheHostPath) + "-journal"));
    ASSERT_EQ(SQLITE_OK, db.Run("COMMIT;"));
    EXPECT_FALSE(m_device.HostFileExists(std::string(kCacheHostPath) + "-journal"));

    EXPECT_EQ("wal", db.ReadText("PRAGMA journal_mode=WAL;"));
    ASSERT_EQ(SQLITE_OK, db.Run("INSERT INTO cache VALUES('b');"));
    // The last connection to close normally removes both WAL files, so they are looked for while
    // the database is open.
    EXPECT_TRUE(m_device.HostFileExists(std::string(kCacheHostPath) + "-wal"));
    EXPECT_TRUE(m_device.HostFileExists(std::string(kCacheHostPath) + "-shm"));
    EXPECT_EQ("2", db.ReadText("SELECT count(*) FROM cache;"));
}

TEST_F(SqliteVfs, PathsThePhoneCannotOpenFail)
{
    const char* const paths[] = {
        "\\.device\\registry.db",      // the device's own folder
        "\\My Storage\\bad:name",      // a character no phone name has
        "\\No Such Folder\\HmydCache", // a folder that does not exist
    };
    for (const char* path : paths) {
        CDatabase db(path);
        EXPECT_EQ(SQLITE_CANTOPEN, db.GetOpenResult()) << path;
    }
    // The failed attempts must leave nothing behind, neither a file nor a newly made folder.
    EXPECT_FALSE(m_device.HostFileExists(".device/registry.db"));
    EXPECT_FALSE(m_device.HostFileExists("No Such Folder"));
}

TEST_F(SqliteVfs, RegisteringAgainKeepsThePhoneTheDefault)
{
    EXPECT_TRUE(platform::RegisterPhoneSqliteVfs());
    // A null name asks for the default VFS.
    const sqlite3_vfs* current = sqlite3_vfs_find(nullptr);
    ASSERT_NE(nullptr, current);
    EXPECT_STREQ("phone", current->zName);

    // Another VFS made the default is pushed back by registering again.
    sqlite3_vfs_register(sqlite3_vfs_find("unix"), 1);
    EXPECT_TRUE(platform::RegisterPhoneSqliteVfs());
    EXPECT_STREQ("phone", sqlite3_vfs_find(nullptr)->zName);

    // Databases without a file are untouched by the mapping.
    for (const char* name : {":memory:", ""}) {
        CDatabase db(name);
        ASSERT_EQ(SQLITE_OK, db.GetOpenResult()) << name;
        EXPECT_EQ(SQLITE_OK, db.Run("CREATE TABLE t(x); INSERT INTO t VALUES(7);")) << name;
        EXPECT_EQ("7", db.ReadText("SELECT x FROM t;")) << name;
    }
}

TEST(SqliteVfsThreads, ThreadsRegisterAndOpenAtOnce)
{
    CTemporaryDeviceRoot device;
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    // Each thread writes only its own slot and the vector is never resized, so no lock is needed.
    // A slot left at -1 marks a thread that did not get through.
    std::vector<int> outcomes(kThreads, -1);
    for (int i = 0; i < kThreads; ++i) {
        // The number is captured by value, because the loop changes i while the threads run.
        threads.emplace_back([i, &outcomes] {
            if (!platform::RegisterPhoneSqliteVfs()) {
                return;
            }
            // Every thread has its own file, so they compete in registering and opening but not
            // for a database lock. Thread 3 opens \Cache3, found below the root as Cache3.
            const std::string path = "\\Cache" + std::to_string(i);
            CDatabase db(path.c_str());
            if (db.GetOpenResult() == SQLITE_OK &&
                db.Run("CREATE TABLE t(x); INSERT INTO t VALUES(1);") == SQLITE_OK) {
                outcomes[static_cast<std::size_t>(i)] = std::stoi(db.ReadText("SELECT count(*) FROM t;"));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(1, outcomes[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(device.HostFileExists("Cache" + std::to_string(i))) << i;
    }
}

} // namespace
