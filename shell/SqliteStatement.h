// CSqliteStatement: one prepared statement of a connection, finalized when the object goes.
// Values reach the statement only as bound parameters, never inside its text.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <sqlite3.h>

class CSqliteStatement
{
public:
    // Prepares the UTF-8 text on the connection (a null connection prepares nothing).
    CSqliteStatement(sqlite3* connection, const char* utf8Text);
    ~CSqliteStatement();
    CSqliteStatement(const CSqliteStatement&) = delete;
    CSqliteStatement& operator=(const CSqliteStatement&) = delete;

    // The result of the preparation; SQLITE_MISUSE without a connection.
    int GetPrepareResult() const { return m_prepareResult; }
    bool IsReady() const { return m_statement != nullptr; }

    // Parameters count from 1. Text is bound as the bytes of the code page; null binds NULL.
    bool BindText(int index, const WCHAR* text, UINT codePage);
    bool BindInt(int index, int value);
    // A copy of the bytes; no bytes bind NULL.
    bool BindBlob(int index, const BYTE* bytes, int length);

    // SQLITE_ROW, SQLITE_DONE or an error; SQLITE_MISUSE when nothing was prepared.
    int Step();
    // Makes the statement ready to run again with no parameters bound; ends the read or write
    // it was in the middle of, so that it holds no lock on the file.
    void Reset();

    int GetColumnInt(int column) const;
    CString GetColumnText(int column, UINT codePage) const;
    const BYTE* GetColumnBlob(int column) const;
    // The bytes of a text or blob column.
    int GetColumnBytes(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr; // owned
    int m_prepareResult = SQLITE_MISUSE;
};
