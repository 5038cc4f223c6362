// Stand-ins for the application object's and the busy indicator's sources, which are written
// alongside this toolkit and not merged yet: only what the toolkit's tests reach (the
// application's instance with its main window, client rectangle and screen manager, and the
// busy count). Remove this file when shell/Application.cpp and shell/BusyIndicator.cpp arrive.
#include "shell/Application.h"
#include "shell/BusyIndicator.h"

#include "platform/Interlocked.h"

CApplication* CApplication::GetInstance()
{
    static CApplication application;
    return &application;
}

namespace {

CBusyIndicator* g_busyIndicator = nullptr; // owned

} // namespace

CBusyIndicator* CBusyIndicator::GetInstance()
{
    if (g_busyIndicator == nullptr) {
        g_busyIndicator = new CBusyIndicator();
    }
    return g_busyIndicator;
}

CBusyIndicator* CBusyIndicator::FindInstance()
{
    return g_busyIndicator;
}

void CBusyIndicator::DeleteInstance()
{
    delete g_busyIndicator;
    g_busyIndicator = nullptr;
}

CBusyIndicator::CBusyIndicator()
{
    InitializeCriticalSection(&m_lock);
}

CBusyIndicator::~CBusyIndicator()
{
    DeleteCriticalSection(&m_lock);
}

void CBusyIndicator::Start()
{
    InterlockedIncrement(&m_count);
}

void CBusyIndicator::Stop()
{
    for (LONG count = m_count; count > 0; count = m_count) {
        if (InterlockedCompareExchange(&m_count, count - 1, count) == count) {
            return;
        }
    }
}

LONG CBusyIndicator::GetCount() const
{
    return m_count;
}
