/*
 * Keeps the registered pointer in one atomic, so that setting and reading it need no lock.
 */
#include "service/api/BusyIndication.h"

#include <atomic>

namespace {

std::atomic<IBusyIndication*> g_indication{nullptr}; // not owned

} // namespace

IBusyIndication* GetBusyIndication()
{
    return g_indication.load(std::memory_order_acquire);
}

void SetBusyIndication(IBusyIndication* indication)
{
    // Release pairs with the acquire load, so a thread that reads the pointer also sees the object
    // set up before it was registered.
    g_indication.store(indication, std::memory_order_release);
}
