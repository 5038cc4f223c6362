#include "shell/UrlCacheDb.h"

#include "platform/CodePage.h"
#include "platform/Time.h"
#include "platform/WideString.h"
#include "shell/CodePageText.h"
#include "shell/DateTimeText.h"
#include "shell/ProgramFolder.h"

#include <mutex>
#include <string>

namespace {

// The file is deleted at every start and after every exchange that changes something, so a
// write never waits for the disk and the journal stays in memory (a statement can still be
// rolled back). Only this connection uses the file, so it keeps its file lock from the first
// operation to Close: no lock calls, journal check or cache check at each statement.
constexpr char kPragmas[] = "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF; PRAGMA count_changes=OFF; "
                            "PRAGMA temp_store=memory; PRAGMA locking_mode=EXCLUSIVE;";

constexpr const WCHAR* kTableNames[] = {u"STRING_CACHE", u"IMAGE_CACHE"};

constexpr const char* kStatementTexts[] = {
    "insert into %s (URL, DATA, SIZE, UPDATE_TIME) values (?, ?, ?, ?);",
    "delete from %s where URL = ?;",
    "select * from %s where URL = ?;",
};

std::mutex g_fileNameLock;
CString g_fileName;

// The statement with the table's name in place of %s; the name is one of the cache tables.
std::string WithTable(const char* format, const CString& tableName)
{
    const std::string name = WideToCodePage(tableName, CP_UTF8);
    std::string text(format);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, name);
    }
    return text;
}

} // namespace

CUrlCacheDb::~CUrlCacheDb()
{
    Close();
}

void CUrlCacheDb::SetFileName(const CString& name)
{
    std::lock_guard<std::mutex> guard(g_fileNameLock);
    g_fileName = name;
}

CString CUrlCacheDb::GetFileName()
{
    std::lock_guard<std::mutex> guard(g_fileNameLock);
    return g_fileName;
}

CString CUrlCacheDb::GetFilePath()
{
    const CString name = GetFileName();
    WCHAR folder[MAX_PATH];
    if (name.IsEmpty() || !GetProgramFolder(folder, MAX_PATH)) {
        return CString();
    }
    return CString(folder) + name;
}

bool CUrlCacheDb::IsCacheTable(const WCHAR* tableName)
{
    return FindTable(tableName) >= 0;
}

int CUrlCacheDb::FindTable(const WCHAR* tableName)
{
    for (int i = 0; i < kTableCount && tableName != nullptr; ++i) {
        if (wcscmp(tableName, kTableNames[i]) == 0) {
            return i;
        }
    }
    return -1;
}

int CUrlCacheDb::CheckVersion()
{
    return ReadSchemaState(m_cacheConnection, kSchemaVersion);
}

bool CUrlCacheDb::Open(const WCHAR* tableName)
{
    const int table = FindTable(tableName);
    const CString path = GetFilePath();
    if (path.IsEmpty() || table < 0) {
        return false;
    }
    if (m_cacheConnection != nullptr && !(path == m_openPath)) {
        Close();
    }
    if (m_cacheConnection == nullptr) {
        const std::string utf8Path = WideToCodePage(path, CP_UTF8);
        if (sqlite3_open(utf8Path.c_str(), &m_cacheConnection) != SQLITE_OK) {
            sqlite3_close(m_cacheConnection);
            m_cacheConnection = nullptr;
            return false;
        }
        sqlite3_busy_timeout(m_cacheConnection, kCacheBusyTimeoutMilliseconds);
        if (sqlite3_exec(m_cacheConnection, kPragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Close();
            return false;
        }
        m_openPath = path;
    }
    if (!m_tableMade[table]) {
        const std::string create = WithTable("create table if not exists %s (URL text primary key, "
                                             "DATA blob default '', SIZE integer default 0, "
                                             "UPDATE_TIME text default '');",
                                             tableName);
        if (sqlite3_exec(m_cacheConnection, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            Close();
            return false;
        }
        m_tableMade[table] = true;
    }
    return true;
}

void CUrlCacheDb::Close()
{
    for (auto& statements : m_statements) {
        for (auto& statement : statements) {
            statement.reset();
        }
    }
    for (bool& made : m_tableMade) {
        made = false;
    }
    if (m_cacheConnection != nullptr) {
        // Every statement is finalized, so the connection closes at once; should the library
        // still refuse, it closes as soon as it can, and this object forgets it either way, so
        // nothing goes on writing to a file that is about to be deleted.
        if (sqlite3_close(m_cacheConnection) != SQLITE_OK) {
            sqlite3_close_v2(m_cacheConnection);
        }
        m_cacheConnection = nullptr;
    }
    m_openPath.Empty();
}

CSqliteStatement* CUrlCacheDb::GetStatement(const CString& tableName, Operation operation)
{
    if (!Open(tableName)) {
        return nullptr;
    }
    const int table = FindTable(tableName);
    std::unique_ptr<CSqliteStatement>& statement = m_statements[table][operation];
    if (!statement) {
        statement = std::make_unique<CSqliteStatement>(
            m_cacheConnection, WithTable(kStatementTexts[operation], tableName).c_str());
    }
    if (!statement->IsReady()) {
        statement.reset();
        return nullptr;
    }
    statement->Reset();
    return statement.get();
}

bool CUrlCacheDb::Store(const CCacheJob& job)
{
    CSqliteStatement* statement = GetStatement(job.GetTableName(), kInsert);
    if (statement == nullptr) {
        return false;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    CString stamp;
    FormatDateTime(&now, stamp, kDateTimeStamp);
    const bool stored = statement->BindText(1, job.GetKey(), CP_ACP) &&
                        statement->BindBlob(2, job.GetData(), job.GetLength()) &&
                        statement->BindInt(3, job.GetLength()) && statement->BindText(4, stamp, CP_ACP) &&
                        statement->Step() == SQLITE_DONE;
    statement->Reset();
    return stored;
}

bool CUrlCacheDb::Delete(const CString& key, const CString& tableName)
{
    CSqliteStatement* statement = GetStatement(tableName, kDeleteRow);
    if (statement == nullptr) {
        return false;
    }
    const bool deleted = statement->BindText(1, key, CP_ACP) && statement->Step() == SQLITE_DONE;
    statement->Reset();
    return deleted;
}

bool CUrlCacheDb::Load(const CString& key, const CString& tableName, CCacheJob& job)
{
    CSqliteStatement* statement = GetStatement(tableName, kSelect);
    if (statement == nullptr) {
        return false;
    }
    bool found = false;
    if (statement->BindText(1, key, CP_ACP) && statement->Step() == SQLITE_ROW) {
        job.SetKey(statement->GetColumnText(0, CP_ACP));
        // The stored size never reaches past the stored bytes, whatever the SIZE column says.
        const BYTE* data = statement->GetColumnBlob(1);
        const int available = statement->GetColumnBytes(1);
        const int size = statement->GetColumnInt(2);
        job.SetData(data, size < available ? size : available);
        job.SetUpdateTime(statement->GetColumnText(3, CP_ACP));
        found = true;
    }
    // Ends the read; the file lock stays with the connection until Close.
    statement->Reset();
    return found;
}
