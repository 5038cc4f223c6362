/*
 * Compares an owner id with the member id held in the settings store.
 */
#include "screens/writing/forms/FolderOwner.h"

#include "shell/SettingsStore.h"

bool IsOwnFolder(const CString& ownerId)
{
    return ownerId == CSettingsStore::GetInstance()->GetValue(CString(kSettingMyId));
}
