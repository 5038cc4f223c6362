#include "platform/WholeFile.h"

#include "platform/AtlFile.h"
#include "platform/CString.h"
#include "platform/Error.h"
#include "platform/File.h"

#include <memory>
#include <new>

unsigned ReadWholeFile(char** out, LPCWSTR path)
{
    CAtlFile file;
    if (out == nullptr || FAILED(file.Create(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))) {
        return 0;
    }
    ULONGLONG size = 0;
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

bool WriteWholeFile(const void* data, unsigned length, LPCWSTR path)
{
    if (path == nullptr || (data == nullptr && length > 0)) {
        return false;
    }
    // A read-only file is not replaced, as CreateFileW would not open it for writing.
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const CString fresh = CString(path) + u".new";
    const CString backup = CString(path) + u".old";
    {
        CAtlFile file;
        if (FAILED(file.Create(fresh, GENERIC_WRITE, 0, CREATE_ALWAYS))) {
            return false;
        }
        DWORD written = 0;
        const bool complete =
            SUCCEEDED(file.Write(data, length, &written)) && written == length && SUCCEEDED(file.Flush());
        file.Close();
        if (!complete) {
            DeleteFileW(fresh);
            return false;
        }
    }
    // The old file steps aside under the backup name and comes back if the new one cannot take its
    // place, so that at every moment one whole version is there.
    DeleteFileW(backup);
    const bool hadOld = MoveFileW(path, backup) != FALSE;
    if (!hadOld && GetLastError() != ERROR_FILE_NOT_FOUND) {
        DeleteFileW(fresh);
        return false;
    }
    if (!MoveFileW(fresh, path)) {
        if (hadOld) {
            MoveFileW(backup, path);
        }
        DeleteFileW(fresh);
        return false;
    }
    if (hadOld) {
        DeleteFileW(backup);
    }
    return true;
}
