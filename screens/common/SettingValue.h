// ReadSettingValue: a setting's text for the screens (kSettingMyId, kSettingAuthorityKey...: the
// names of shell/SettingNames.h), empty when the key is absent or there is no settings store.
#pragma once

#include "shell/SettingNames.h"

#include "platform/CString.h"
#include "platform/Types.h"

CString ReadSettingValue(LPCWSTR key);
