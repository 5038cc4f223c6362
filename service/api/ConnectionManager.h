// CConnectionManager: the program's one user of the phone's Connection Manager. A request worker
// brings the data connection up before its exchange (Connect) and, at its end, asks once more
// and releases what it holds.
//
// The object holds the handle of the latest successful establish call. The workers of every
// request manager share it, so the handle and the status are kept under a lock, and a handle
// still held when a new one arrives is released first: every handle is released exactly once.
#pragma once

#include "platform/CString.h"
#include "platform/Guid.h"
#include "platform/Types.h"

#include <mutex>

class CConnectionManager
{
public:
    static constexpr DWORD kEstablishTimeoutMilliseconds = 25000;

    // The program's object, made on first use and kept until the process ends.
    static CConnectionManager* GetInstance();

    CConnectionManager() = default;
    // Releases the held connection.
    virtual ~CConnectionManager();
    CConnectionManager(const CConnectionManager&) = delete;
    CConnectionManager& operator=(const CConnectionManager&) = delete;

    // The network that reaches the URL; the all-zero GUID when none does.
    GUID MapUrl(const WCHAR* url, GUID* network);
    // Brings up a connection to the URL's network within the time-out.
    HRESULT EstablishSync(const WCHAR* url, DWORD timeoutMilliseconds);
    // EstablishSync for the portal home URL with 25 seconds; true when it did not fail.
    bool EstablishConnection();
    bool Connect() { return EstablishConnection(); }
    // Releases the held connection, letting the phone keep it up for the next user.
    void ReleaseConnection();

    DWORD GetStatus();
    // The URL that chooses the network: the service host's home page.
    static CString GetPortalHomeUrl();

private:
    std::mutex m_lock;
    DWORD m_status = 0;
    HANDLE m_connection = nullptr; // owned: released, not closed
};
