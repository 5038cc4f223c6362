// The device's Pocket Outlook application object (CLSID_Application), made by CoCreateInstance.
#pragma once

#include "platform/Com.h"

namespace platform {

HRESULT CreatePoomApplication(REFIID iid, void** object);

} // namespace platform
