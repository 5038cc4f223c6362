// Whether folders belong to the member logged in: the owner id equals the stored member id
// ("TidOrivoMe").
#pragma once

#include "platform/CString.h"

bool IsOwnFolder(const CString& ownerId);
