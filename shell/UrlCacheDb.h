// CUrlCacheDb: the URL cache database "HmydCache" in the program folder. Two tables of the same
// shape keep raw HTTP answers by the request's path and query: STRING_CACHE for text answers,
// IMAGE_CACHE for pictures. Each operation opens the file for its table, creating the table
// when missing, and closes it before returning, so no connection stays open between jobs.
//
// Keys are kept in the phone's ANSI code page, times as 14 digits of local time. Keys and data
// reach SQL as bound parameters; a table name is put into a statement only when it is one of
// the two cache tables. Used by the cache queue under its lock, one operation at a time.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "service/api/CacheJob.h"
#include "shell/SqliteDb.h"

#include <sqlite3.h>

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

    // Opens the file and makes the table; true when both worked. A connection left open is
    // closed first.
    bool Open(const WCHAR* tableName);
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
    sqlite3* m_cacheConnection = nullptr; // owned, open only during one operation
};
