/*
 * Puts the registry calls on top of the single CRegistryStore. Each call on a key's content checks
 * its arguments, turns the key handle into a path of folded names and hands that path to the
 * store, which does the locking, the lookup and the saving. Results come back as the return value,
 * not through the last error.
 */
#include "platform/Registry.h"

#include "core/RegistryStore.h"
#include "platform/Error.h"

#include <cstring>

using platform::CRegistryStore;

namespace {

// A null name and an empty one mean the same to the store: the key itself for a subkey, the
// unnamed value for a value name.
std::u16string NameOrEmpty(LPCWSTR name)
{
    return name != nullptr ? std::u16string(name) : std::u16string();
}

// Shared by open and create, which differ in the create flag and in whether a disposition is
// reported.
LONG OpenOrCreate(HKEY key, LPCWSTR subKey, bool create, PHKEY result, LPDWORD disposition)
{
    if (result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    CRegistryStore& store = CRegistryStore::Get();
    CRegistryStore::KeyPath path;
    // The path is a copy, so the store call that follows does not need the handle to stay open.
    if (!store.FindKeyPath(key, path)) {
        return ERROR_INVALID_HANDLE;
    }
    bool created = false;
    const LONG status = store.OpenKey(path, NameOrEmpty(subKey), create, *result, created);
    if (status == ERROR_SUCCESS && disposition != nullptr) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    return status;
}

} // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result)
{
    return OpenOrCreate(key, subKey, false, result, nullptr);
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM desired,
                     LPSECURITY_ATTRIBUTES securityAttributes, PHKEY result, LPDWORD disposition)
{
    return OpenOrCreate(key, subKey, true, result, disposition);
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize)
{
    // Null data is accepted with size 0, which stores an empty value; a REG_DWORD must be exactly
    // four bytes.
    if ((data == nullptr && dataSize > 0) || (type == REG_DWORD && dataSize != sizeof(DWORD))) {
        return ERROR_INVALID_PARAMETER;
    }
    CRegistryStore& store = CRegistryStore::Get();
    CRegistryStore::KeyPath path;
    if (!store.FindKeyPath(key, path)) {
        return ERROR_INVALID_HANDLE;
    }
    return store.SetValue(path, NameOrEmpty(valueName), type, data, dataSize);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize)
{
    // Without a size there is no telling how much the buffer holds.
    if (data != nullptr && dataSize == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    CRegistryStore& store = CRegistryStore::Get();
    CRegistryStore::KeyPath path;
    if (!store.FindKeyPath(key, path)) {
        return ERROR_INVALID_HANDLE;
    }
    DWORD storedType = REG_NONE;
    std::vector<BYTE> stored;
    const LONG status = store.QueryValue(path, NameOrEmpty(valueName), storedType, stored);
    if (status != ERROR_SUCCESS) {
        return status;
    }
    // Set before the size is checked, so the caller learns the type even when the answer is
    // ERROR_MORE_DATA.
    if (type != nullptr) {
        *type = storedType;
    }
    if (dataSize == nullptr) {
        return ERROR_SUCCESS;
    }
    const auto size = static_cast<DWORD>(stored.size());
    // A four-byte value with *dataSize 2 sets it to 4, leaves the buffer alone and returns
    // ERROR_MORE_DATA. With null data the same size is given with ERROR_SUCCESS, so a caller can
    // ask first and allocate after.
    if (data != nullptr && *dataSize < size) {
        *dataSize = size;
        return ERROR_MORE_DATA;
    }
    // An empty value skips the copy, as its vector may have no storage to point at.
    if (data != nullptr && size > 0) {
        std::memcpy(data, stored.data(), size);
    }
    *dataSize = size;
    return ERROR_SUCCESS;
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName)
{
    CRegistryStore& store = CRegistryStore::Get();
    CRegistryStore::KeyPath path;
    if (!store.FindKeyPath(key, path)) {
        return ERROR_INVALID_HANDLE;
    }
    return store.DeleteValue(path, NameOrEmpty(valueName));
}

// The handle goes to the store as it is, since closing needs no path.
LONG RegCloseKey(HKEY key)
{
    return CRegistryStore::Get().CloseKey(key);
}
