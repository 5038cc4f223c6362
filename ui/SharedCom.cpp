/*
 * Later users join the first one's initialisation by raising an atomic count; a failed
 * initialisation leaves the count as it was.
 */
#include "ui/SharedCom.h"

#include "platform/Com.h"

#include <atomic>

namespace {

std::atomic<int> g_comUsers{0};

} // namespace

HRESULT CoInitializeShared()
{
    int users = g_comUsers.load();
    while (users > 0) {
        if (g_comUsers.compare_exchange_weak(users, users + 1)) {
            return S_OK;
        }
    }
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(result)) {
        g_comUsers.fetch_add(1);
    }
    return result;
}

void CoUninitializeShared()
{
    // fetch_sub returns the count before the drop.
    if (g_comUsers.fetch_sub(1) <= 1) {
        CoUninitialize();
    }
}
