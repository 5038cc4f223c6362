/*
 * Answers connection manager calls from state kept in memory, without setting up a link.
 * ConnMgrEstablishConnectionSync applies the failure and delay chosen through the platform
 * functions, then gives out a numbered handle, which ConnMgrReleaseConnection takes back. g_lock
 * guards the settings, the open handles and the counts.
 */
#include "platform/ConnMgr.h"

#include "net/HostNet.h"
#include "platform/NetCancel.h"

#include <cstdint>
#include <mutex>
#include <set>

namespace {

std::mutex g_lock;
bool g_fail = false;
DWORD g_delay = 0;
std::uintptr_t g_nextHandle = 0x1000;
std::set<std::uintptr_t> g_open;
platform::ConnMgrCounts g_counts;

// The one network of the device: the internet.
constexpr GUID kInternet = {0x436EF144, 0xB4FB, 0x4863, {0xA0, 0x41, 0x8F, 0x90, 0x5A, 0x62, 0xC5, 0x72}};

bool IsCancelled()
{
    const platform::CNetCancel* cancel = platform::GetAttachedNetCancel();
    return cancel != nullptr && cancel->IsCancelled();
}

} // namespace

HRESULT ConnMgrMapURL(LPCWSTR url, GUID* network, DWORD* index)
{
    if (url == nullptr || network == nullptr) {
        return E_INVALIDARG;
    }
    // Index 0 is the only one that maps, so a caller stepping through the networks stops at 1.
    if (index != nullptr && *index > 0) {
        return E_FAIL;
    }
    *network = kInternet;
    return S_OK;
}

HRESULT ConnMgrEstablishConnectionSync(CONNMGR_CONNECTIONINFO* info, HANDLE* connection, DWORD timeout,
                                       DWORD* status)
{
    if (info == nullptr || connection == nullptr || info->cbSize != sizeof(CONNMGR_CONNECTIONINFO)) {
        return E_INVALIDARG;
    }
    DWORD delay = 0;
    bool fail = false;
    {
        // The settings are copied and the lock let go before the wait: other threads are not held
        // up, and a change made meanwhile does not touch this attempt.
        std::lock_guard<std::mutex> guard(g_lock);
        delay = g_delay;
        fail = g_fail;
    }
    // Takes g_lock itself, so it must not be called while the lock is held: std::mutex is not
    // recursive.
    auto finish = [&](DWORD result, HRESULT code) {
        if (status != nullptr) {
            *status = result;
        }
        if (code != S_OK) {
            std::lock_guard<std::mutex> guard(g_lock);
            ++g_counts.failed;
        }
        return code;
    };
    if (IsCancelled()) {
        return finish(CONNMGR_STATUS_CONNECTIONCANCELED, E_FAIL);
    }
    if (delay > 0) {
        // A delay of 5000 with a time-out of 3000 waits 3000 ms and then reports a connection
        // still waiting. A delay equal to the time-out is waited out in full and goes on.
        const long long wait = delay > timeout ? timeout : delay;
        int error = 0;
        // With no items to become ready, a negative result means a cancel or a failed wait; both
        // are reported as cancelled.
        if (platform::net::HostPoll(nullptr, 0, wait, error) < 0) {
            return finish(CONNMGR_STATUS_CONNECTIONCANCELED, E_FAIL);
        }
        if (delay > timeout) {
            return finish(CONNMGR_STATUS_WAITINGCONNECTION, E_FAIL);
        }
    }
    if (fail) {
        return finish(CONNMGR_STATUS_CONNECTIONFAILED, E_FAIL);
    }
    std::lock_guard<std::mutex> guard(g_lock);
    const std::uintptr_t handle = g_nextHandle++;
    g_open.insert(handle);
    ++g_counts.established;
    g_counts.open = static_cast<int>(g_open.size());
    *connection = reinterpret_cast<HANDLE>(handle);
    if (status != nullptr) {
        *status = CONNMGR_STATUS_CONNECTED;
    }
    return S_OK;
}

HRESULT ConnMgrReleaseConnection(HANDLE connection, LONG cache)
{
    std::lock_guard<std::mutex> guard(g_lock);
    // Nothing is erased for a handle that is unknown or already released, so a second release is
    // refused and not counted.
    if (g_open.erase(reinterpret_cast<std::uintptr_t>(connection)) == 0) {
        return E_INVALIDARG;
    }
    ++g_counts.released;
    g_counts.open = static_cast<int>(g_open.size());
    return S_OK;
}

namespace platform {

void SetConnMgrFailure(bool fail)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_fail = fail;
}

void SetConnMgrDelay(DWORD milliseconds)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_delay = milliseconds;
}

ConnMgrCounts GetConnMgrCounts()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_counts;
}

void ResetConnMgr()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_fail = false;
    g_delay = 0;
    // g_nextHandle goes on counting, so a handle from before the reset does not match a later one,
    // and releasing it gives E_INVALIDARG.
    g_open.clear();
    g_counts = ConnMgrCounts();
}

} // namespace platform
