/*
 * Builds a std::recursive_mutex inside the caller's CRITICAL_SECTION storage and forwards the
 * calls to it, so the owning thread may enter again and must leave as often as it entered.
 * Initialization comes before any other call, and deletion ends the mutex's life.
 */
#include "platform/CriticalSection.h"

#include <mutex>
#include <new>

namespace {

// The mutex lives in the opaque bytes, so it must fit them in size and alignment.
static_assert(sizeof(std::recursive_mutex) <= sizeof(CRITICAL_SECTION::opaque));
static_assert(alignof(std::recursive_mutex) <= alignof(CRITICAL_SECTION));

std::recursive_mutex& GetMutex(LPCRITICAL_SECTION section)
{
    return *std::launder(reinterpret_cast<std::recursive_mutex*>(section->opaque));
}

} // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION section)
{
    new (section->opaque) std::recursive_mutex();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section)
{
    GetMutex(section).~recursive_mutex();
}

void EnterCriticalSection(LPCRITICAL_SECTION section)
{
    GetMutex(section).lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section)
{
    return GetMutex(section).try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section)
{
    GetMutex(section).unlock();
}
