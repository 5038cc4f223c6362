/*
 * Puts a VFS in front of SQLite's default one, so that databases can be opened by their phone
 * paths. Only FullPathname changes what passes through; the other functions hand their arguments
 * on, with the host's VFS in place of the phone's, because the host's functions expect their own
 * object. MakePhoneVfs fills the table of calls once, and RegisterPhoneSqliteVfs makes it SQLite's
 * default.
 */
#include "platform/SqliteVfs.h"

#include "platform/DeviceRoot.h"

#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace platform {

namespace {

constexpr const char* kVfsName = "phone";

// The host's VFS that the phone VFS hands every call to (pAppData holds it; not owned).
sqlite3_vfs* GetHost(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// SQLite turns every database name into a full path here before it opens anything, and derives
// the names of its journal files from that path: mapping the phone path here is enough.
int FullPathname(sqlite3_vfs* vfs, const char* name, int outLength, char* out)
{
    const std::optional<std::string> hostPath = MapPhonePathUtf8(name != nullptr ? name : "");
    // A path that cannot be mapped fails here instead of reaching the host's file system unmapped.
    if (!hostPath) {
        return SQLITE_CANTOPEN;
    }
    sqlite3_vfs* host = GetHost(vfs);
    return host->xFullPathname(host, hostPath->c_str(), outLength, out);
}

// The other calls receive host paths (from FullPathname) or none.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* host = GetHost(vfs);
    // The host fills in the file object, including its table of I/O methods, so later reads and
    // writes go straight to the host and do not pass through here.
    return host->xOpen(host, name, file, flags, outFlags);
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xDelete(host, name, syncFolder);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xAccess(host, name, flags, result);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xDlOpen(host, name);
}

void DlError(sqlite3_vfs* vfs, int length, char* message)
{
    sqlite3_vfs* host = GetHost(vfs);
    host->xDlError(host, length, message);
}

void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xDlSym(host, library, symbol);
}

void DlClose(sqlite3_vfs* vfs, void* library)
{
    sqlite3_vfs* host = GetHost(vfs);
    host->xDlClose(host, library);
}

int Randomness(sqlite3_vfs* vfs, int length, char* out)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xRandomness(host, length, out);
}

int SleepMicroseconds(sqlite3_vfs* vfs, int microseconds)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xSleep(host, microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* julianDay)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xCurrentTime(host, julianDay);
}

int GetLastError(sqlite3_vfs* vfs, int length, char* message)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xGetLastError(host, length, message);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* julianMilliseconds)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xCurrentTimeInt64(host, julianMilliseconds);
}

int SetSystemCall(sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xSetSystemCall(host, name, call);
}

sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs* vfs, const char* name)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xGetSystemCall(host, name);
}

const char* NextSystemCall(sqlite3_vfs* vfs, const char* name)
{
    sqlite3_vfs* host = GetHost(vfs);
    return host->xNextSystemCall(host, name);
}

// The phone VFS over the host's: its sizes and version, and the calls the host has.
sqlite3_vfs MakePhoneVfs(sqlite3_vfs* host)
{
    sqlite3_vfs vfs{};
    // SQLite goes by the version to know which fields exist. It is capped at 3 because the fields
    // filled below go no further.
    vfs.iVersion = host->iVersion < 3 ? host->iVersion : 3;
    // SQLite allocates this many bytes for each file object, and the host's xOpen uses them as its
    // own type.
    vfs.szOsFile = host->szOsFile;
    // Sizes the buffer that SQLite passes to FullPathname, which the host fills.
    vfs.mxPathname = host->mxPathname;
    vfs.zName = kVfsName;
    vfs.pAppData = host;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    // A call that the host lacks stays null, so SQLite sees that it is absent; a forwarder would
    // call through a null pointer.
    vfs.xDlOpen = host->xDlOpen != nullptr ? DlOpen : nullptr;
    vfs.xDlError = host->xDlError != nullptr ? DlError : nullptr;
    vfs.xDlSym = host->xDlSym != nullptr ? DlSym : nullptr;
    vfs.xDlClose = host->xDlClose != nullptr ? DlClose : nullptr;
    vfs.xRandomness = Randomness;
    vfs.xSleep = SleepMicroseconds;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = host->xGetLastError != nullptr ? GetLastError : nullptr;
    // A host of an older version may have a shorter structure, so the later fields are read only
    // after this check.
    if (vfs.iVersion >= 2) {
        vfs.xCurrentTimeInt64 = host->xCurrentTimeInt64 != nullptr ? CurrentTimeInt64 : nullptr;
    }
    if (vfs.iVersion >= 3) {
        vfs.xSetSystemCall = host->xSetSystemCall != nullptr ? SetSystemCall : nullptr;
        vfs.xGetSystemCall = host->xGetSystemCall != nullptr ? GetSystemCall : nullptr;
        vfs.xNextSystemCall = host->xNextSystemCall != nullptr ? NextSystemCall : nullptr;
    }
    return vfs;
}

struct CPhoneVfsState
{
    std::mutex lock;
    bool made = false;
    sqlite3_vfs vfs{}; // registered with SQLite, which keeps a pointer to it
};

// Never destroyed: SQLite holds the VFS until the process ends.
CPhoneVfsState& GetPhoneVfsState()
{
    static auto* state = new CPhoneVfsState;
    return *state;
}

} // namespace

// May be called repeatedly: the table is made once, and registered again if another VFS has become
// the default since. Returns false when SQLite has no default VFS or refuses the registration.
bool RegisterPhoneSqliteVfs()
{
    CPhoneVfsState& state = GetPhoneVfsState();
    std::lock_guard guard(state.lock);
    // The host is looked up only the first time. Later the default may be the phone VFS itself,
    // which would then forward its calls to itself without end.
    if (!state.made) {
        sqlite3_vfs* host = sqlite3_vfs_find(nullptr);
        if (host == nullptr) {
            return false;
        }
        state.vfs = MakePhoneVfs(host);
        state.made = true;
    }
    if (sqlite3_vfs_find(nullptr) == &state.vfs) {
        return true;
    }
    // The 1 makes it the default, so connections opened without naming a VFS use it.
    return sqlite3_vfs_register(&state.vfs, 1) == SQLITE_OK;
}

} // namespace platform
