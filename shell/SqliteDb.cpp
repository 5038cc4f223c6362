#include "shell/SqliteDb.h"

#include "platform/CString.h"
#include "platform/CodePage.h"
#include "platform/DebugOutput.h"
#include "shell/CodePageText.h"
#include "shell/SqliteStatement.h"

#include <cstdarg>
#include <string>

namespace {

constexpr char kPragmas[] = "PRAGMA synchronous=FULL; PRAGMA count_changes=OFF; PRAGMA temp_store=memory;";

void WriteSqliteError(sqlite3* connection, const char* what)
{
    CString line(what);
    line += u": ";
    line += CodePageToWide(sqlite3_errmsg(connection), -1, CP_UTF8);
    line += u"\n";
    OutputDebugStringW(line);
}

} // namespace

CSqliteDb::~CSqliteDb()
{
    Close();
}

bool CSqliteDb::Open(const WCHAR* path)
{
    if (m_connection != nullptr || path == nullptr) {
        return false;
    }
    const std::string utf8Path = WideToCodePage(path, CP_UTF8);
    sqlite3* connection = nullptr;
    if (sqlite3_open(utf8Path.c_str(), &connection) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed as
        // well.
        sqlite3_close(connection);
        return false;
    }
    m_connection = connection;
    m_transactionDepth = 0;
    sqlite3_busy_timeout(m_connection, kBusyTimeoutMilliseconds);
    bool usable = ExecFormat(u"%hs", kPragmas) == SQLITE_OK;
    if (usable) {
        switch (CheckVersion()) {
        case kSchemaCurrent:
        // A newer schema is accepted as it stands; only an older one leads to CreateTables.
        case kSchemaNewer:
            break;
        case kSchemaOlder:
            usable = CreateTables();
            break;
        default:
            // Must come before Close, since the message is read from the connection.
            WriteSqliteError(m_connection, "schema version unreadable");
            usable = false;
            break;
        }
    }
    if (!usable) {
        Close();
    }
    return usable;
}

bool CSqliteDb::Close()
{
    if (m_connection == nullptr) {
        return true;
    }
    // SQLite refuses to close while prepared statements remain. The connection is then kept, so
    // Close can be called again after they are finalized.
    if (sqlite3_close(m_connection) != SQLITE_OK) {
        return false;
    }
    m_connection = nullptr;
    m_transactionDepth = 0;
    return true;
}

int CSqliteDb::ExecFormat(const WCHAR* format, ...)
{
    if (m_connection == nullptr || format == nullptr) {
        return SQLITE_ERROR;
    }
    CString statement;
    va_list args;
    va_start(args, format);
    statement.FormatV(format, args);
    va_end(args);
    // Measured on the formatted text in UTF-16 units, before the conversion to UTF-8.
    if (statement.GetLength() > kMaxStatementLength) {
        return SQLITE_TOOBIG;
    }
    const std::string utf8 = WideToCodePage(statement, CP_UTF8);
    char* error = nullptr;
    const int result = sqlite3_exec(m_connection, utf8.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        WriteSqliteError(m_connection, "statement failed");
    }
    sqlite3_free(error);
    return result;
}

bool CSqliteDb::Begin()
{
    const bool run = m_transactionDepth == 0;
    bool began = false;
    if (run) {
        began = ExecFormat(u"BEGIN;") == SQLITE_OK;
    }
    // Begin, Begin, Commit, Commit takes the depth through 1, 2, 1, 0: BEGIN runs on the first
    // call and COMMIT on the last. The inner calls return false although nothing failed.
    ++m_transactionDepth;
    return began;
}

bool CSqliteDb::Commit()
{
    if (m_transactionDepth <= 0) {
        return false;
    }
    --m_transactionDepth;
    if (m_transactionDepth > 0) {
        return false;
    }
    return ExecFormat(u"COMMIT;") == SQLITE_OK;
}

bool CSqliteDb::Rollback()
{
    if (m_transactionDepth <= 0) {
        return false;
    }
    ExecFormat(u"ROLLBACK;");
    // Undoes the whole transaction from whatever depth, so outer Commit calls that follow find 0
    // and return false.
    m_transactionDepth = 0;
    return true;
}

int CSqliteDb::Prepare(const WCHAR* statement, sqlite3_stmt** out)
{
    if (out == nullptr) {
        return SQLITE_MISUSE;
    }
    *out = nullptr;
    if (m_connection == nullptr || statement == nullptr) {
        return SQLITE_MISUSE;
    }
    // This local text may go after the call, because SQLite keeps what it needs. Only the first
    // statement in it is compiled.
    const std::string utf8 = WideToCodePage(statement, CP_UTF8);
    return sqlite3_prepare(m_connection, utf8.c_str(), -1, out, nullptr);
}

void CSqliteDb::Finalize(sqlite3_stmt* statement)
{
    if (statement != nullptr) {
        sqlite3_reset(statement);
        sqlite3_finalize(statement);
    }
}

int CSqliteDb::ReadSchemaState(sqlite3* connection, int currentVersion)
{
    if (connection == nullptr) {
        return kSchemaUnreadable;
    }
    // Whether the version table exists is asked of the catalogue, so that a lock or an I/O
    // error is never mistaken for a missing table.
    CSqliteStatement table(
        connection,
        "select count(*) from sqlite_master where type = 'table' and name = 'DB_VERSION' collate nocase;");
    // A count yields one row even when it is zero, so anything else is an error.
    if (table.Step() != SQLITE_ROW) {
        return kSchemaUnreadable;
    }
    // A new, empty database ends here and so gets its tables from Open.
    if (table.GetColumnInt(0) == 0) {
        return kSchemaOlder;
    }
    CSqliteStatement version(connection, "select DBVERSION from DB_VERSION;");
    switch (version.Step()) {
    case SQLITE_ROW: {
        const int found = version.GetColumnInt(0);
        if (found == currentVersion) {
            return kSchemaCurrent;
        }
        // With currentVersion 5, a stored 3 is older and a stored 7 newer.
        return found < currentVersion ? kSchemaOlder : kSchemaNewer;
    }
    case SQLITE_DONE:
        // The version table exists but has no row, which is treated like an old schema.
        return kSchemaOlder;
    default:
        return kSchemaUnreadable;
    }
}
