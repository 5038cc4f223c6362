/*
 * Ties a platform critical section to the object's lifetime: set up on construction, deleted on
 * destruction.
 */
#include "service/http/Lockable.h"

CLockable::CLockable()
{
    InitializeCriticalSection(&m_section);
}

CLockable::~CLockable()
{
    DeleteCriticalSection(&m_section);
}

void CLockable::Lock()
{
    EnterCriticalSection(&m_section);
}

void CLockable::Unlock()
{
    LeaveCriticalSection(&m_section);
}
