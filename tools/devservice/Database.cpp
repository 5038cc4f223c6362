/*
 * Wraps one SQLite connection and turns its error codes into CDatabaseError. The parameterised
 * calls go through Prepare, which compiles and binds, then step the statement and copy results
 * out, so rows stay valid after the statement is gone. Execute is the separate path for fixed SQL
 * without values, including the transaction commands. Open must come before other calls.
 */
#include "Database.h"

#include <memory>

namespace devservice {

namespace {

// Lets StatementPtr finalize a statement on each way out, including when Fail throws halfway
// through the rows.
struct StatementCloser
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementCloser>;

const std::string kNoValue;

// Copies a column by length, so zero bytes inside stored data survive. The blob call comes first
// because it may convert the value, and the length must be that of the converted form. NULL and
// empty values both give an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const void* bytes = sqlite3_column_blob(statement, column);
    const int length = sqlite3_column_bytes(statement, column);
    if (bytes == nullptr || length <= 0) {
        return std::string();
    }
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

} // namespace

// Names match exactly, including case, and the first of two equal names wins. An unknown column
// looks the same as an empty value.
const std::string& CRow::Get(std::string_view name) const
{
    for (const auto& column : m_columns) {
        if (column.first == name) {
            return column.second;
        }
    }
    return kNoValue;
}

// Gives 0 for empty, non-numeric or out-of-range text, while digits followed by other characters
// still count: "12ab" reads as 12.
long long CRow::GetNumber(std::string_view name) const
{
    const std::string& text = Get(name);
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

CDatabase::~CDatabase()
{
    Close();
}

void CDatabase::Open(const std::string& path)
{
    Close();
    // The host's own file layer: the path is a host path, whatever file layer the process has
    // made its default.
    const int result =
        sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix");
    // SQLite can hand back a connection even when opening fails, so the message is copied from it
    // before Close releases it.
    if (result != SQLITE_OK) {
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(result);
        Close();
        throw CDatabaseError("cannot open " + path + ": " + message);
    }
    // Waits up to two seconds for another connection's lock before reporting the database as busy.
    sqlite3_busy_timeout(m_db, 2000);
    // Foreign key enforcement is a setting of the connection, not of the file, so it is repeated
    // at each open.
    Execute("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

void CDatabase::Close()
{
    if (m_db != nullptr) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void CDatabase::Execute(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied before SQLite's own buffer is freed.
        const std::string text = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        throw CDatabaseError("SQL failed: " + text);
    }
}

// The caller owns the returned statement and must finalize it, which is why callers put it
// straight into a StatementPtr. Only the first statement in the text is compiled; several at once
// need Execute.
sqlite3_stmt* CDatabase::Prepare(std::string_view sql, std::initializer_list<CSqlValue> values)
{
    if (m_db == nullptr) {
        throw CDatabaseError("the database is not open");
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        Fail("prepare");
    }
    // Parameters count from 1. A number used twice, as ?1 is in DeleteReply, takes a single value.
    int index = 1;
    for (const CSqlValue& value : values) {
        // SQLITE_TRANSIENT makes SQLite copy the text, because the values may be temporaries that
        // are gone before the statement is stepped.
        const int result = value.IsText()
                               ? sqlite3_bind_text(statement, index, value.GetText().data(),
                                                   static_cast<int>(value.GetText().size()), SQLITE_TRANSIENT)
                               : sqlite3_bind_int64(statement, index, value.GetNumber());
        if (result != SQLITE_OK) {
            // No StatementPtr holds the statement yet, so it is released by hand before the throw.
            sqlite3_finalize(statement);
            Fail("bind");
        }
        ++index;
    }
    return statement;
}

int CDatabase::Run(std::string_view sql, std::initializer_list<CSqlValue> values)
{
    StatementPtr statement(Prepare(sql, values));
    int result = SQLITE_ROW;
    // Rows are discarded, but stepping goes on until the statement finishes, so its work is
    // complete on return.
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (result != SQLITE_DONE) {
        Fail("step");
    }
    // Counts rows changed directly by the latest INSERT, UPDATE or DELETE; other statements leave
    // the earlier count standing.
    return sqlite3_changes(m_db);
}

std::vector<CRow> CDatabase::Query(std::string_view sql, std::initializer_list<CSqlValue> values)
{
    StatementPtr statement(Prepare(sql, values));
    std::vector<CRow> rows;
    const int columns = sqlite3_column_count(statement.get());
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        CRow row;
        for (int column = 0; column < columns; ++column) {
            row.Add(sqlite3_column_name(statement.get(), column), ColumnText(statement.get(), column));
        }
        rows.push_back(std::move(row));
    }
    if (result != SQLITE_DONE) {
        Fail("step");
    }
    return rows;
}

// Reads the whole result and keeps the first row, so the SQL should narrow it down. No match gives
// an empty row, which callers test with IsEmpty.
CRow CDatabase::QueryRow(std::string_view sql, std::initializer_list<CSqlValue> values)
{
    std::vector<CRow> rows = Query(sql, values);
    return rows.empty() ? CRow() : std::move(rows.front());
}

// Returns 0 for no row as well as for a stored zero or NULL.
long long CDatabase::QueryNumber(std::string_view sql, std::initializer_list<CSqlValue> values)
{
    StatementPtr statement(Prepare(sql, values));
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) {
        return sqlite3_column_int64(statement.get(), 0);
    }
    if (result != SQLITE_DONE) {
        Fail("step");
    }
    return 0;
}

std::string CDatabase::QueryBytes(std::string_view sql, std::initializer_list<CSqlValue> values)
{
    StatementPtr statement(Prepare(sql, values));
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) {
        return ColumnText(statement.get(), 0);
    }
    if (result != SQLITE_DONE) {
        Fail("step");
    }
    return std::string();
}

// Belongs to the connection, so read it before another insert runs, as WriteManyMenus does to name
// a post's pictures.
std::int64_t CDatabase::GetLastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

// Reads the connection's latest error, so call it before any other SQLite call can replace the
// message.
void CDatabase::Fail(const std::string& what) const
{
    throw CDatabaseError("SQL " + what + " failed: " + sqlite3_errmsg(m_db));
}

CTransaction::CTransaction(CDatabase& db) : m_db(db)
{
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
    // midway through the work. Transactions do not nest: a second BEGIN fails.
    m_db.Execute("BEGIN IMMEDIATE");
}

CTransaction::~CTransaction()
{
    // Leaving the scope without Commit, for instance through an exception, undoes the work. Errors
    // are swallowed because a destructor must not throw.
    if (!m_done) {
        try {
            m_db.Execute("ROLLBACK");
        } catch (const CDatabaseError&) {
            // The transaction is gone already; nothing is left to undo.
        }
    }
}

void CTransaction::Commit()
{
    m_db.Execute("COMMIT");
    // Set only after COMMIT succeeds, so a failed commit is still rolled back by the destructor.
    m_done = true;
}

} // namespace devservice
