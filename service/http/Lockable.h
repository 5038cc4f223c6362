// CLockable: a lock that derived objects take around their own operations. It is a critical
// section of the platform, so the thread that holds it may take it again (every Lock needs its
// Unlock).
#pragma once

#include "platform/CriticalSection.h"

class CLockable
{
public:
    CLockable();
    virtual ~CLockable();
    CLockable(const CLockable&) = delete;
    CLockable& operator=(const CLockable&) = delete;

    virtual void Lock();
    virtual void Unlock();

private:
    CRITICAL_SECTION m_section;
};
