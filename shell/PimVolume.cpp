/*
 * Mounts the phone's PIM volume, opens a session on it and then the contacts database in that
 * session. Each stage that succeeded is remembered in the members, so a later Open goes on from
 * the stage that failed. Close undoes the stages in reverse order.
 */
#include "shell/PimVolume.h"

#include "platform/CString.h"
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/Registry.h"

const WCHAR* const CPimVolume::kDatabaseNames[kDatabaseCount] = {u"Contacts Database", u"CategoryMainDB",
                                                                 u"speed.db", u"CategoryAssocDB"};

namespace {

constexpr DWORD kVolumeOpenFlags = 0x80000003;
constexpr DWORD kBufferPool = 0x40000;

// The phone's data folder, with a trailing backslash; "\" when the registry does not name one.
CString GetDataFolder()
{
    CString folder;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"System\\Platform", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        WCHAR value[MAX_PATH] = {};
        // One character is held back from the size, so the zeroed buffer stays terminated whatever
        // the registry returns.
        DWORD size = sizeof(value) - sizeof(WCHAR);
        DWORD type = 0;
        if (RegQueryValueExW(key, u"DataPath", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ) {
            folder = value;
        }
        RegCloseKey(key);
    }
    if (folder.IsEmpty()) {
        folder = u"\\";
    }
    // The folder is not empty here, so the index is valid. The fallback "\" passes unchanged and
    // gives "\pim.vol".
    if (folder[folder.GetLength() - 1] != u'\\') {
        folder += u"\\";
    }
    return folder;
}

} // namespace

bool CPimVolume::Open(HWND window)
{
    if (IsDatabaseOpen(0)) {
        return true;
    }
    m_window = window;
    for (int i = 0; i < kDatabaseCount; ++i) {
        m_databases[i].notify =
            CENOTIFYREQUEST{sizeof(CENOTIFYREQUEST), window, 1, nullptr, static_cast<DWORD>(i)};
    }
    if (!Mount()) {
        return false;
    }
    CDatabaseSlot& contacts = m_databases[0];
    HANDLE database =
        CeOpenDatabaseInSession(m_session, &m_volume, &contacts.oid, kDatabaseNames[0], nullptr, 1, nullptr);
    // The slot's handle stays null on failure, because IsDatabaseOpen takes any other value as
    // open.
    if (database == INVALID_HANDLE_VALUE) {
        return false;
    }
    contacts.handle = database;
    ++contacts.uses;
    m_lastDatabase = database;
    return true;
}

bool CPimVolume::Mount()
{
    if (!m_mounted) {
        CEVOLUMEOPTIONS options{};
        options.wVersion = CEVOLUMEOPTIONS_VERSION;
        options.cbBufferPool = kBufferPool;
        options.dwFlags = CEDB_BUFFERPOOL;
        const CString path = GetDataFolder() + u"pim.vol";
        m_mounted = CeMountDBVolEx(&m_volume, path.GetString(), &options, kVolumeOpenFlags) != FALSE;
    }
    // A volume whose session failed stays mounted, and the next call tries the session alone.
    if (m_mounted && m_session == nullptr) {
        HANDLE session = CeCreateSession(&m_volume);
        m_session = session == INVALID_HANDLE_VALUE ? nullptr : session;
    }
    return m_mounted && m_session != nullptr;
}

bool CPimVolume::Close()
{
    // The databases were opened in the session and the session on the volume, so they are closed
    // before it and the unmount comes last.
    for (CDatabaseSlot& slot : m_databases) {
        if (slot.handle != nullptr) {
            CloseHandle(slot.handle);
        }
        slot.handle = nullptr;
        slot.uses = 0;
    }
    m_lastDatabase = nullptr;
    if (m_session != nullptr) {
        CloseHandle(m_session);
        m_session = nullptr;
    }
    if (m_mounted) {
        // A failed unmount leaves the flag set: Close returns false and Mount will not mount the
        // volume a second time.
        m_mounted = CeUnmountDBVol(&m_volume) == FALSE;
    }
    return !m_mounted;
}
