/*
 * Tests CUrlCacheDb, a cache of answers kept under their keys in two tables of one SQLite file.
 * Store, Load and Delete open the file themselves when needed and leave the connection open, so
 * most tests never call Open. The file name is static state of the class, which the fixture sets
 * before a test and clears after it. To look at or change the file from outside, a test uses
 * CUnlockedReader while the cache is open, or closes the cache and uses CRawDatabase.
 */
#include "shell/UrlCacheDb.h"

#include "platform/File.h"

#include "support/ManualClock.h"
#include "support/PhoneDatabase.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UrlCacheDb : public testing::Test
{
protected:
    // The name is shared by every CUrlCacheDb, so it is set anew for each test and a test that
    // changes it does not affect the next.
    void SetUp() override { CUrlCacheDb::SetFileName(u"\\HmydCache"); }
    void TearDown() override { CUrlCacheDb::SetFileName(CString()); }

    // Builds what Store expects: key, table, and the bytes with their length, so the data may
    // contain NULs.
    static CCacheJob MakeJob(const WCHAR* key, const std::string& data, const WCHAR* table = u"STRING_CACHE")
    {
        CCacheJob job;
        job.SetKey(key);
        job.SetTableName(table);
        job.SetData(reinterpret_cast<const BYTE*>(data.data()), static_cast<int>(data.size()));
        return job;
    }

    static std::string Data(const CCacheJob& job)
    {
        // A job without data gives a null pointer, from which a std::string must not be built.
        return job.GetData() == nullptr
                   ? std::string()
                   : std::string(reinterpret_cast<const char*>(job.GetData()), job.GetLength());
    }

    // Members are destroyed in reverse order: the cache closes first, then the clock goes, and the
    // folder with the file goes last.
    CTemporaryProgramFolder m_folder;
    // SYSTEMTIME lists the day of the week before the day: 2024, month 3, Tuesday (2), day 5,
    // 15:09:30. That is the text 20240305150930 the tests expect.
    CManualClock m_clock{SYSTEMTIME{2024, 3, 2, 5, 15, 9, 30, 0}};
    CUrlCacheDb m_db;
};

TEST_F(UrlCacheDb, StoredAnswerIsLoadedWithItsTime)
{
    // The length is given because the body holds a NUL, where the constructor for plain C strings
    // would stop. The header lines take 17 + 19 + 2 bytes and the body 3, which makes 41.
    const std::string answer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na\0b", 41);
    ASSERT_TRUE(m_db.Store(MakeJob(u"vidiziv.azi/mainid?x=1", answer)));
    EXPECT_TRUE(m_db.IsOpen());
    EXPECT_TRUE(m_folder.FileExists("HmydCache"));

    CCacheJob found;
    ASSERT_TRUE(m_db.Load(u"vidiziv.azi/mainid?x=1", u"STRING_CACHE", found));
    EXPECT_TRUE(m_db.IsOpen());
    EXPECT_EQ(CString(u"vidiziv.azi/mainid?x=1"), found.GetKey());
    EXPECT_EQ(answer, Data(found));
    EXPECT_EQ(CString(u"20240305150930"), found.GetUpdateTimeText());

    // The cache is still open and holds its lock at this point, so the file is read with
    // CUnlockedReader.
    const CUnlockedReader raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
    EXPECT_EQ(std::vector<std::string>{"41"}, raw.Column("select SIZE from STRING_CACHE;"));
}

TEST_F(UrlCacheDb, ClosingAfterAnOperationNeverShutsTheLibraryDown)
{
    CRawDatabase other(CTemporaryProgramFolder::PhonePath("other.db"));
    ASSERT_TRUE(other.IsOpen());
    ASSERT_TRUE(m_db.Store(MakeJob(u"k", "v")));
    CCacheJob found;
    ASSERT_TRUE(m_db.Load(u"k", u"STRING_CACHE", found));
    // An explicit close, after operations that opened the connection by themselves.
    m_db.Close();
    EXPECT_EQ(SQLITE_MISUSE, sqlite3_config(SQLITE_CONFIG_LOG, nullptr, nullptr));
    EXPECT_EQ(SQLITE_OK, other.Exec("create table STILL (A integer);"));
}

TEST_F(UrlCacheDb, TheTablesAreSeparate)
{
    ASSERT_TRUE(m_db.Store(MakeJob(u"pic/1.jpg", "picture", u"IMAGE_CACHE")));
    CCacheJob found;
    EXPECT_FALSE(m_db.Load(u"pic/1.jpg", u"STRING_CACHE", found));
    // A Load that finds nothing leaves the fresh job without a key.
    EXPECT_TRUE(found.GetKey().IsEmpty());
    EXPECT_TRUE(m_db.Load(u"pic/1.jpg", u"IMAGE_CACHE", found));
    EXPECT_EQ("picture", Data(found));
}

TEST_F(UrlCacheDb, AKeyIsStoredOnceAndCanBeStoredAgainAfterItsDelete)
{
    ASSERT_TRUE(m_db.Store(MakeJob(u"k", "first")));
    // Five seconds in milliseconds. The refused Store must keep the old time as well as the old
    // data; the one after the delete gets 15:09:35.
    m_clock.Advance(5000);
    EXPECT_FALSE(m_db.Store(MakeJob(u"k", "second")));
    CCacheJob found;
    ASSERT_TRUE(m_db.Load(u"k", u"STRING_CACHE", found));
    EXPECT_EQ("first", Data(found));
    EXPECT_EQ(CString(u"20240305150930"), found.GetUpdateTimeText());

    EXPECT_TRUE(m_db.Delete(u"k", u"STRING_CACHE"));
    // Deleting a key that is no longer there still counts as success.
    EXPECT_TRUE(m_db.Delete(u"k", u"STRING_CACHE"));
    EXPECT_FALSE(m_db.Load(u"k", u"STRING_CACHE", found));
    ASSERT_TRUE(m_db.Store(MakeJob(u"k", "second")));
    ASSERT_TRUE(m_db.Load(u"k", u"STRING_CACHE", found));
    EXPECT_EQ("second", Data(found));
    EXPECT_EQ(CString(u"20240305150935"), found.GetUpdateTimeText());
}

TEST_F(UrlCacheDb, KeysAreMatchedLiterally)
{
    // Keys with quotes, SQL text, a question mark and Hangul. Pasted into a statement, the second
    // would turn a condition on URL into one that is true for every row.
    const WCHAR* const keys[] = {u"a'b", u"x' or '1'='1", u"p?q=%27;drop table STRING_CACHE;--",
                                 u"검색?q=홈뜰"};
    for (const WCHAR* key : keys) {
        // The key itself serves as the data, so a Load that hit the wrong row would be noticed.
        ASSERT_TRUE(m_db.Store(MakeJob(key, ToUtf8(key)))) << ToUtf8(key);
    }
    for (const WCHAR* key : keys) {
        CCacheJob found;
        ASSERT_TRUE(m_db.Load(key, u"STRING_CACHE", found)) << ToUtf8(key);
        EXPECT_EQ(CString(key), found.GetKey());
        EXPECT_EQ(ToUtf8(key), Data(found));
    }
    CCacheJob found;
    EXPECT_FALSE(m_db.Load(u"x", u"STRING_CACHE", found));
    EXPECT_TRUE(m_db.Delete(u"x' or '1'='1", u"STRING_CACHE"));
    const CUnlockedReader raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
    // Of the four rows only the one with exactly that key is gone.
    EXPECT_EQ(3, raw.Number("select count(*) from STRING_CACHE;"));
}

TEST_F(UrlCacheDb, OnlyTheTwoCacheTablesAreUsed)
{
    CCacheJob found;
    // The name must match exactly. SQLite ignores case in table names, so the refusal of the
    // lower-case one has to come from the class itself.
    for (const WCHAR* table :
         {u"", u"OTHER", u"STRING_CACHE (URL); drop table IMAGE_CACHE; --", u"string_cache"}) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(m_db.Store(MakeJob(u"k", "v", table)));
        EXPECT_FALSE(m_db.Delete(u"k", table));
        EXPECT_FALSE(m_db.Load(u"k", table, found));
    }
    // The table name is checked before the file is opened, so a refused call does not even create
    // it.
    EXPECT_FALSE(m_folder.FileExists("HmydCache"));
}

TEST_F(UrlCacheDb, NothingOpensWithoutAFileName)
{
    CUrlCacheDb::SetFileName(CString());
    // An empty name makes Open fail, and Store with it, since it opens the file the same way.
    EXPECT_FALSE(m_db.Open(u"STRING_CACHE"));
    EXPECT_FALSE(m_db.Store(MakeJob(u"k", "v")));
    EXPECT_TRUE(CUrlCacheDb::GetFilePath().IsEmpty());
}

TEST_F(UrlCacheDb, OpenMakesTheTableWithItsColumns)
{
    ASSERT_TRUE(m_db.Open(u"IMAGE_CACHE"));
    EXPECT_TRUE(m_db.IsOpen());
    m_db.Close();
    EXPECT_FALSE(m_db.IsOpen());
    CRawDatabase raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
    // Sets nothing but the URL, so the other columns show their defaults. In SQLite joining with
    // NULL gives NULL, so the text "|0|" also proves that none of them is NULL.
    ASSERT_EQ(SQLITE_OK, raw.Exec("insert into IMAGE_CACHE (URL) values ('bare');"));
    EXPECT_EQ(std::vector<std::string>{"|0|"},
              raw.Column("select DATA || '|' || SIZE || '|' || UPDATE_TIME from IMAGE_CACHE;"));
    // Open makes only the table it was asked for.
    EXPECT_TRUE(raw.Column("select name from sqlite_master where name = 'STRING_CACHE';").empty());
}

// A damaged row whose SIZE claims more bytes than it holds gives only the bytes it holds.
TEST_F(UrlCacheDb, ALoadNeverReadsPastTheStoredBytes)
{
    ASSERT_TRUE(m_db.Store(MakeJob(u"k", "four")));
    // The cache must let go of its lock before another connection can change the row.
    m_db.Close();
    {
        CRawDatabase raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
        ASSERT_EQ(SQLITE_OK, raw.Exec("update STRING_CACHE set SIZE = 100000;"));
    }
    CCacheJob found;
    ASSERT_TRUE(m_db.Load(u"k", u"STRING_CACHE", found));
    // The smaller of SIZE and the stored length counts: 100000 against 4 bytes gives all four, and
    // the 2 set below gives "fo".
    EXPECT_EQ("four", Data(found));
    m_db.Close();
    {
        CRawDatabase raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
        ASSERT_EQ(SQLITE_OK, raw.Exec("update STRING_CACHE set SIZE = 2;"));
    }
    ASSERT_TRUE(m_db.Load(u"k", u"STRING_CACHE", found));
    EXPECT_EQ("fo", Data(found));
}

TEST_F(UrlCacheDb, AFileThatIsNoDatabaseFailsQuietly)
{
    // SQLite looks at the file's header when it first needs the content, not when it opens the
    // file, so the failure may come after a connection was made. None may be left open afterwards.
    m_folder.GetRoot().WriteHostFile("My Storage/Program Files/Quenta/HmydCache", std::string(4096, 'x'));
    CCacheJob found;
    EXPECT_FALSE(m_db.Store(MakeJob(u"k", "v")));
    EXPECT_FALSE(m_db.Load(u"k", u"STRING_CACHE", found));
    EXPECT_FALSE(m_db.IsOpen());
}

TEST_F(UrlCacheDb, TheVersionOfTheOpenCacheIsChecked)
{
    // Nothing is open yet, so there is no version to read.
    EXPECT_EQ(CSqliteDb::kSchemaUnreadable, m_db.CheckVersion());
    ASSERT_TRUE(m_db.Open(u"STRING_CACHE"));
    // A cache file without the DB_VERSION table counts as older, although Open succeeded on it.
    EXPECT_EQ(CSqliteDb::kSchemaOlder, m_db.CheckVersion());
    m_db.Close();
    {
        CRawDatabase raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
        ASSERT_EQ(
            SQLITE_OK,
            raw.Exec("create table DB_VERSION (DBVERSION integer); insert into DB_VERSION values (1);"));
    }
    ASSERT_TRUE(m_db.Open(u"STRING_CACHE"));
    // A DBVERSION of 1 is what counts as current.
    EXPECT_EQ(CSqliteDb::kSchemaCurrent, m_db.CheckVersion());
    // Creating the tables again where they already exist must succeed.
    EXPECT_TRUE(m_db.CreateTables());
}

// The file is the program's own: while the connection is open, it keeps its lock, so another
// connection cannot write to the file; once it is closed, others may, and the next operation
// opens the file again and reads what they wrote.
TEST_F(UrlCacheDb, TheOpenConnectionKeepsTheFileToItselfUntilClosed)
{
    ASSERT_TRUE(m_db.Store(MakeJob(u"a", "first")));
    CCacheJob found;
    ASSERT_TRUE(m_db.Load(u"a", u"STRING_CACHE", found));
    ASSERT_TRUE(m_db.IsOpen());
    {
        CRawDatabase raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
        // Reading alone has to keep the lock: the last operation before this was a Load.
        EXPECT_EQ(SQLITE_BUSY, raw.Exec("delete from STRING_CACHE where URL = 'a';"));
    }
    // The refused delete changed nothing, and the cache goes on working over its open connection.
    ASSERT_TRUE(m_db.Load(u"a", u"STRING_CACHE", found));
    EXPECT_EQ("first", Data(found));

    m_db.Close();
    {
        CRawDatabase raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
        ASSERT_EQ(SQLITE_OK, raw.Exec("insert into STRING_CACHE (URL, DATA, SIZE) values ('b', 'raw', 3);"));
        ASSERT_EQ(SQLITE_OK, raw.Exec("delete from STRING_CACHE where URL = 'a';"));
    }
    // Load opens the file again and must see the other connection's changes: "a" is gone and "b"
    // is there.
    EXPECT_FALSE(m_db.Load(u"a", u"STRING_CACHE", found));
    ASSERT_TRUE(m_db.Load(u"b", u"STRING_CACHE", found));
    EXPECT_EQ("raw", Data(found));
}

// Once closed, the file may be deleted: the next operation makes a new file and writes to it,
// never to the deleted one.
TEST_F(UrlCacheDb, AfterCloseTheNextOperationWritesANewFile)
{
    ASSERT_TRUE(m_db.Store(MakeJob(u"old", "before")));
    // Both tables are filled before the file is deleted, so the check at the end covers both.
    ASSERT_TRUE(m_db.Store(MakeJob(u"pic", "picture", u"IMAGE_CACHE")));
    m_db.Close();
    EXPECT_FALSE(m_db.IsOpen());
    ASSERT_TRUE(m_folder.FileExists("HmydCache"));
    ASSERT_TRUE(DeleteFileW(CUrlCacheDb::GetFilePath()));
    ASSERT_FALSE(m_folder.FileExists("HmydCache"));

    // Nothing was opened by hand: Store has to make the file and its table again.
    ASSERT_TRUE(m_db.Store(MakeJob(u"new", "after")));
    ASSERT_TRUE(m_db.Store(MakeJob(u"pic2", "picture", u"IMAGE_CACHE")));
    EXPECT_TRUE(m_folder.FileExists("HmydCache"));
    const CUnlockedReader raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
    // The new file holds just the new rows; an old one here would mean that the deleted file was
    // still in use.
    EXPECT_EQ(std::vector<std::string>{"new"}, raw.Column("select URL from STRING_CACHE;"));
    EXPECT_EQ(std::vector<std::string>{"pic2"}, raw.Column("select URL from IMAGE_CACHE;"));
}

// A new file name takes effect at the next operation, also on an open connection.
TEST_F(UrlCacheDb, ANewFileNameIsUsedByTheNextOperation)
{
    ASSERT_TRUE(m_db.Store(MakeJob(u"k", "in the first file")));
    CUrlCacheDb::SetFileName(u"\\OtherCache");
    // The same key would be refused in the first file, so this success already shows that another
    // file is in use.
    ASSERT_TRUE(m_db.Store(MakeJob(u"k", "in the second file")));
    const CUnlockedReader first(CTemporaryProgramFolder::PhonePath("HmydCache"));
    const CUnlockedReader second(CTemporaryProgramFolder::PhonePath("OtherCache"));
    EXPECT_EQ(std::vector<std::string>{"in the first file"}, first.Column("select DATA from STRING_CACHE;"));
    EXPECT_EQ(std::vector<std::string>{"in the second file"},
              second.Column("select DATA from STRING_CACHE;"));
}

} // namespace
