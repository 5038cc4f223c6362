// Critical sections: locks within the process that the owning thread may enter again (every
// Enter needs its Leave).
#pragma once

#include "platform/Types.h"

struct CRITICAL_SECTION
{
    // Room for the host's lock, set up by InitializeCriticalSection.
    alignas(16) unsigned char opaque[64];
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
// TRUE when the section was entered (free, or already owned by the calling thread).
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
