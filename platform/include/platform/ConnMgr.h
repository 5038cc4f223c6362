// The Connection Manager: brings up the phone's data connection before network use.
//
// On this device the data connection is always there: an establish call succeeds at once.
// Tests can make it fail or take time (namespace platform below). A wait inside
// ConnMgrEstablishConnectionSync follows the platform clock, ends at its time-out, and ends at
// once when the calling thread's network cancel is raised (platform/NetCancel.h).
#pragma once

#include "platform/Guid.h"
#include "platform/Types.h"

#define CONNMGR_PARAM_GUIDDESTNET 0x00000001
#define CONNMGR_PARAM_MAXCOST 0x00000002
#define CONNMGR_PARAM_MINRCVBW 0x00000004
#define CONNMGR_PARAM_MAXCONNLATENCY 0x00000008

#define CONNMGR_FLAG_PROXY_HTTP 0x00000001
#define CONNMGR_FLAG_PROXY_WAP 0x00000002
#define CONNMGR_FLAG_PROXY_SOCKS4 0x00000004
#define CONNMGR_FLAG_PROXY_SOCKS5 0x00000008

#define CONNMGR_PRIORITY_VOICE 0x20000
#define CONNMGR_PRIORITY_USERINTERACTIVE 0x08000
#define CONNMGR_PRIORITY_USERBACKGROUND 0x02000
#define CONNMGR_PRIORITY_USERIDLE 0x00800
#define CONNMGR_PRIORITY_HIPRIBKGND 0x00200
#define CONNMGR_PRIORITY_IDLEBKGND 0x00080

#define CONNMGR_STATUS_UNKNOWN 0x00
#define CONNMGR_STATUS_CONNECTED 0x10
#define CONNMGR_STATUS_DISCONNECTED 0x20
#define CONNMGR_STATUS_CONNECTIONFAILED 0x21
#define CONNMGR_STATUS_CONNECTIONCANCELED 0x22
#define CONNMGR_STATUS_WAITINGCONNECTION 0x40

struct CONNMGR_CONNECTIONINFO
{
    DWORD cbSize;
    DWORD dwParams;
    DWORD dwFlags;
    DWORD dwPriority;
    BOOL bExclusive;
    BOOL bDisabled;
    GUID guidDestNet;
    HWND hWnd;
    UINT uMsg;
    LPARAM lParam;
    ULONG ulMaxCost;
    ULONG ulMinRcvBw;
    ULONG ulMaxConnLatency;
};

// The network that reaches the URL; index selects among several (0 first).
HRESULT ConnMgrMapURL(LPCWSTR url, GUID* network, DWORD* index);
HRESULT ConnMgrEstablishConnectionSync(CONNMGR_CONNECTIONINFO* info, HANDLE* connection, DWORD timeout,
                                       DWORD* status);
// cache: non-zero lets the connection stay up for the next user.
HRESULT ConnMgrReleaseConnection(HANDLE connection, LONG cache);

namespace platform {

// Test hooks of the device's connection.
void SetConnMgrFailure(bool fail);
// Every establish call takes this long before it succeeds (0: at once).
void SetConnMgrDelay(DWORD milliseconds);

struct ConnMgrCounts
{
    int established = 0;
    int failed = 0;
    int released = 0;
    int open = 0;
};
ConnMgrCounts GetConnMgrCounts();
// Back to a connection that succeeds at once, with the counts at 0.
void ResetConnMgr();

} // namespace platform
