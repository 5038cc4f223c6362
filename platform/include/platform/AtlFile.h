// CAtlFile: a file handle with the ATL interface, closed when the object ends. Its calls answer
// HRESULTs: S_OK, or the last error as HRESULT_FROM_WIN32.
#pragma once

#include "platform/File.h"
#include "platform/Types.h"

constexpr HRESULT HRESULT_FROM_WIN32(DWORD error)
{
    return error == 0 ? S_OK : static_cast<HRESULT>((error & 0xFFFFu) | 0x80070000u);
}

class CAtlFile
{
public:
    CAtlFile() = default;
    // Takes ownership of an open handle.
    explicit CAtlFile(HANDLE file) : m_h(file) {}
    CAtlFile(CAtlFile&& other) noexcept : m_h(other.Detach()) {}
    CAtlFile& operator=(CAtlFile&& other) noexcept;
    CAtlFile(const CAtlFile&) = delete;
    CAtlFile& operator=(const CAtlFile&) = delete;
    ~CAtlFile() { Close(); }

    // Opens the file (CreateFileW); an open file is closed first.
    HRESULT Create(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, DWORD creationDisposition,
                   DWORD flagsAndAttributes = FILE_ATTRIBUTE_NORMAL,
                   LPSECURITY_ATTRIBUTES securityAttributes = nullptr, HANDLE templateFile = nullptr);
    // Reads exactly size bytes; fewer (the end of the file) fail with ERROR_HANDLE_EOF.
    HRESULT Read(LPVOID buffer, DWORD size);
    // Reads up to size bytes and tells how many were read.
    HRESULT Read(LPVOID buffer, DWORD size, DWORD& bytesRead);
    HRESULT Write(LPCVOID buffer, DWORD size, DWORD* bytesWritten = nullptr);
    HRESULT Seek(LONGLONG offset, DWORD from = FILE_CURRENT);
    HRESULT GetPosition(ULONGLONG& position) const;
    HRESULT GetSize(ULONGLONG& size) const;
    // Cuts or extends the file; the position ends at the new size.
    HRESULT SetSize(ULONGLONG size);
    HRESULT Flush();
    void Close();

    void Attach(HANDLE file);
    HANDLE Detach();
    operator HANDLE() const { return m_h; }

    HANDLE m_h = nullptr; // owned: closed by Close
};
