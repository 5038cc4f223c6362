// CLockable: a lock that derived objects take around their own operations.
#pragma once

#include <mutex>

class CLockable
{
public:
    CLockable() = default;
    virtual ~CLockable() = default;
    CLockable(const CLockable&) = delete;
    CLockable& operator=(const CLockable&) = delete;

    virtual void Lock() { m_lock.lock(); }
    virtual void Unlock() { m_lock.unlock(); }

private:
    std::recursive_mutex m_lock;
};
