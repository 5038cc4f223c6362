/*
 * Presents the Winsock calls on top of the Host* functions, and emulates blocking mode itself. A
 * handle is the host descriptor's number, and g_sockets holds what has to be remembered about it.
 * A call that may wait copies that state under g_lock and goes on without the lock, so that it
 * does not hold up other threads. It tries the host call first; when that would block and the
 * socket is in blocking mode, it waits in HostPoll and tries again, with the thread's attached
 * cancel ending the call as WSAEINTR. Errors go through SetLastError, where WSAGetLastError reads
 * them.
 */
#include "platform/Winsock.h"

#include "net/HostNet.h"
#include "net/HostRouteTable.h"
#include "platform/Error.h"
#include "platform/NetCancel.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

using platform::net::HostPollItem;
using platform::net::kWaitForever;

// htons and htonl below swap the bytes unconditionally, which is right on a little-endian host
// alone.
static_assert(std::endian::native == std::endian::little,
              "the byte order helpers assume a little-endian host");

namespace {

// Callers work on copies of this, so a mode changed through ioctlsocket is seen by the next call
// on the socket, not by one that is already waiting.
struct SocketState
{
    int fd = -1;
    // The mode asked for with FIONBIO. It decides whether a call waits here after WSAEWOULDBLOCK.
    bool blocking = true;
    // Set when a non-blocking connect is under way, cleared once select finds the socket writable.
    // Select needs it to tell a failed connect from ordinary readiness.
    bool connecting = false;
};

// Guards both g_sockets and g_startups.
std::mutex g_lock;
std::map<SOCKET, SocketState> g_sockets;
int g_startups = 0;

// Returns SOCKET_ERROR so that a caller can fail in one statement. The functions that return a
// SOCKET drop this result and return INVALID_SOCKET.
int Fail(int error)
{
    SetLastError(static_cast<DWORD>(error));
    return SOCKET_ERROR;
}

bool IsStarted()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_startups > 0;
}

// Hands out a copy, because a reference into the map would dangle if another thread closed the
// socket during a wait.
bool FindSocket(SOCKET socket, SocketState& state)
{
    std::lock_guard<std::mutex> guard(g_lock);
    auto found = g_sockets.find(socket);
    if (found == g_sockets.end()) {
        return false;
    }
    state = found->second;
    return true;
}

// Looks the socket up again, since it may have been closed after the caller took its copy; in that
// case nothing is changed.
void SetConnecting(SOCKET socket, bool connecting)
{
    std::lock_guard<std::mutex> guard(g_lock);
    auto found = g_sockets.find(socket);
    if (found != g_sockets.end()) {
        found->second.connecting = connecting;
    }
}

// A thread with no cancel attached counts as not cancelled.
bool IsCancelled()
{
    const platform::CNetCancel* cancel = platform::GetAttachedNetCancel();
    return cancel != nullptr && cancel->IsCancelled();
}

// Waits without limit (but for the thread's cancel) until the socket can be read or written.
bool WaitFor(int fd, bool forWrite, int& error)
{
    HostPollItem item;
    item.fd = fd;
    item.wantRead = !forWrite;
    item.wantWrite = forWrite;
    // A result of 0 counts as not ready, just like a failure. The callers turn a false with no
    // error code into WSAEINTR.
    return platform::net::HostPoll(&item, 1, kWaitForever, error) > 0;
}

// Gives the address and port in host byte order. A null, short or non-IPv4 address returns false
// and leaves both outputs as they were.
bool ReadAddress(const sockaddr* address, int length, std::uint32_t& host, std::uint16_t& port)
{
    if (address == nullptr || length < static_cast<int>(sizeof(sockaddr_in))) {
        return false;
    }
    sockaddr_in in{};
    // Copied rather than cast, so the caller's buffer needs no particular alignment.
    std::memcpy(&in, address, sizeof(in));
    if (in.sin_family != AF_INET) {
        return false;
    }
    host = ntohl(in.sin_addr.s_addr);
    port = ntohs(in.sin_port);
    return true;
}

// The length works both ways: on entry it is the room in the buffer, on return the size written. A
// buffer that is too small is refused whole, not filled in part.
bool WriteAddress(std::uint32_t host, std::uint16_t port, sockaddr* address, int* length)
{
    if (address == nullptr || length == nullptr || *length < static_cast<int>(sizeof(sockaddr_in))) {
        return false;
    }
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = htonl(host);
    out.sin_port = htons(port);
    std::memcpy(address, &out, sizeof(out));
    *length = sizeof(out);
    return true;
}

// Takes over the descriptor, which closesocket closes later. The new entry starts in blocking mode
// with no connect pending.
SOCKET Register(int fd)
{
    std::lock_guard<std::mutex> guard(g_lock);
    const SOCKET socket = static_cast<SOCKET>(fd);
    g_sockets[socket] = SocketState{fd, true, false};
    return socket;
}

} // namespace

// A Winsock fd_set is a counted array of handles, not a bit mask, so membership is a linear
// search. FD_SETSIZE bounds the loop as well, in case the count is larger than the array.
int __WSAFDIsSet(SOCKET socket, fd_set* set)
{
    if (set == nullptr) {
        return 0;
    }
    for (UINT i = 0; i < set->fd_count && i < FD_SETSIZE; ++i) {
        if (set->fd_array[i] == socket) {
            return 1;
        }
    }
    return 0;
}

// A socket already in the set is not added twice, and a full set drops the new one without an
// error.
void WinsockFdSetAdd(SOCKET socket, fd_set* set)
{
    if (set == nullptr || __WSAFDIsSet(socket, set) || set->fd_count >= FD_SETSIZE) {
        return;
    }
    set->fd_array[set->fd_count++] = socket;
}

void WinsockFdSetRemove(SOCKET socket, fd_set* set)
{
    if (set == nullptr) {
        return;
    }
    for (UINT i = 0; i < set->fd_count && i < FD_SETSIZE; ++i) {
        if (set->fd_array[i] == socket) {
            // The last entry fills the gap, so the order is not kept: removing 5 from {5, 7, 9}
            // leaves {9, 7}.
            set->fd_array[i] = set->fd_array[--set->fd_count];
            return;
        }
    }
}

// Errors are returned directly here and do not go through SetLastError.
int WSAStartup(WORD versionRequested, LPWSADATA data)
{
    if (data == nullptr) {
        return WSAEFAULT;
    }
    // The major version is in the low byte: 0x0001 is version 1.0, which is refused, and 0x0101 is
    // 1.1, the lowest accepted.
    const BYTE major = LOBYTE(versionRequested);
    const BYTE minor = HIBYTE(versionRequested);
    if (major < 1 || (major == 1 && minor < 1)) {
        return WSAVERNOTSUPPORTED;
    }
    std::memset(data, 0, sizeof(*data));
    data->wHighVersion = MAKEWORD(2, 2);
    // Grants the version asked for up to 2.2: a request for 1.1 gets 1.1, one for 3.0 gets 2.2.
    data->wVersion = (major > 2 || (major == 2 && minor >= 2)) ? MAKEWORD(2, 2) : versionRequested;
    std::snprintf(data->szDescription, sizeof(data->szDescription), "WinSock 2.2");
    std::snprintf(data->szSystemStatus, sizeof(data->szSystemStatus), "Running");
    data->iMaxSockets = 0xFFFF;
    std::lock_guard<std::mutex> guard(g_lock);
    ++g_startups;
    return 0;
}

// Startups are counted, so each successful WSAStartup needs its own cleanup. The count gates the
// creation of sockets; those already open are left alone.
int WSACleanup()
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_startups <= 0) {
        SetLastError(WSANOTINITIALISED);
        return SOCKET_ERROR;
    }
    --g_startups;
    return 0;
}

int WSAGetLastError()
{
    return static_cast<int>(GetLastError());
}

void WSASetLastError(int error)
{
    SetLastError(static_cast<DWORD>(error));
}

// Offers IPv4 TCP streams alone; a protocol of 0 means TCP as well.
SOCKET socket(int family, int type, int protocol)
{
    if (!IsStarted()) {
        Fail(WSANOTINITIALISED);
        return INVALID_SOCKET;
    }
    if (family != AF_INET) {
        Fail(WSAEAFNOSUPPORT);
        return INVALID_SOCKET;
    }
    if (type != SOCK_STREAM || (protocol != 0 && protocol != IPPROTO_TCP)) {
        Fail(WSAEINVAL);
        return INVALID_SOCKET;
    }
    int error = 0;
    const int fd = platform::net::HostOpenStream(error);
    if (fd < 0) {
        Fail(error);
        return INVALID_SOCKET;
    }
    return Register(fd);
}

int closesocket(SOCKET socket)
{
    int fd = -1;
    {
        // The entry goes before the descriptor is closed. After the close the host may hand out
        // the same number again, and erasing then could remove the entry of a new socket. The lock
        // is released before HostClose.
        std::lock_guard<std::mutex> guard(g_lock);
        auto found = g_sockets.find(socket);
        if (found == g_sockets.end()) {
            return Fail(WSAENOTSOCK);
        }
        fd = found->second.fd;
        g_sockets.erase(found);
    }
    platform::net::HostClose(fd);
    return 0;
}

int shutdown(SOCKET socket, int how)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    int error = 0;
    return platform::net::HostShutdown(state.fd, how, error) < 0 ? Fail(error) : 0;
}

int ioctlsocket(SOCKET socket, long command, u_long* argument)
{
    if (argument == nullptr) {
        return Fail(WSAEFAULT);
    }
    // Held for the whole call, because FIONBIO changes the entry in the map and not a copy.
    std::lock_guard<std::mutex> guard(g_lock);
    auto found = g_sockets.find(socket);
    if (found == g_sockets.end()) {
        return Fail(WSAENOTSOCK);
    }
    if (command == FIONBIO) {
        // Any nonzero argument selects non-blocking mode. Just the flag here changes; the
        // descriptor is not touched.
        found->second.blocking = *argument == 0;
        return 0;
    }
    if (command == FIONREAD) {
        int error = 0;
        const int available = platform::net::HostAvailable(found->second.fd, error);
        if (available < 0) {
            return Fail(error);
        }
        *argument = static_cast<u_long>(available);
        return 0;
    }
    return Fail(WSAEINVAL);
}

int setsockopt(SOCKET socket, int level, int name, const char* value, int length)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    if (value == nullptr || length < static_cast<int>(sizeof(int))) {
        return Fail(WSAEFAULT);
    }
    int on = 0;
    // Both supported options are flags passed as an int. The copy avoids an unaligned read through
    // the char pointer, and bytes past the first int are ignored.
    std::memcpy(&on, value, sizeof(on));
    int error = 0;
    if (level == SOL_SOCKET && name == SO_REUSEADDR) {
        return platform::net::HostSetReuseAddress(state.fd, on != 0, error) < 0 ? Fail(error) : 0;
    }
    if (level == IPPROTO_TCP && name == TCP_NODELAY) {
        return platform::net::HostSetNoDelay(state.fd, on != 0, error) < 0 ? Fail(error) : 0;
    }
    return Fail(WSAEINVAL);
}

int getsockopt(SOCKET socket, int level, int name, char* value, int* length)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    if (value == nullptr || length == nullptr || *length < static_cast<int>(sizeof(int))) {
        return Fail(WSAEFAULT);
    }
    if (level == SOL_SOCKET && name == SO_ERROR) {
        const int pending = platform::net::HostTakeError(state.fd);
        std::memcpy(value, &pending, sizeof(pending));
        *length = sizeof(pending);
        return 0;
    }
    return Fail(WSAEINVAL);
}

int bind(SOCKET socket, const sockaddr* address, int length)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    if (!ReadAddress(address, length, host, port)) {
        return Fail(WSAEFAULT);
    }
    int error = 0;
    return platform::net::HostBind(state.fd, host, port, error) < 0 ? Fail(error) : 0;
}

int listen(SOCKET socket, int backlog)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    int error = 0;
    return platform::net::HostListen(state.fd, backlog, error) < 0 ? Fail(error) : 0;
}

SOCKET accept(SOCKET socket, sockaddr* address, int* length)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        Fail(WSAENOTSOCK);
        return INVALID_SOCKET;
    }
    for (;;) {
        // Checked before each attempt, so a cancel also wins when a connection is already waiting.
        if (IsCancelled()) {
            Fail(WSAEINTR);
            return INVALID_SOCKET;
        }
        std::uint32_t host = 0;
        std::uint16_t port = 0;
        int error = 0;
        const int accepted = platform::net::HostAccept(state.fd, host, port, error);
        if (accepted >= 0) {
            if (address != nullptr) {
                WriteAddress(host, port, address, length);
            }
            return Register(accepted);
        }
        // Waiting helps only when there was nothing to accept and the socket is in blocking mode;
        // other errors go straight to the caller.
        if (error != WSAEWOULDBLOCK || !state.blocking) {
            Fail(error);
            return INVALID_SOCKET;
        }
        if (!WaitFor(state.fd, false, error)) {
            Fail(error != 0 ? error : WSAEINTR);
            return INVALID_SOCKET;
        }
    }
}

int connect(SOCKET socket, const sockaddr* address, int length)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    if (!ReadAddress(address, length, host, port)) {
        return Fail(WSAEFAULT);
    }
    if (IsCancelled()) {
        return Fail(WSAEINTR);
    }
    // May replace both the address and the port; from here on they are the ones to connect to, not
    // the ones the caller gave.
    if (!platform::net::RouteConnection(host, port)) {
        return Fail(WSAECONNREFUSED);
    }
    int error = 0;
    // Zero means connected at once, a negative result means failed, and a positive one that the
    // attempt is still under way.
    const int started = platform::net::HostConnectStart(state.fd, host, port, error);
    if (started == 0) {
        return 0;
    }
    if (started < 0) {
        return Fail(error);
    }
    if (!state.blocking) {
        // The caller learns the outcome from select: the write set on success, the except set on
        // failure.
        SetConnecting(socket, true);
        return Fail(WSAEWOULDBLOCK);
    }
    if (!WaitFor(state.fd, true, error)) {
        return Fail(error != 0 ? error : WSAEINTR);
    }
    // Becoming writable shows only that the attempt has ended; the pending error tells whether it
    // succeeded.
    error = platform::net::HostTakeError(state.fd);
    return error != 0 ? Fail(error) : 0;
}

int getpeername(SOCKET socket, sockaddr* address, int* length)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    if (!platform::net::HostPeerName(state.fd, host, port)) {
        return Fail(WSAENOTCONN);
    }
    return WriteAddress(host, port, address, length) ? 0 : Fail(WSAEFAULT);
}

int getsockname(SOCKET socket, sockaddr* address, int* length)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    if (!platform::net::HostSockName(state.fd, host, port)) {
        return Fail(WSAEINVAL);
    }
    return WriteAddress(host, port, address, length) ? 0 : Fail(WSAEFAULT);
}

// In blocking mode sends until all bytes are taken; otherwise returns after the first host send.
// With 10 bytes, of which the host takes 6 and then 4, a blocking socket returns 10 and a
// non-blocking one returns 6.
int send(SOCKET socket, const char* bytes, int length, int flags)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    if (bytes == nullptr || length < 0) {
        return Fail(WSAEFAULT);
    }
    int total = 0;
    // The second condition lets an empty send reach the host once, so its errors are reported; the
    // break below then ends the loop.
    while (total < length || length == 0) {
        if (IsCancelled()) {
            return Fail(WSAEINTR);
        }
        int error = 0;
        const int sent = platform::net::HostSend(state.fd, bytes + total, length - total, error);
        if (sent >= 0) {
            total += sent;
            if (!state.blocking || length == 0) {
                break;
            }
            continue;
        }
        if (error != WSAEWOULDBLOCK || !state.blocking) {
            // Bytes that already went out have to be reported, or the caller would send them
            // again.
            return total > 0 ? total : Fail(error);
        }
        if (!WaitFor(state.fd, true, error)) {
            return total > 0 ? total : Fail(error != 0 ? error : WSAEINTR);
        }
    }
    return total;
}

// Returns with the first bytes that arrive, even if fewer than asked for; blocking mode waits only
// while there are none. A result of 0 for a nonzero length means that the peer has closed its
// side.
int recv(SOCKET socket, char* bytes, int length, int flags)
{
    SocketState state;
    if (!FindSocket(socket, state)) {
        return Fail(WSAENOTSOCK);
    }
    if (bytes == nullptr || length < 0) {
        return Fail(WSAEFAULT);
    }
    for (;;) {
        if (IsCancelled()) {
            return Fail(WSAEINTR);
        }
        int error = 0;
        const int received = platform::net::HostRecv(state.fd, bytes, length, (flags & MSG_PEEK) != 0, error);
        if (received >= 0) {
            return received;
        }
        if (error != WSAEWOULDBLOCK || !state.blocking) {
            return Fail(error);
        }
        if (!WaitFor(state.fd, false, error)) {
            return Fail(error != 0 ? error : WSAEINTR);
        }
    }
}

// Merges the three sets into one poll entry per socket, polls once, and then rewrites the sets to
// hold just the sockets that are ready.
int select(int nfds, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout)
{
    struct Entry
    {
        SOCKET socket;
        SocketState state;
        bool inRead;
        bool inWrite;
        bool inExcept;
    };
    std::vector<Entry> entries;
    // Adds the sockets of one set to the entries. A socket in both the read and the write set gets
    // one entry with both flags. False means that a handle is unknown.
    auto collect = [&entries](fd_set* set, int which) {
        if (set == nullptr) {
            return true;
        }
        for (UINT i = 0; i < set->fd_count && i < FD_SETSIZE; ++i) {
            const SOCKET socket = set->fd_array[i];
            Entry* entry = nullptr;
            for (Entry& existing : entries) {
                if (existing.socket == socket) {
                    entry = &existing;
                }
            }
            if (entry == nullptr) {
                SocketState state;
                if (!FindSocket(socket, state)) {
                    return false;
                }
                entries.push_back(Entry{socket, state, false, false, false});
                // Taken after push_back, which may move the elements; the pointer is not kept
                // beyond this pass of the loop.
                entry = &entries.back();
            }
            (which == 0 ? entry->inRead : which == 1 ? entry->inWrite : entry->inExcept) = true;
        }
        return true;
    };
    if (!collect(readSet, 0) || !collect(writeSet, 1) || !collect(exceptSet, 2)) {
        return Fail(WSAENOTSOCK);
    }
    // As in Winsock, a call without any socket is an error, so select cannot serve as a plain
    // sleep.
    if (entries.empty()) {
        return Fail(WSAEINVAL);
    }
    if (timeout != nullptr && (timeout->tv_sec < 0 || timeout->tv_usec < 0)) {
        return Fail(WSAEINVAL);
    }

    // Runs parallel to entries: items[i] is the poll of entries[i].
    std::vector<HostPollItem> items(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        items[i].fd = entries[i].state.fd;
        items[i].wantRead = entries[i].inRead;
        // The end of a connect shows up as writability, so a connecting socket that is only in the
        // except set has to be polled for writing too.
        items[i].wantWrite = entries[i].inWrite || (entries[i].inExcept && entries[i].state.connecting);
    }
    // Microseconds are rounded up, so that a short wait does not become 0 and turn the caller's
    // loop into a busy one: 2 s and 1500 us give 2000 + 2 = 2002 ms. No timeout means waiting
    // without limit.
    const long long waitMs = timeout == nullptr ? kWaitForever
                                                : static_cast<long long>(timeout->tv_sec) * 1000 +
                                                      (static_cast<long long>(timeout->tv_usec) + 999) / 1000;
    int error = 0;
    const int polled = platform::net::HostPoll(items.data(), static_cast<int>(items.size()), waitMs, error);
    if (polled < 0) {
        return Fail(error);
    }

    // Cleared only after the poll has succeeded, so a failing call leaves the caller's sets as
    // they were. The entries hold what was asked for.
    if (readSet != nullptr) {
        FD_ZERO(readSet);
    }
    if (writeSet != nullptr) {
        FD_ZERO(writeSet);
    }
    if (exceptSet != nullptr) {
        FD_ZERO(exceptSet);
    }
    int count = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const HostPollItem& item = items[i];
        // The state from before the poll, so clearing the flag below does not alter how this
        // result is reported.
        const bool connecting = entry.state.connecting;
        const bool connectFailed = connecting && item.failed;
        if (connecting && item.writable) {
            SetConnecting(entry.socket, false);
        }
        // A connecting socket is not reported as readable, and a failed connect is not reported as
        // writable: the failure shows in the except set alone.
        if (entry.inRead && item.readable && !connecting) {
            FD_SET(entry.socket, readSet);
            ++count;
        }
        if (entry.inWrite && item.writable && !connectFailed) {
            FD_SET(entry.socket, writeSet);
            ++count;
        }
        if (entry.inExcept && connectFailed) {
            FD_SET(entry.socket, exceptSet);
            ++count;
        }
    }
    // Counts set memberships, not sockets: one that is both readable and writable adds 2. After a
    // timeout with nothing ready it is 0.
    return count;
}

// The result lives in storage of the calling thread and is overwritten by its next lookup; the
// caller must not free it.
hostent* gethostbyname(const char* name)
{
    struct Storage
    {
        hostent entry;
        std::string name;
        in_addr address;
        char* addresses[2];
        char* aliases[1];
    };
    thread_local Storage storage;
    if (name == nullptr) {
        SetLastError(WSAEFAULT);
        return nullptr;
    }
    std::uint32_t host = 0;
    // Routed names come first, so a route overrides what the host would resolve.
    if (!platform::net::ResolveRoutedName(name, host) && !platform::net::HostResolve(name, host)) {
        SetLastError(WSAHOST_NOT_FOUND);
        return nullptr;
    }
    storage.name = name;
    storage.address.s_addr = htonl(host);
    storage.addresses[0] = reinterpret_cast<char*>(&storage.address);
    storage.addresses[1] = nullptr;
    storage.aliases[0] = nullptr;
    // The pointers are set on each call, because assigning the name may have moved the string's
    // buffer.
    storage.entry.h_name = storage.name.data();
    storage.entry.h_aliases = storage.aliases;
    storage.entry.h_addrtype = AF_INET;
    storage.entry.h_length = 4;
    storage.entry.h_addr_list = storage.addresses;
    return &storage.entry;
}

unsigned long inet_addr(const char* text)
{
    std::uint32_t host = 0;
    if (text == nullptr || !platform::net::ParseDottedAddress(text, host)) {
        return INADDR_NONE;
    }
    return htonl(host);
}

char* inet_ntoa(in_addr address)
{
    // Holds the longest address, 15 characters, and the terminator. Each thread has one buffer,
    // which its next call overwrites.
    thread_local char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", address.S_un.S_un_b.s_b1, address.S_un.S_un_b.s_b2,
                  address.S_un.S_un_b.s_b3, address.S_un.S_un_b.s_b4);
    return text;
}

// Swaps the two bytes, 0x1234 to 0x3412. Swapping twice restores the value, so ntohs can use the
// same code.
u_short htons(u_short value)
{
    return static_cast<u_short>((value >> 8) | (value << 8));
}

u_short ntohs(u_short value)
{
    return htons(value);
}

u_long htonl(u_long value)
{
    return ((value & 0xFFu) << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) | (value >> 24);
}

u_long ntohl(u_long value)
{
    return htonl(value);
}
