// Files and folders of the phone, kept below the device root (DeviceRoot.h).
//
// Sharing follows the platform: an open that the access and share modes of the file's other
// opens forbid fails with ERROR_SHARING_VIOLATION. Within this process the rule is exact; across
// processes an open with share mode 0 excludes every other open and is excluded by any other
// (host file locks). An open without read or write access takes no part in sharing. DeleteFileW and MoveFileW
// of an open file fail the same way unless every open shares for deletion.
//
// Attributes: folders report FILE_ATTRIBUTE_DIRECTORY; READONLY, HIDDEN, SYSTEM and ARCHIVE are
// kept by the device and reported as set; a file with none of them reports
// FILE_ATTRIBUTE_NORMAL. A read-only file cannot be opened for writing or deleted
// (ERROR_ACCESS_DENIED). File times are the host's.
#pragma once

#include "platform/Handle.h"
#include "platform/Types.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u

#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u

#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

// Asynchronous file operations are not supported; a non-null OVERLAPPED fails.
struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

struct WIN32_FIND_DATAW
{
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwOID;
    WCHAR cFileName[MAX_PATH];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// Dispositions: CREATE_NEW fails with ERROR_FILE_EXISTS on an existing file; CREATE_ALWAYS and
// OPEN_ALWAYS succeed either way and leave ERROR_ALREADY_EXISTS as the last error when the file
// was there (0 otherwise); OPEN_EXISTING and TRUNCATE_EXISTING need the file (ERROR_FILE_NOT_FOUND,
// or ERROR_PATH_NOT_FOUND when its folder is missing). A file made or replaced takes the
// READONLY, HIDDEN, SYSTEM and ARCHIVE bits of the flags. A folder cannot be opened
// (ERROR_ACCESS_DENIED).
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                   LPSECURITY_ATTRIBUTES securityAttributes, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile);
// Reading at or past the end succeeds with 0 bytes.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED overlapped);
// A write that cannot complete (a full disk) fails with ERROR_DISK_FULL; *bytesWritten tells
// how much of it reached the file.
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED overlapped);
DWORD SetFilePointer(HANDLE file, LONG distanceToMove, LONG* distanceToMoveHigh, DWORD moveMethod);
DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh);
BOOL SetEndOfFile(HANDLE file);
BOOL FlushFileBuffers(HANDLE file);

BOOL DeleteFileW(LPCWSTR fileName);
// Moves or renames a file or folder. As on the platform it never replaces: an existing target
// fails with ERROR_ALREADY_EXISTS (a change of case only of the same entry is a rename).
BOOL MoveFileW(LPCWSTR existingFileName, LPCWSTR newFileName);
// Copies contents and attributes; an existing target is replaced unless failIfExists
// (ERROR_FILE_EXISTS).
BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists);
// The parent folder must exist (ERROR_PATH_NOT_FOUND); an existing entry gives
// ERROR_ALREADY_EXISTS.
BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes);
// Only an empty folder is removed (ERROR_DIR_NOT_EMPTY).
BOOL RemoveDirectoryW(LPCWSTR pathName);
DWORD GetFileAttributesW(LPCWSTR fileName);
BOOL SetFileAttributesW(LPCWSTR fileName, DWORD fileAttributes);

// Lists a folder: the pattern is a folder path followed by a name in which "*" stands for any
// run of characters and "?" for one character, matched without regard to case ("*" and "*.*"
// list everything). The "." and ".." entries are not listed, as on the phone. Entries come in
// name order, without regard to case. No match gives ERROR_FILE_NOT_FOUND, a missing folder
// ERROR_PATH_NOT_FOUND; FindNextFileW after the last entry gives ERROR_NO_MORE_FILES.
HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData);
BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findData);
BOOL FindClose(HANDLE findFile);
