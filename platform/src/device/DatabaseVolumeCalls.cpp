// The phone's database volumes. The device knows one volume, the PIM volume "pim.vol" (in any
// folder: the data folder is the phone's choice), holding the contacts databases; its contents
// are those of the device's contacts store, so mounting, sessions and opening only hand out
// handles.
#include "platform/CeDatabase.h"
#include "platform/Error.h"
#include "platform/WideString.h"

#include "core/HandleTable.h"

#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr const char16_t* kPimVolumeName = u"pim.vol";
constexpr const char16_t* kPimDatabases[] = {u"Contacts Database", u"CategoryMainDB", u"speed.db",
                                             u"CategoryAssocDB"};
constexpr DWORD kPimVolumeId = 0x50494D31; // the volume's identifier while mounted

std::mutex g_lock;
// Mounts not yet undone, shared by all callers and guarded by g_lock. The volume counts as mounted
// while this is above zero.
int g_mounts = 0;

// Holds no state: its type alone lets CeOpenDatabaseInSession tell a session handle from a handle
// of another kind.
class CSessionObject : public platform::kernel::CKernelObject
{};

class CDatabaseObject : public platform::kernel::CKernelObject
{};

bool IsPimVolume(LPCWSTR path)
{
    if (path == nullptr) {
        return false;
    }
    const std::u16string text(path);
    const std::size_t slash = text.find_last_of(u"\\/");
    const std::u16string name = slash == std::u16string::npos ? text : text.substr(slash + 1);
    return _wcsicmp(name.c_str(), kPimVolumeName) == 0;
}

// Takes g_lock itself, so a caller must not already hold it; the mutex is not recursive.
bool IsMounted(const CEGUID* guid)
{
    std::lock_guard guard(g_lock);
    return guid != nullptr && g_mounts > 0 && guid->Data1 == kPimVolumeId;
}

} // namespace

BOOL CeMountDBVolEx(PCEGUID guid, LPCWSTR path, CEVOLUMEOPTIONS*, DWORD)
{
    if (guid == nullptr || !IsPimVolume(path)) {
        SetLastError(guid == nullptr ? ERROR_INVALID_PARAMETER : ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::lock_guard guard(g_lock);
    // Mounting again succeeds and hands out the same identifier. After two mounts, the first
    // unmount leaves the volume mounted and the second takes it away.
    ++g_mounts;
    *guid = CEGUID{kPimVolumeId, 0, 0, 0};
    return TRUE;
}

BOOL CeUnmountDBVol(PCEGUID guid)
{
    std::lock_guard guard(g_lock);
    // The test for zero keeps the count from going negative, which would make a later mount look
    // like none.
    if (guid == nullptr || g_mounts == 0 || guid->Data1 != kPimVolumeId) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    --g_mounts;
    return TRUE;
}

HANDLE CeCreateSession(PCEGUID guid)
{
    if (!IsMounted(guid)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    return platform::kernel::AddHandle(std::make_shared<CSessionObject>());
}

HANDLE CeOpenDatabaseInSession(HANDLE session, PCEGUID guid, CEOID_DB* oid, LPCWSTR name, void*, DWORD,
                               CENOTIFYREQUEST*)
{
    // A session handle alone is not enough: the volume must still be mounted when the database is
    // opened, since a session does not keep it mounted.
    if (!platform::kernel::FindObjectOf<CSessionObject>(session) || !IsMounted(guid) || name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // The bound is the number of names in kPimDatabases and must follow it. The position also
    // makes the object id: "speed.db" at index 2 gets 0x1002, so reordering the names changes the
    // ids.
    for (DWORD i = 0; i < 4; ++i) {
        if (_wcsicmp(name, kPimDatabases[i]) == 0) {
            if (oid) {
                *oid = 0x1000 + i;
            }
            return platform::kernel::AddHandle(std::make_shared<CDatabaseObject>());
        }
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
}
