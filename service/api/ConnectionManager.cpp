/*
 * Brings up a data connection through the phone's Connection Manager and keeps the newest handle.
 * EstablishSync maps the URL to a network, waits for the connection, then swaps the handle in
 * under the lock. ReleaseConnection, which the destructor also uses, takes it out under the same
 * lock.
 */
#include "service/api/ConnectionManager.h"

#include "platform/ConnMgr.h"
#include "service/http/ServiceHosts.h"

#include <cstring>

CConnectionManager* CConnectionManager::GetInstance()
{
    static CConnectionManager manager;
    return &manager;
}

CConnectionManager::~CConnectionManager()
{
    ReleaseConnection();
}

GUID CConnectionManager::MapUrl(const WCHAR* url, GUID* network)
{
    GUID found = {};
    DWORD index = 0;
    // A negative result means that no network was found; the GUID is then zeroed again, whatever
    // the call left in it.
    if (ConnMgrMapURL(url, &found, &index) < 0) {
        found = GUID{};
    }
    if (network != nullptr) {
        *network = found;
    }
    return found;
}

HRESULT CConnectionManager::EstablishSync(const WCHAR* url, DWORD timeoutMilliseconds)
{
    CONNMGR_CONNECTIONINFO info;
    std::memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.dwParams = CONNMGR_PARAM_GUIDDESTNET;
    info.dwFlags = CONNMGR_FLAG_PROXY_HTTP;
    info.dwPriority = CONNMGR_PRIORITY_USERINTERACTIVE;
    MapUrl(url, &info.guidDestNet);

    HANDLE connection = nullptr;
    DWORD status = 0;
    // This can block for the whole time-out, so the lock is not held here and other workers can
    // still read the status or release.
    const HRESULT result = ConnMgrEstablishConnectionSync(&info, &connection, timeoutMilliseconds, &status);

    HANDLE previous = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // The status is recorded for a failed call too, but the handle held before is replaced
        // only by a new one.
        m_status = status;
        if (result >= 0 && connection != nullptr) {
            previous = m_connection;
            m_connection = connection;
        }
    }
    if (previous != nullptr) {
        ConnMgrReleaseConnection(previous, 1);
    }
    return result;
}

bool CConnectionManager::EstablishConnection()
{
    return EstablishSync(GetPortalHomeUrl(), kEstablishTimeoutMilliseconds) >= 0;
}

void CConnectionManager::ReleaseConnection()
{
    HANDLE held = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Taking the handle and clearing the field in one locked step leaves null for a second or
        // simultaneous call, which then releases nothing.
        held = m_connection;
        m_connection = nullptr;
    }
    if (held != nullptr) {
        ConnMgrReleaseConnection(held, 1);
    }
}

DWORD CConnectionManager::GetStatus()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_status;
}

CString CConnectionManager::GetPortalHomeUrl()
{
    return CString(u"http://") + GetServiceHost() + u"/";
}
