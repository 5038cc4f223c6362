// Winsock 2 as the program uses it: stream sockets over IPv4, select, host names.
//
// Every socket is backed by a host socket. Blocking calls (connect, accept, send, recv,
// select) wait on the platform clock and end early, failing with WSAEINTR, when the calling
// thread's network cancel is raised (platform/NetCancel.h), so no thread ever has to be killed
// to leave a wait. Names and addresses pass through the device's host routes first
// (platform/HostRoutes.h): a routed name resolves to an address of its own, and connecting to a
// routed name or address reaches the route's address and port, while the program keeps
// writing the original host into its requests. SIGPIPE is never raised.
#pragma once

// The host C library declares its own select, fd_set, timeval, u_short and u_long through
// <cstdlib>. They are
// taken in here first and the phone's forms below are given other link names, so that both
// can be seen in one file without clashing.
#include <cstdlib>

#include "platform/Types.h"

#undef FD_SETSIZE
#undef FD_ZERO
#undef FD_SET
#undef FD_CLR
#undef FD_ISSET
#define select WinsockSelect
#define fd_set WinsockFdSet
#define timeval WinsockTimeval
#define u_short WinsockUShort
#define u_long WinsockULong

using SOCKET = UINT_PTR;
using WinsockUShort = USHORT;
using WinsockULong = ULONG;

#define INVALID_SOCKET (static_cast<SOCKET>(~static_cast<SOCKET>(0)))
#define SOCKET_ERROR (-1)

#define AF_UNSPEC 0
#define AF_INET 2
#define PF_INET AF_INET
#define SOCK_STREAM 1
#define IPPROTO_TCP 6
#define INADDR_ANY 0x00000000u
#define INADDR_LOOPBACK 0x7F000001u
#define INADDR_NONE 0xFFFFFFFFu

#define SOL_SOCKET 0xFFFF
#define SO_REUSEADDR 0x0004
#define SO_ERROR 0x1007
#define TCP_NODELAY 0x0001

#define FIONBIO (static_cast<long>(0x8004667Eu))
#define FIONREAD (static_cast<long>(0x4004667Fu))

#define SD_RECEIVE 0
#define SD_SEND 1
#define SD_BOTH 2

#define MSG_PEEK 0x2

#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128

#define WSAEINTR 10004
#define WSAEBADF 10009
#define WSAEACCES 10013
#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAEMFILE 10024
#define WSAEWOULDBLOCK 10035
#define WSAEINPROGRESS 10036
#define WSAEALREADY 10037
#define WSAENOTSOCK 10038
#define WSAEMSGSIZE 10040
#define WSAEAFNOSUPPORT 10047
#define WSAEADDRINUSE 10048
#define WSAEADDRNOTAVAIL 10049
#define WSAENETDOWN 10050
#define WSAENETUNREACH 10051
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOBUFS 10055
#define WSAEISCONN 10056
#define WSAENOTCONN 10057
#define WSAESHUTDOWN 10058
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAEHOSTUNREACH 10065
#define WSASYSNOTREADY 10091
#define WSAVERNOTSUPPORTED 10092
#define WSANOTINITIALISED 10093
#define WSAHOST_NOT_FOUND 11001
#define WSANO_DATA 11004

#define MAKEWORD(low, high)                                                                                  \
    (static_cast<WORD>((static_cast<BYTE>(low)) | (static_cast<WORD>(static_cast<BYTE>(high)) << 8)))

struct WSADATA
{
    WORD wVersion;
    WORD wHighVersion;
    char szDescription[WSADESCRIPTION_LEN + 1];
    char szSystemStatus[WSASYS_STATUS_LEN + 1];
    USHORT iMaxSockets;
    USHORT iMaxUdpDg;
    char* lpVendorInfo;
};
using LPWSADATA = WSADATA*;

struct in_addr
{
    union
    {
        struct
        {
            BYTE s_b1, s_b2, s_b3, s_b4;
        } S_un_b;
        struct
        {
            USHORT s_w1, s_w2;
        } S_un_w;
        ULONG S_addr;
    } S_un;
};
#define s_addr S_un.S_addr

struct sockaddr
{
    USHORT sa_family;
    char sa_data[14];
};

struct sockaddr_in
{
    SHORT sin_family;
    USHORT sin_port;
    in_addr sin_addr;
    char sin_zero[8];
};
using SOCKADDR = sockaddr;
using SOCKADDR_IN = sockaddr_in;

struct hostent
{
    char* h_name;
    char** h_aliases;
    SHORT h_addrtype;
    SHORT h_length;
    char** h_addr_list;
};
#define h_addr h_addr_list[0]

struct timeval
{
    LONG tv_sec;
    LONG tv_usec;
};

#define FD_SETSIZE 64
struct fd_set
{
    UINT fd_count;
    SOCKET fd_array[FD_SETSIZE];
};

int __WSAFDIsSet(SOCKET socket, fd_set* set);
void WinsockFdSetAdd(SOCKET socket, fd_set* set);
void WinsockFdSetRemove(SOCKET socket, fd_set* set);
#define FD_ZERO(set) ((set)->fd_count = 0)
#define FD_SET(socket, set) WinsockFdSetAdd((socket), (set))
#define FD_CLR(socket, set) WinsockFdSetRemove((socket), (set))
#define FD_ISSET(socket, set) __WSAFDIsSet((socket), (set))

int WSAStartup(WORD versionRequested, LPWSADATA data);
int WSACleanup();
int WSAGetLastError();
void WSASetLastError(int error);

SOCKET socket(int family, int type, int protocol);
int closesocket(SOCKET socket);
int shutdown(SOCKET socket, int how);
int ioctlsocket(SOCKET socket, long command, u_long* argument);
int setsockopt(SOCKET socket, int level, int name, const char* value, int length);
int getsockopt(SOCKET socket, int level, int name, char* value, int* length);

int bind(SOCKET socket, const sockaddr* address, int length);
int listen(SOCKET socket, int backlog);
SOCKET accept(SOCKET socket, sockaddr* address, int* length);
int connect(SOCKET socket, const sockaddr* address, int length);
int getpeername(SOCKET socket, sockaddr* address, int* length);
int getsockname(SOCKET socket, sockaddr* address, int* length);

int send(SOCKET socket, const char* bytes, int length, int flags);
int recv(SOCKET socket, char* bytes, int length, int flags);
// nfds is ignored, as on the platform. A null time-out waits without limit.
int select(int nfds, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout);

// The host entry lives in storage of the calling thread until its next call.
hostent* gethostbyname(const char* name);
unsigned long inet_addr(const char* text);
char* inet_ntoa(in_addr address);

u_short htons(u_short value);
u_short ntohs(u_short value);
u_long htonl(u_long value);
u_long ntohl(u_long value);
