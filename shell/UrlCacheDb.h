// CUrlCacheDb: the URL cache database "HmydCache" in the program folder. Two tables of the same
// shape keep raw HTTP answers by the request's path and query: STRING_CACHE for text answers,
// IMAGE_CACHE for pictures.
//
// The first operation opens the file and the connection then stays open, with each table made
// once and each statement prepared once, until Close (the cache queue closes it before it
// deletes the file, and when its worker ends). The file is deleted at every start, so it is
// kept as a scratch file of this connection alone: the journal in memory, no waiting for the
// disk, and the file lock held from the first operation until Close.
//
// Keys are kept in the phone's ANSI code page, times as 14 digits of local time. Keys and data
// reach SQL as bound parameters; a table name is put into a statement only when it is one of
// the two cache tables. Used by the cache queue under its lock, one operation at a time.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "service/api/CacheJob.h"
#include "shell/SqliteDb.h"
#include "shell/SqliteStatement.h"

#include <sqlite3.h>

#include <memory>

class CUrlCacheDb : public CSqliteDb
{
public:
    static constexpr int kCacheBusyTimeoutMilliseconds = 100;
    static constexpr int kSchemaVersion = 1;

    CUrlCacheDb() = default;
    ~CUrlCacheDb() override;

    // The file name below the program folder ("\HmydCache"), one for the whole program.
    static void SetFileName(const CString& name);
    static CString GetFileName();
    // The phone path of the cache file; empty without a file name or program folder.
    static CString GetFilePath();
    static bool IsCacheTable(const WCHAR* tableName);

    // Tables are made per operation.
    bool CreateTables() override { return true; }
    // The version table of the cache connection, when one is open.
    int CheckVersion() override;

    // Opens the file unless the connection is open on it already, and makes the table unless
    // this connection made it; true when both worked. A connection open on another file (the
    // file name changed) is closed first.
    bool Open(const WCHAR* tableName);
    // Finalizes the statements and closes the connection, so that nothing refers to the file
    // any more and it may be deleted.
    void Close();
    bool IsOpen() const { return m_cacheConnection != nullptr; }

    // Stores the job's data under its key with the current local time. A key already present
    // fails and keeps the older row.
    bool Store(const CCacheJob& job);
    // True also when no row matched.
    bool Delete(const CString& key, const CString& tableName);
    // Fills job with the row's key, data and time; true when a row was found. Without a row
    // the job is left as it was.
    bool Load(const CString& key, const CString& tableName, CCacheJob& job);

private:
    enum Operation
    {
        kInsert,
        kDeleteRow,
        kSelect,
        kOperationCount,
    };
    static constexpr int kTableCount = 2;

    // The table's place in the statement table, or -1 for a name that is no cache table.
    static int FindTable(const WCHAR* tableName);
    // The prepared statement of the operation on the open connection, reset and ready; null
    // when the table cannot be opened or the statement not prepared.
    CSqliteStatement* GetStatement(const CString& tableName, Operation operation);

    sqlite3* m_cacheConnection = nullptr; // owned, open from the first operation until Close
    CString m_openPath;                   // the file the connection is open on
    bool m_tableMade[kTableCount] = {};
    std::unique_ptr<CSqliteStatement> m_statements[kTableCount][kOperationCount];
};
