// CDatabase: the stand-in's state, one SQLite file in its data folder.
//
// Every statement binds its values (never pastes them into the SQL text). Failures of SQLite
// throw CDatabaseError: the server answers the request that met one with status 500, and start-up
// reports it. The connection is not locked here; the server uses it under its data lock only.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devservice {

class CDatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One value bound to a statement: an integer or a text (a text may hold any bytes).
class CSqlValue
{
public:
    CSqlValue(int value) : m_isText(false), m_number(value) {}
    CSqlValue(long value) : m_isText(false), m_number(value) {}
    CSqlValue(long long value) : m_isText(false), m_number(value) {}
    CSqlValue(const char* text) : m_isText(true), m_text(text) {}
    CSqlValue(std::string text) : m_isText(true), m_text(std::move(text)) {}
    CSqlValue(std::string_view text) : m_isText(true), m_text(text) {}

    bool IsText() const { return m_isText; }
    long long GetNumber() const { return m_number; }
    const std::string& GetText() const { return m_text; }

private:
    bool m_isText;
    long long m_number = 0;
    std::string m_text;
};

// One result row: the columns in the order of the SELECT, each as text.
class CRow
{
public:
    void Add(std::string name, std::string value)
    {
        m_columns.emplace_back(std::move(name), std::move(value));
    }

    // The value of the column; empty when the row has no such column.
    const std::string& Get(std::string_view name) const;
    long long GetNumber(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& GetColumns() const { return m_columns; }
    bool IsEmpty() const { return m_columns.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> m_columns;
};

class CDatabase
{
public:
    CDatabase() = default;
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Opens or creates the file with the host's own file layer. Throws on failure.
    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    // Runs SQL text without values (schema, transactions).
    void Execute(const std::string& sql);
    // Runs one statement with values; the number of rows it changed.
    int Run(std::string_view sql, std::initializer_list<CSqlValue> values = {});
    // Runs one statement with values; its rows.
    std::vector<CRow> Query(std::string_view sql, std::initializer_list<CSqlValue> values = {});
    // The first row, or an empty row.
    CRow QueryRow(std::string_view sql, std::initializer_list<CSqlValue> values = {});
    // The first column of the first row as a number, 0 without a row.
    long long QueryNumber(std::string_view sql, std::initializer_list<CSqlValue> values = {});
    // The first column of the first row as bytes, empty without a row.
    std::string QueryBytes(std::string_view sql, std::initializer_list<CSqlValue> values = {});
    std::int64_t GetLastInsertId() const;

private:
    sqlite3_stmt* Prepare(std::string_view sql, std::initializer_list<CSqlValue> values);
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* m_db = nullptr; // owned
};

// Runs its statements in one transaction: committed by Commit, rolled back otherwise.
class CTransaction
{
public:
    explicit CTransaction(CDatabase& db);
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    void Commit();

private:
    CDatabase& m_db;
    bool m_done = false;
};

} // namespace devservice
