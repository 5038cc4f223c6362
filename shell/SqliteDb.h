// CSqliteDb: the program's base over one SQLite connection. Open sets the busy time-out and the
// pragmas, checks the schema version and creates the schema when the file has none or an older
// one; ExecFormat runs statements made only of the program's own text; Begin, Commit and
// Rollback count nested transactions.
//
// A file whose version cannot be read (another program holding a lock, a busy or damaged file)
// is never treated as old: Open fails and leaves the file as it is, so the tables of a program
// that shares the file are never dropped because of a passing lock. A failed Open closes its
// connection, so a later Open can try again.
//
// The library itself is never shut down here: other connections of the program (on other
// threads) may be open at any moment.
#pragma once

#include "platform/Types.h"

#include <sqlite3.h>

class CSqliteDb
{
public:
    // What CheckVersion found in the file.
    enum SchemaState
    {
        kSchemaCurrent = 0,
        // No version, an empty version table or an older version: the schema is (re)created.
        kSchemaOlder = 1,
        // The version could not be read; nothing may be changed.
        kSchemaUnreadable = 2,
        // A newer program changed the file; it is used as it is.
        kSchemaNewer = 3,
    };

    static constexpr int kBusyTimeoutMilliseconds = 500;
    // The longest statement ExecFormat runs, in characters.
    static constexpr int kMaxStatementLength = 4096;

    CSqliteDb() = default;
    // Closes the connection.
    virtual ~CSqliteDb();
    CSqliteDb(const CSqliteDb&) = delete;
    CSqliteDb& operator=(const CSqliteDb&) = delete;

    // Creates the schema; true on success.
    virtual bool CreateTables() = 0;
    // One of the SchemaState values.
    virtual int CheckVersion() = 0;

    // True when the database is open with a schema it can use. Fails at once while a
    // connection is open.
    bool Open(const WCHAR* path);
    // True when no connection is left open. A connection the library refuses to close (a
    // statement still open) stays.
    bool Close();
    bool IsOpen() const { return m_connection != nullptr; }

    // Formats the statement (the program's own text and numbers only, never outside values),
    // runs it and returns the SQLite result: SQLITE_ERROR without a connection, SQLITE_TOOBIG
    // for a text longer than kMaxStatementLength (never cut and run).
    int ExecFormat(const WCHAR* format, ...);

    // "BEGIN;" only at depth 0; true when it ran and succeeded. The depth counts every call.
    bool Begin();
    // Lowers the depth; at 0 runs "COMMIT;" and returns whether it succeeded; false above 0.
    bool Commit();
    // At a depth above 0 runs "ROLLBACK;" and sets the depth to 0; false at depth 0.
    bool Rollback();
    int GetTransactionDepth() const { return m_transactionDepth; }

    // sqlite3_prepare of the UTF-8 form; the caller finalizes with Finalize.
    int Prepare(const WCHAR* statement, sqlite3_stmt** out);
    // Resets and finalizes; nothing for null.
    static void Finalize(sqlite3_stmt* statement);

protected:
    sqlite3* GetConnection() const { return m_connection; }
    // The state of the version table DB_VERSION (column DBVERSION) against the version the
    // program writes.
    static int ReadSchemaState(sqlite3* connection, int currentVersion);

private:
    sqlite3* m_connection = nullptr; // owned
    int m_transactionDepth = 0;
};
