/*
 * Creates numbered picture files, holding at most one open handle per object while the counter is
 * shared by the whole program. Create first closes the handle of an earlier call, and path and
 * handle are replaced only once the new file exists.
 */
#include "shell/TempImageFile.h"

#include "ui/FolderMaking.h"

#include "platform/File.h"
#include "platform/Handle.h"

#include <atomic>

namespace {

std::atomic<unsigned> g_counter{0};

} // namespace

CTempImageFile::~CTempImageFile()
{
    CloseFile();
}

void CTempImageFile::CloseFile()
{
    if (m_file != nullptr) {
        CloseHandle(m_file);
        m_file = nullptr;
    }
}

bool CTempImageFile::Create(LPCWSTR extension)
{
    CloseFile();
    m_folder = kFolder;
    CreateFolderPath(m_folder);
    const DWORD attributes = GetFileAttributesW(m_folder.GetString());
    // The hidden flag is added to the attributes the folder already has, which are left alone when
    // they cannot be read.
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        SetFileAttributesW(m_folder.GetString(), attributes | FILE_ATTRIBUTE_HIDDEN);
    }
    // Callers name the extension with or without its dot; the name has one dot before it.
    if (extension != nullptr && extension[0] == u'.') {
        ++extension;
    }
    const unsigned number = g_counter.load();
    CString path;
    // With the counter at 3, ".png" gives ovTemp3.png, while null, "" or "." gives ovTemp3.jpg.
    path.Format(u"%s\\ovTemp%u.%s", m_folder.GetString(), number,
                extension != nullptr && extension[0] != 0 ? extension : u"jpg");
    // CREATE_NEW fails on an existing file, so a leftover of that name goes first.
    DeleteFileW(path.GetString());
    HANDLE file = CreateFileW(path.GetString(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    m_file = file;
    m_path = path;
    g_counter.fetch_add(1);
    return true;
}
