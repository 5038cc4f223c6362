// Making a folder of the phone together with every missing folder above it.
#pragma once

#include "platform/CString.h"

// Creates each missing folder of the path, from the top down; existing ones are left alone.
void CreateFolderPath(const CString& folder);
