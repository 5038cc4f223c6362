#include "shell/UrlCacheDb.h"

#include "platform/CodePage.h"
#include "platform/Time.h"
#include "platform/WideString.h"
#include "shell/CodePageText.h"
#include "shell/DateTimeText.h"
#include "shell/ProgramFolder.h"
#include "shell/SqliteStatement.h"

#include <mutex>
#include <string>

namespace {

constexpr char kPragmas[] = "PRAGMA synchronous=FULL; PRAGMA count_changes=OFF; PRAGMA temp_store=memory;";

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
    return tableName != nullptr &&
           (wcscmp(tableName, u"STRING_CACHE") == 0 || wcscmp(tableName, u"IMAGE_CACHE") == 0);
}

int CUrlCacheDb::CheckVersion()
{
    return ReadSchemaState(m_cacheConnection, kSchemaVersion);
}

bool CUrlCacheDb::Open(const WCHAR* tableName)
{
    Close();
    const CString path = GetFilePath();
    if (path.IsEmpty() || !IsCacheTable(tableName)) {
        return false;
    }
    const std::string utf8Path = WideToCodePage(path, CP_UTF8);
    if (sqlite3_open(utf8Path.c_str(), &m_cacheConnection) != SQLITE_OK) {
        sqlite3_close(m_cacheConnection);
        m_cacheConnection = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_cacheConnection, kCacheBusyTimeoutMilliseconds);
    const std::string create = WithTable("create table if not exists %s (URL text primary key, "
                                         "DATA blob default '', SIZE integer default 0, "
                                         "UPDATE_TIME text default '');",
                                         tableName);
    if (sqlite3_exec(m_cacheConnection, kPragmas, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_cacheConnection, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Close();
        return false;
    }
    return true;
}

void CUrlCacheDb::Close()
{
    if (m_cacheConnection != nullptr && sqlite3_close(m_cacheConnection) == SQLITE_OK) {
        m_cacheConnection = nullptr;
    }
}

bool CUrlCacheDb::Store(const CCacheJob& job)
{
    const CString tableName = job.GetTableName();
    if (!Open(tableName)) {
        return false;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    CString stamp;
    FormatDateTime(&now, stamp, kDateTimeStamp);
    bool stored = false;
    {
        CSqliteStatement statement(
            m_cacheConnection,
            WithTable("insert into %s (URL, DATA, SIZE, UPDATE_TIME) values (?, ?, ?, ?);", tableName)
                .c_str());
        stored = statement.BindText(1, job.GetKey(), CP_ACP) &&
                 statement.BindBlob(2, job.GetData(), job.GetLength()) &&
                 statement.BindInt(3, job.GetLength()) && statement.BindText(4, stamp, CP_ACP) &&
                 statement.Step() == SQLITE_DONE;
    }
    Close();
    return stored;
}

bool CUrlCacheDb::Delete(const CString& key, const CString& tableName)
{
    if (!Open(tableName)) {
        return false;
    }
    bool deleted = false;
    {
        CSqliteStatement statement(m_cacheConnection,
                                   WithTable("delete from %s where URL = ?;", tableName).c_str());
        deleted = statement.BindText(1, key, CP_ACP) && statement.Step() == SQLITE_DONE;
    }
    Close();
    return deleted;
}

bool CUrlCacheDb::Load(const CString& key, const CString& tableName, CCacheJob& job)
{
    if (!Open(tableName)) {
        return false;
    }
    bool found = false;
    {
        CSqliteStatement statement(m_cacheConnection,
                                   WithTable("select * from %s where URL = ?;", tableName).c_str());
        if (statement.BindText(1, key, CP_ACP) && statement.Step() == SQLITE_ROW) {
            job.SetKey(statement.GetColumnText(0, CP_ACP));
            // The stored size never reaches past the stored bytes, whatever the SIZE column says.
            const BYTE* data = statement.GetColumnBlob(1);
            const int available = statement.GetColumnBytes(1);
            const int size = statement.GetColumnInt(2);
            job.SetData(data, size < available ? size : available);
            job.SetUpdateTime(statement.GetColumnText(3, CP_ACP));
            found = true;
        }
    }
    Close();
    return found;
}
