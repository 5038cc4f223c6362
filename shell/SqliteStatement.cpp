/*
 * Wraps one SQLite statement so that every call is harmless when preparation gave none: binds
 * return false, Step returns SQLITE_MISUSE and column reads return 0, null or empty text. A run
 * goes bind, Step, read the columns while Step gives SQLITE_ROW, then Reset before binding again.
 * Text crosses in a code page the caller names on both sides, so a column must be read with the
 * page it was bound with.
 */
#include "shell/SqliteStatement.h"

#include "shell/CodePageText.h"

#include <string>

CSqliteStatement::CSqliteStatement(sqlite3* connection, const char* utf8Text)
{
    if (connection != nullptr && utf8Text != nullptr) {
        // Text holding no SQL, such as only a comment, gives SQLITE_OK with a null statement, so
        // IsReady can be false although the result is a success.
        m_prepareResult = sqlite3_prepare(connection, utf8Text, -1, &m_statement, nullptr);
        if (m_prepareResult != SQLITE_OK && m_statement != nullptr) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
}

CSqliteStatement::~CSqliteStatement()
{
    if (m_statement != nullptr) {
        sqlite3_reset(m_statement);
        sqlite3_finalize(m_statement);
    }
}

bool CSqliteStatement::BindText(int index, const WCHAR* text, UINT codePage)
{
    if (m_statement == nullptr) {
        return false;
    }
    if (text == nullptr) {
        return sqlite3_bind_null(m_statement, index) == SQLITE_OK;
    }
    const std::string bytes = WideToCodePage(text, codePage);
    // The length leaves out the NUL, and SQLITE_TRANSIENT makes SQLite copy the bytes, which are
    // gone when this function returns.
    return sqlite3_bind_text(m_statement, index, bytes.c_str(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

bool CSqliteStatement::BindInt(int index, int value)
{
    return m_statement != nullptr && sqlite3_bind_int(m_statement, index, value) == SQLITE_OK;
}

bool CSqliteStatement::BindBlob(int index, const BYTE* bytes, int length)
{
    if (m_statement == nullptr) {
        return false;
    }
    if (bytes == nullptr || length <= 0) {
        return sqlite3_bind_null(m_statement, index) == SQLITE_OK;
    }
    return sqlite3_bind_blob(m_statement, index, bytes, length, SQLITE_TRANSIENT) == SQLITE_OK;
}

int CSqliteStatement::Step()
{
    return m_statement != nullptr ? sqlite3_step(m_statement) : SQLITE_MISUSE;
}

void CSqliteStatement::Reset()
{
    if (m_statement != nullptr) {
        sqlite3_reset(m_statement);
        // sqlite3_reset keeps the bound values, so they are cleared separately; otherwise a
        // parameter left unbound would reuse the last run's value.
        sqlite3_clear_bindings(m_statement);
    }
}

int CSqliteStatement::GetColumnInt(int column) const
{
    return m_statement != nullptr ? sqlite3_column_int(m_statement, column) : 0;
}

CString CSqliteStatement::GetColumnText(int column, UINT codePage) const
{
    if (m_statement == nullptr) {
        return CString();
    }
    // The text is fetched before its size because fetching may convert the value to UTF-8, which
    // changes the byte count.
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    const int length = sqlite3_column_bytes(m_statement, column);
    return CodePageToWide(reinterpret_cast<const char*>(text), length, codePage);
}

const BYTE* CSqliteStatement::GetColumnBlob(int column) const
{
    // The pointer belongs to SQLite and ends with the next Step, Reset or destruction, so the
    // bytes must be copied before then.
    return m_statement != nullptr ? static_cast<const BYTE*>(sqlite3_column_blob(m_statement, column))
                                  : nullptr;
}

int CSqliteStatement::GetColumnBytes(int column) const
{
    return m_statement != nullptr ? sqlite3_column_bytes(m_statement, column) : 0;
}
