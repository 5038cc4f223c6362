// Databases of the phone for tests: a device root of the test's own with the program folder
// made and the database library opening phone paths below it, and a connection of the test's
// own to a database file (standing for a peer program, or to look inside).
#pragma once

#include "platform/SqliteVfs.h"
#include "support/TemporaryDeviceRoot.h"

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

class CTemporaryProgramFolder
{
public:
    static constexpr const char* kFolder = "My Storage/Program Files/Quenta";
    static constexpr const char* kPhoneFolder = "\\My Storage\\Program Files\\Quenta\\";

    CTemporaryProgramFolder()
    {
        platform::RegisterPhoneSqliteVfs();
        m_root.MakeHostFolder(kFolder);
    }

    const CTemporaryDeviceRoot& GetRoot() const { return m_root; }
    bool FileExists(const std::string& name) const
    {
        return m_root.HostFileExists(std::string(kFolder) + "/" + name);
    }
    // The phone path of a file in the program folder, in UTF-8.
    static std::string PhonePath(const std::string& name) { return kPhoneFolder + name; }

private:
    CTemporaryDeviceRoot m_root;
};

class CRawDatabase
{
public:
    explicit CRawDatabase(const std::string& phonePath)
        : CRawDatabase(phonePath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
    {}
    // Flags as sqlite3_open_v2 takes them; the name may be a "file:" URI with SQLITE_OPEN_URI.
    CRawDatabase(const std::string& name, int flags)
    {
        if (sqlite3_open_v2(name.c_str(), &m_connection, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(m_connection);
            m_connection = nullptr;
        }
    }
    ~CRawDatabase() { sqlite3_close(m_connection); }
    CRawDatabase(const CRawDatabase&) = delete;
    CRawDatabase& operator=(const CRawDatabase&) = delete;

    bool IsOpen() const { return m_connection != nullptr; }
    int Exec(const std::string& sql)
    {
        return sqlite3_exec(m_connection, sql.c_str(), nullptr, nullptr, nullptr);
    }

    // The first column of every row, as text ("NULL" for a null value); empty on an error.
    std::vector<std::string> Column(const std::string& sql)
    {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return values;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(statement);
        return values;
    }

    // The first column of the first row as a number; -1 without a row.
    long long Number(const std::string& sql)
    {
        const std::vector<std::string> values = Column(sql);
        return values.empty() ? -1 : std::stoll(values[0]);
    }

private:
    sqlite3* m_connection = nullptr; // owned
};

// A look into a database file that the program's own connection keeps locked (the URL cache):
// each query opens a connection of its own that takes no file lock, so it reads what was
// written last. For reading between the program's operations, not during one.
class CUnlockedReader
{
public:
    explicit CUnlockedReader(std::string phonePath) : m_path(std::move(phonePath)) {}

    std::vector<std::string> Column(const std::string& sql) const { return Open().Column(sql); }
    long long Number(const std::string& sql) const { return Open().Number(sql); }

private:
    CRawDatabase Open() const
    {
        return CRawDatabase("file:" + m_path + "?nolock=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }

    std::string m_path;
};
