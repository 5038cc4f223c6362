/*
 * Exercises CSqliteDb against real database files in a temporary program folder: opening with a
 * schema check, formatted statements, nested transactions, closing and preparing. CProbeDb
 * replaces the two virtual steps, so a test picks the version state and can count how often Open
 * asks for the schema. What a test stored is read back through CRawDatabase, a second connection,
 * after the tested one was closed, so the result comes from the file and not from the tested
 * object. The larger tests run tables of cases and name the current one with SCOPED_TRACE.
 */
#include "shell/SqliteDb.h"

#include "support/PhoneDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A database whose version check answers what the test says and which counts schema creations.
class CProbeDb : public CSqliteDb
{
public:
    bool CreateTables() override
    {
        // Counted before the statement runs, so a creation that fails counts too: the "creation
        // fails" case expects 1.
        ++created;
        // The statement runs first and createResult is applied afterwards, so a simulated failure
        // comes after real work on the file. ExecFormat gives SQLITE_ERROR without a connection,
        // so Open must have connected before it calls this.
        return ExecFormat(u"create table PROBE (ID integer);") == SQLITE_OK && createResult;
    }
    int CheckVersion() override { return versionState; }

    int versionState = kSchemaCurrent;
    bool createResult = true;
    int created = 0;
};

class SqliteDb : public testing::Test
{
protected:
    // Names the same file as PhonePath("probe.db") and as the host path that the first test
    // removes; the three must change together.
    static const WCHAR* Path() { return u"\\My Storage\\Program Files\\Quenta\\probe.db"; }

    // Belongs to the fixture, while the databases are locals of the test bodies, so each
    // connection is destroyed before the folder is.
    CTemporaryProgramFolder m_folder;
};

struct OpenCase
{
    const char* name;
    // What CheckVersion answers while Open runs.
    int versionState;
    bool createResult;
    bool opened;
    // Expected number of CreateTables calls, failed ones included.
    int created;
};

// Only a file without a schema or with an older one gets the schema; a version that could not
// be read (a lock held by another program) leaves the file untouched and fails.
TEST_F(SqliteDb, OpenCreatesTheSchemaOnlyForAMissingOrOlderOne)
{
    // For example, "older, creation fails" answers kSchemaOlder, so CreateTables runs once
    // (created is 1) and returns false, and Open must then fail and leave IsOpen() false. A newer
    // schema opens as it is, with no creation.
    const OpenCase cases[] = {
        {"current", CSqliteDb::kSchemaCurrent, true, true, 0},
        {"older", CSqliteDb::kSchemaOlder, true, true, 1},
        {"older, creation fails", CSqliteDb::kSchemaOlder, false, false, 1},
        {"unreadable", CSqliteDb::kSchemaUnreadable, true, false, 0},
        {"newer", CSqliteDb::kSchemaNewer, true, true, 0},
    };
    for (const OpenCase& item : cases) {
        SCOPED_TRACE(item.name);
        CProbeDb db;
        db.versionState = item.versionState;
        db.createResult = item.createResult;
        EXPECT_EQ(item.opened, db.Open(Path()));
        EXPECT_EQ(item.created, db.created);
        // A failed open keeps no connection, so the next one can try again.
        EXPECT_EQ(item.opened, db.IsOpen());
        db.Close();
        // Every case starts without a file. Otherwise the PROBE table made by one case would still
        // be there when a later one runs its create statement.
        std::remove(m_folder.GetRoot().HostPath("My Storage/Program Files/Quenta/probe.db").c_str());
    }
}

// The refused second Open must not harm the connection that is already there, hence the IsOpen()
// check right after it.
TEST_F(SqliteDb, OpenFailsWhileOpenAndAfterCloseWorksAgain)
{
    CProbeDb db;
    ASSERT_TRUE(db.Open(Path()));
    EXPECT_FALSE(db.Open(Path()));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(db.Close());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(db.Open(Path()));
}

// Uses one object for both attempts, so anything the failed Open left behind in it would make the
// second one fail.
TEST_F(SqliteDb, AFailedOpenCanBeRetried)
{
    CProbeDb db;
    db.versionState = CSqliteDb::kSchemaUnreadable;
    ASSERT_FALSE(db.Open(Path()));
    db.versionState = CSqliteDb::kSchemaCurrent;
    EXPECT_TRUE(db.Open(Path()));
}

TEST_F(SqliteDb, ExecFormatRunsTheFormattedStatement)
{
    CProbeDb db;
    // Without a connection the call reports SQLITE_ERROR instead of reaching SQLite.
    EXPECT_EQ(SQLITE_ERROR, db.ExecFormat(u"create table T (A integer);"));
    ASSERT_TRUE(db.Open(Path()));
    EXPECT_EQ(SQLITE_OK, db.ExecFormat(u"create table %s (A integer);", u"NUMBERS"));
    EXPECT_EQ(SQLITE_OK, db.ExecFormat(u"insert into NUMBERS values (%d);", 42));
    EXPECT_NE(SQLITE_OK, db.ExecFormat(u"insert into MISSING values (1);"));
    db.Close();
    CRawDatabase raw(CTemporaryProgramFolder::PhonePath("probe.db"));
    EXPECT_EQ(42, raw.Number("select A from NUMBERS;"));
}

TEST_F(SqliteDb, ATooLongStatementIsNotCutAndRun)
{
    CProbeDb db;
    ASSERT_TRUE(db.Open(Path()));
    ASSERT_EQ(SQLITE_OK, db.ExecFormat(u"create table T (A text);"));
    // Cut at 4096 characters the statement would still be a valid insert of a shorter text.
    const std::u16string value(CSqliteDb::kMaxStatementLength, u'x');
    // The value alone fills the limit and the text around %s adds 26 characters, so the formatted
    // statement is too long and must be refused as a whole.
    EXPECT_EQ(SQLITE_TOOBIG, db.ExecFormat(u"insert into T values ('%s');", value.c_str()));
    // With the 26 characters around %s the statement is 14 below the limit, so it must run.
    const std::u16string fits(CSqliteDb::kMaxStatementLength - 40, u'y');
    EXPECT_EQ(SQLITE_OK, db.ExecFormat(u"insert into T values ('%s');", fits.c_str()));
    db.Close();
    CRawDatabase raw(CTemporaryProgramFolder::PhonePath("probe.db"));
    // One row: the statement that fits was stored, and nothing of the refused one was.
    EXPECT_EQ(1, raw.Number("select count(*) from T;"));
}

enum class Step
{
    Begin,
    Commit,
    Rollback,
};

struct TransactionStep
{
    Step step;
    bool result;
    // Depth expected right after the step. It moves even when the step returns false: a second
    // Begin gives false and 2, and the Commit after it gives false and 1.
    int depth;
};

struct TransactionCase
{
    const char* name;
    std::vector<TransactionStep> steps;
    // Whether the row inserted after the first step is in the file at the end.
    bool kept;
};

TEST_F(SqliteDb, TransactionsNestAndOnlyTheOutermostCommits)
{
    // In "two begins, one commit, rollback" the row is inserted at depth 1. The inner Commit only
    // lowers the depth from 2 to 1, so the Rollback still undoes the row and kept is false. In the
    // last case no transaction is open, so the insert commits by itself and the failing Rollback
    // cannot remove it.
    const TransactionCase cases[] = {
        {"begin, commit", {{Step::Begin, true, 1}, {Step::Commit, true, 0}}, true},
        {"two begins, two commits",
         {{Step::Begin, true, 1}, {Step::Begin, false, 2}, {Step::Commit, false, 1}, {Step::Commit, true, 0}},
         true},
        {"two begins, one commit, rollback",
         {{Step::Begin, true, 1},
          {Step::Begin, false, 2},
          {Step::Commit, false, 1},
          {Step::Rollback, true, 0}},
         false},
        {"rollback at any depth ends it",
         {{Step::Begin, true, 1},
          {Step::Begin, false, 2},
          {Step::Rollback, true, 0},
          {Step::Commit, false, 0}},
         false},
        {"commit and rollback without begin", {{Step::Commit, false, 0}, {Step::Rollback, false, 0}}, true},
    };
    for (const TransactionCase& item : cases) {
        SCOPED_TRACE(item.name);
        CProbeDb db;
        ASSERT_TRUE(db.Open(Path()));
        // The cases share one file, so the table may exist already and the rows of the case before
        // must go.
        ASSERT_EQ(SQLITE_OK, db.ExecFormat(u"create table if not exists T (A integer);"));
        ASSERT_EQ(SQLITE_OK, db.ExecFormat(u"delete from T;"));
        bool inserted = false;
        for (const TransactionStep& step : item.steps) {
            bool result = false;
            switch (step.step) {
            case Step::Begin:
                result = db.Begin();
                break;
            case Step::Commit:
                result = db.Commit();
                break;
            case Step::Rollback:
                result = db.Rollback();
                break;
            }
            EXPECT_EQ(step.result, result);
            EXPECT_EQ(step.depth, db.GetTransactionDepth());
            // Inserts once, after the first step was checked, so in the cases that start with
            // Begin the row lies inside the transaction.
            if (!inserted) {
                ASSERT_EQ(SQLITE_OK, db.ExecFormat(u"insert into T values (7);"));
                inserted = true;
            }
        }
        db.Close();
        CRawDatabase raw(CTemporaryProgramFolder::PhonePath("probe.db"));
        EXPECT_EQ(item.kept ? 1 : 0, raw.Number("select count(*) from T;"));
    }
}

// Other code of the program keeps connections open on other threads, so closing one never
// shuts the library down under them.
TEST_F(SqliteDb, ClosingNeverShutsTheLibraryDown)
{
    CRawDatabase other(CTemporaryProgramFolder::PhonePath("other.db"));
    ASSERT_TRUE(other.IsOpen());
    // A second round shows that opening still works after a close.
    for (int round = 0; round < 2; ++round) {
        CProbeDb db;
        ASSERT_TRUE(db.Open(Path()));
        EXPECT_TRUE(db.Close());
    }
    // Configuration is refused only while the library is initialised.
    EXPECT_EQ(SQLITE_MISUSE, sqlite3_config(SQLITE_CONFIG_LOG, nullptr, nullptr));
    EXPECT_EQ(SQLITE_OK, other.Exec("create table STILL (A integer);"));
}

TEST_F(SqliteDb, PrepareAndFinalize)
{
    CProbeDb db;
    // A pointer that is not null, so the check below proves that a failing Prepare resets it. It
    // must not be used as a statement.
    sqlite3_stmt* statement = reinterpret_cast<sqlite3_stmt*>(1);
    EXPECT_NE(SQLITE_OK, db.Prepare(u"select 1;", &statement));
    EXPECT_EQ(nullptr, statement);
    ASSERT_TRUE(db.Open(Path()));
    // The text goes in as UTF-16 and sqlite3_column_text gives it back as UTF-8, so this covers
    // the conversion of characters outside ASCII as well.
    ASSERT_EQ(SQLITE_OK, db.Prepare(u"select '한글';", &statement));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(statement));
    EXPECT_STREQ("한글", reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    CSqliteDb::Finalize(statement);
    CSqliteDb::Finalize(nullptr);
    // A statement that does not compile leaves nothing to finalize.
    EXPECT_NE(SQLITE_OK, db.Prepare(u"select from nowhere;", &statement));
    // Every statement was finalized, so the connection closes.
    EXPECT_TRUE(db.Close());
}

} // namespace
