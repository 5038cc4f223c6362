/*
 * Looks the settings store up on every call; no pointer is cached.
 */
#include "screens/common/SettingValue.h"

#include "shell/SettingsStore.h"

CString ReadSettingValue(LPCWSTR key)
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    return settings != nullptr ? settings->GetValue(key) : CString();
}
