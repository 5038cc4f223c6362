/*
 * Wraps a Win32 file handle and turns the outcome of each file call into an HRESULT. The object
 * owns the handle in m_h, where null means no file: Create and Attach close the previous one
 * first, and Detach hands it to the caller. Failures of the system calls go through one helper
 * that reads the thread's last error, so nothing may run between the failing call and that helper.
 */
#include "platform/AtlFile.h"

#include "platform/Error.h"

namespace {

HRESULT LastErrorResult()
{
    const DWORD error = GetLastError();
    // HRESULT_FROM_WIN32(0) is S_OK, so a missing error code is replaced to keep a failure from
    // looking like success.
    return HRESULT_FROM_WIN32(error != 0 ? error : ERROR_GEN_FAILURE);
}

} // namespace

CAtlFile& CAtlFile::operator=(CAtlFile&& other) noexcept
{
    if (this != &other) {
        Attach(other.Detach());
    }
    return *this;
}

HRESULT CAtlFile::Create(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, DWORD creationDisposition,
                         DWORD flagsAndAttributes, LPSECURITY_ATTRIBUTES securityAttributes,
                         HANDLE templateFile)
{
    // The old file is closed even when the new open fails, which then leaves the object empty.
    Close();
    HANDLE file = CreateFileW(fileName, desiredAccess, shareMode, securityAttributes, creationDisposition,
                              flagsAndAttributes, templateFile);
    if (file == INVALID_HANDLE_VALUE) {
        return LastErrorResult();
    }
    m_h = file;
    return S_OK;
}

HRESULT CAtlFile::Read(LPVOID buffer, DWORD size)
{
    DWORD bytesRead = 0;
    const HRESULT result = Read(buffer, size, bytesRead);
    if (FAILED(result)) {
        return result;
    }
    // This overload wants the full size: asking for 16 bytes with 10 left reads the 10 and returns
    // the end-of-file error. The overload with bytesRead reports the same short read as S_OK.
    return bytesRead == size ? S_OK : HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
}

HRESULT CAtlFile::Read(LPVOID buffer, DWORD size, DWORD& bytesRead)
{
    return ReadFile(m_h, buffer, size, &bytesRead, nullptr) ? S_OK : LastErrorResult();
}

HRESULT CAtlFile::Write(LPCVOID buffer, DWORD size, DWORD* bytesWritten)
{
    DWORD written = 0;
    const BOOL done = WriteFile(m_h, buffer, size, &written, nullptr);
    if (bytesWritten != nullptr) {
        *bytesWritten = written;
    }
    return done ? S_OK : LastErrorResult();
}

HRESULT CAtlFile::Seek(LONGLONG offset, DWORD from)
{
    LONG high = static_cast<LONG>(static_cast<ULONGLONG>(offset) >> 32);
    const DWORD low = SetFilePointer(m_h, static_cast<LONG>(offset & 0xFFFFFFFF), &high, from);
    // 0xFFFFFFFF is also a valid low half of a position, so the last error decides whether the
    // call failed.
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS) {
        return LastErrorResult();
    }
    return S_OK;
}

HRESULT CAtlFile::GetPosition(ULONGLONG& position) const
{
    LONG high = 0;
    const DWORD low = SetFilePointer(m_h, 0, &high, FILE_CURRENT);
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS) {
        return LastErrorResult();
    }
    // Going through DWORD stops a negative high half from being sign-extended.
    position = (static_cast<ULONGLONG>(static_cast<DWORD>(high)) << 32) | low;
    return S_OK;
}

HRESULT CAtlFile::GetSize(ULONGLONG& size) const
{
    DWORD high = 0;
    const DWORD low = GetFileSize(m_h, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) {
        return LastErrorResult();
    }
    size = (static_cast<ULONGLONG>(high) << 32) | low;
    return S_OK;
}

HRESULT CAtlFile::SetSize(ULONGLONG size)
{
    // SetEndOfFile cuts or extends at the file pointer, so the pointer moves first and stays at
    // the new end.
    const HRESULT result = Seek(static_cast<LONGLONG>(size), FILE_BEGIN);
    if (FAILED(result)) {
        return result;
    }
    return SetEndOfFile(m_h) ? S_OK : LastErrorResult();
}

HRESULT CAtlFile::Flush()
{
    return FlushFileBuffers(m_h) ? S_OK : LastErrorResult();
}

void CAtlFile::Close()
{
    if (m_h != nullptr) {
        CloseHandle(m_h);
        m_h = nullptr;
    }
}

void CAtlFile::Attach(HANDLE file)
{
    Close();
    m_h = file;
}

HANDLE CAtlFile::Detach()
{
    HANDLE file = m_h;
    m_h = nullptr;
    return file;
}
