/*
 * Loads a file into one zero-terminated heap buffer, and saves one by filling a sibling file, then
 * renaming that to the target path once all bytes are written.
 */
#include "shell/WholeFile.h"

#include "platform/AtlFile.h"
#include "platform/CString.h"
#include "platform/Error.h"

#include <memory>
#include <new>

unsigned ReadWholeFile(char** out, LPCWSTR path)
{
    CAtlFile file;
    if (out == nullptr || FAILED(file.Create(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))) {
        return 0;
    }
    ULONGLONG size = 0;
    // An empty file fails too, as 0 is the failure result. The largest size let through is
    // 0xFFFFFFFE, so the cast loses nothing and length + 1 does not wrap to 0.
    if (FAILED(file.GetSize(size)) || size == 0 || size >= INVALID_FILE_SIZE) {
        return 0;
    }
    const auto length = static_cast<DWORD>(size);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[length + 1]());
    if (!buffer || FAILED(file.Read(buffer.get(), length))) {
        return 0;
    }
    *out = buffer.release();
    return length;
}

void WriteWholeFile(const void* data, unsigned length, LPCWSTR path)
{
    if (path == nullptr || (data == nullptr && length > 0)) {
        return;
    }
    const CString fresh = CString(path) + u".new";
    CAtlFile file;
    if (FAILED(file.Create(fresh, GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS))) {
        return;
    }
    DWORD written = 0;
    const bool complete = SUCCEEDED(file.Write(data, length, &written)) && written == length;
    // The handle was opened without FILE_SHARE_DELETE, so the new file can be neither deleted nor
    // moved until it is closed.
    file.Close();
    if (!complete) {
        DeleteFileW(fresh);
        return;
    }
    if (!DeleteFileW(path) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        DeleteFileW(fresh);
        return;
    }
    if (!MoveFileW(fresh, path)) {
        DeleteFileW(fresh);
    }
}
