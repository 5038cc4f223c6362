// ReadSettingValue: a setting's text for the screens ("TidOrivoMe", "AuthorityKeyOrivo"...), empty
// when the key is absent or there is no settings store.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

CString ReadSettingValue(LPCWSTR key);
