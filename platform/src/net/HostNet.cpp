/*
 * Wraps the host's IPv4 stream sockets in calls that return at once, and gathers the waiting in
 * HostPoll. The calls turn errno into Winsock numbers through ToWinsockError and swap addresses
 * and ports between host and network byte order. HostPoll sleeps in a single poll() on the
 * caller's sockets, the thread's cancel descriptor and a clock descriptor, and after each wake
 * looks at the cancel, the sockets and the deadline, in that order. The clock descriptor belongs
 * to the thread and is reused from one wait to the next.
 */
#include "net/HostNet.h"

#include "platform/Clock.h"
#include "platform/NetCancel.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform::net {

namespace {

int ToWinsockError(int code)
{
    switch (code) {
    case 0:
        return 0;
    case EINTR:
        return 10004;
    case EBADF:
    case ENOTSOCK:
        return 10038;
    case EACCES:
    case EPERM:
        return 10013;
    case EFAULT:
        return 10014;
    case EINVAL:
        return 10022;
    case EMFILE:
    case ENFILE:
        return 10024;
    // Winsock has one number for a call that would block and for a connect just started on a
    // non-blocking socket, so both codes share it.
    case EAGAIN:
    case EINPROGRESS:
        return 10035;
    case EALREADY:
        return 10037;
    case EMSGSIZE:
        return 10040;
    case EAFNOSUPPORT:
        return 10047;
    case EADDRINUSE:
        return 10048;
    case EADDRNOTAVAIL:
        return 10049;
    case ENETDOWN:
        return 10050;
    case ENETUNREACH:
        return 10051;
    case ECONNABORTED:
        return 10053;
    case ECONNRESET:
        return 10054;
    case ENOBUFS:
    case ENOMEM:
        return 10055;
    case EISCONN:
        return 10056;
    case ENOTCONN:
        return 10057;
    case EPIPE:
    case ESHUTDOWN:
        return 10058;
    case ETIMEDOUT:
        return 10060;
    case ECONNREFUSED:
        return 10061;
    case EHOSTUNREACH:
        return 10065;
    // An unlisted code becomes invalid argument and not 0, so that a failure cannot pass for
    // success.
    default:
        return 10022;
    }
}

sockaddr_in MakeAddress(std::uint32_t address, std::uint16_t port)
{
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = htonl(address);
    out.sin_port = htons(port);
    return out;
}

// A descriptor of the calling thread that becomes readable when the platform clock moves, so
// that a timed poll looks at the clock again: a manual clock advanced past its deadline ends it.
class CClockWake
{
public:
    // Non-blocking, so that Drain on a counter of zero returns instead of hanging the thread. If
    // no descriptor can be had, m_fd is -1 and waits fall back to kClockCheckMs.
    CClockWake() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~CClockWake()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CClockWake(const CClockWake&) = delete;
    CClockWake& operator=(const CClockWake&) = delete;

    int GetDescriptor() const { return m_fd; }
    void Raise() const
    {
        // Each write adds 1 to the eventfd's counter, which keeps the descriptor readable until it
        // is drained. Only an interrupted write is tried again.
        const std::uint64_t one = 1;
        while (::write(m_fd, &one, sizeof(one)) < 0 && errno == EINTR) {
        }
    }
    void Drain() const
    {
        // One read returns the whole count and sets it to zero, so three raises need a single
        // drain.
        std::uint64_t count = 0;
        while (::read(m_fd, &count, sizeof(count)) < 0 && errno == EINTR) {
        }
    }

private:
    int m_fd = -1; // owned
};

// One descriptor per thread, opened at its first timed wait and closed when the thread ends, saves
// opening one for every poll.
CClockWake& GetClockWake()
{
    thread_local CClockWake wake;
    return wake;
}

// Without a wake descriptor, a wait on the manual clock looks at it this often.
constexpr int kClockCheckMs = 10;

// The poll's wait in milliseconds until the deadline: none while the manual clock stands still
// (its listener wakes the poll), the time left on the real clock, 0 once it has passed.
int GetPollWait(ClockDeadline deadline, bool clockWakes)
{
    // A negative wait makes poll() sleep until a descriptor wakes it.
    if (deadline == kNoDeadline) {
        return -1;
    }
    const ULONGLONG now = GetClockMilliseconds();
    if (now >= deadline) {
        return 0;
    }
    if (IsManualClock()) {
        // The time left on a manual clock says nothing about real time, so the wait relies on the
        // listener or on short checks.
        return clockWakes ? -1 : kClockCheckMs;
    }
    const ULONGLONG left = deadline - now;
    // poll() takes an int. A longer wait is cut to INT_MAX, and the loop in HostPoll then waits
    // again for the rest.
    return left > static_cast<ULONGLONG>(INT_MAX) ? INT_MAX : static_cast<int>(left);
}

} // namespace

int HostOpenStream(int& error)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    error = fd < 0 ? ToWinsockError(errno) : 0;
    return fd;
}

void HostClose(int fd)
{
    if (fd >= 0) {
        ::close(fd);
    }
}

int HostShutdown(int fd, int how, int& error)
{
    // 0 stops receiving, 1 stops sending, and any other value stops both.
    const int mode = how == 0 ? SHUT_RD : how == 1 ? SHUT_WR : SHUT_RDWR;
    const int result = ::shutdown(fd, mode);
    error = result < 0 ? ToWinsockError(errno) : 0;
    return result;
}

// A result of 1 leaves the outcome open: the socket becomes writable in HostPoll once the attempt
// ends, and HostTakeError then tells whether it succeeded.
int HostConnectStart(int fd, std::uint32_t address, std::uint16_t port, int& error)
{
    const sockaddr_in target = MakeAddress(address, port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0) {
        error = 0;
        return 0;
    }
    if (errno == EINPROGRESS) {
        error = 10035;
        return 1;
    }
    error = ToWinsockError(errno);
    return -1;
}

int HostTakeError(int fd)
{
    int code = 0;
    socklen_t length = sizeof(code);
    // Reading SO_ERROR also clears it, so a second call gives 0 unless a new error has come up.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length) < 0) {
        return ToWinsockError(errno);
    }
    return ToWinsockError(code);
}

int HostBind(int fd, std::uint32_t address, std::uint16_t port, int& error)
{
    const sockaddr_in local = MakeAddress(address, port);
    const int result = ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local));
    error = result < 0 ? ToWinsockError(errno) : 0;
    return result;
}

int HostListen(int fd, int backlog, int& error)
{
    const int result = ::listen(fd, backlog);
    error = result < 0 ? ToWinsockError(errno) : 0;
    return result;
}

// accept4 sets the flags on the new socket because Linux does not pass on the listener's
// non-blocking mode. The address and port are written only on success.
int HostAccept(int fd, std::uint32_t& address, std::uint16_t& port, int& error)
{
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    const int accepted =
        ::accept4(fd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted < 0) {
        error = ToWinsockError(errno);
        return -1;
    }
    error = 0;
    address = ntohl(peer.sin_addr.s_addr);
    port = ntohs(peer.sin_port);
    return accepted;
}

int HostSend(int fd, const char* bytes, int length, int& error)
{
    // MSG_NOSIGNAL makes a send to a closed connection fail with EPIPE instead of raising SIGPIPE,
    // which would end the process by default. The result may be less than the length asked for.
    const ssize_t sent = ::send(fd, bytes, static_cast<std::size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT);
    error = sent < 0 ? ToWinsockError(errno) : 0;
    return static_cast<int>(sent);
}

int HostRecv(int fd, char* bytes, int length, bool peek, int& error)
{
    // Peeked bytes stay queued for the next receive. A result of 0 for a non-zero length means
    // that the peer has finished sending.
    const ssize_t received =
        ::recv(fd, bytes, static_cast<std::size_t>(length), MSG_DONTWAIT | (peek ? MSG_PEEK : 0));
    error = received < 0 ? ToWinsockError(errno) : 0;
    return static_cast<int>(received);
}

int HostAvailable(int fd, int& error)
{
    // Counts the bytes that can be read now without taking them.
    int count = 0;
    if (::ioctl(fd, FIONREAD, &count) < 0) {
        error = ToWinsockError(errno);
        return -1;
    }
    error = 0;
    return count;
}

bool HostPeerName(int fd, std::uint32_t& address, std::uint16_t& port)
{
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) < 0) {
        return false;
    }
    address = ntohl(peer.sin_addr.s_addr);
    port = ntohs(peer.sin_port);
    return true;
}

bool HostSockName(int fd, std::uint32_t& address, std::uint16_t& port)
{
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) < 0) {
        return false;
    }
    address = ntohl(local.sin_addr.s_addr);
    port = ntohs(local.sin_port);
    return true;
}

int HostSetReuseAddress(int fd, bool on, int& error)
{
    const int value = on ? 1 : 0;
    const int result = ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &value, sizeof(value));
    error = result < 0 ? ToWinsockError(errno) : 0;
    return result;
}

int HostSetNoDelay(int fd, bool on, int& error)
{
    const int value = on ? 1 : 0;
    const int result = ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value));
    error = result < 0 ? ToWinsockError(errno) : 0;
    return result;
}

bool HostResolve(const char* name, std::uint32_t& address)
{
    addrinfo hints{};
    // Restricting the family to IPv4 is what allows the cast to sockaddr_in below. On failure the
    // address is left as it was.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr) {
        return false;
    }
    address = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(found);
    return true;
}

int HostPoll(HostPollItem* items, int count, long long timeoutMs, int& error)
{
    CNetCancel* cancel = GetAttachedNetCancel();
    // A time-out of 0 gives a deadline that has already come, so the sockets are looked at once
    // without sleeping.
    const ClockDeadline deadline =
        timeoutMs < 0 ? kNoDeadline : GetClockMilliseconds() + static_cast<ULONGLONG>(timeoutMs);
    // Only a wait with a deadline listens to the clock; the listener is in place before the
    // first look at the clock, so no move of it is missed.
    const CClockWake* wake = nullptr;
    std::optional<CClockListener> listener;
    if (timeoutMs > 0) {
        wake = &GetClockWake();
        // Wakes left over from an earlier wait are cleared before the listener is set; drained
        // afterwards, a fresh one could be lost.
        wake->Drain();
        listener.emplace([wake] { wake->Raise(); }, deadline);
    }
    const std::size_t cancelSlot = static_cast<std::size_t>(count);
    // Two slots follow the items: one for the cancel, one for the clock. poll() skips a slot whose
    // descriptor is -1.
    std::vector<pollfd> fds(cancelSlot + 2);
    for (;;) {
        if (cancel != nullptr && cancel->IsCancelled()) {
            error = 10004;
            return -1;
        }
        for (int i = 0; i < count; ++i) {
            fds[static_cast<std::size_t>(i)] = pollfd{
                items[i].fd,
                static_cast<short>((items[i].wantRead ? POLLIN : 0) | (items[i].wantWrite ? POLLOUT : 0)), 0};
        }
        fds[cancelSlot] = pollfd{cancel != nullptr ? cancel->GetWakeDescriptor() : -1, POLLIN, 0};
        fds[cancelSlot + 1] = pollfd{wake != nullptr ? wake->GetDescriptor() : -1, POLLIN, 0};
        const int result = ::poll(fds.data(), static_cast<nfds_t>(fds.size()),
                                  GetPollWait(deadline, wake != nullptr && wake->GetDescriptor() >= 0));
        if (result < 0) {
            if (errno == EINTR) {
                // The next round works out the wait from the deadline again, so signals do not
                // lengthen it.
                continue;
            }
            error = ToWinsockError(errno);
            return -1;
        }
        // Checked before the items, so a cancel wins over sockets that became ready in the same
        // wake.
        if (cancel != nullptr && cancel->IsCancelled()) {
            error = 10004;
            return -1;
        }
        if (wake != nullptr && (fds[cancelSlot + 1].revents & POLLIN) != 0) {
            // Drained before the clock is read below: a move after that read raises the descriptor
            // again and ends the next poll.
            wake->Drain();
        }
        int ready = 0;
        for (int i = 0; i < count; ++i) {
            const short events = fds[static_cast<std::size_t>(i)].revents;
            HostPollItem& item = items[i];
            // A hang-up or error counts as readable and writable, so that a waiting caller goes on
            // to the call that reports it.
            item.readable = (events & (POLLIN | POLLHUP | POLLERR)) != 0;
            item.writable = (events & (POLLOUT | POLLERR | POLLHUP)) != 0;
            item.failed = (events & (POLLERR | POLLNVAL)) != 0;
            item.hungUp = (events & POLLHUP) != 0;
            // poll() reports failures even when nothing was asked for, so a failed item is ready
            // whatever it wants. One that merely hung up needs a matching want.
            if ((item.wantRead && item.readable) || (item.wantWrite && item.writable) || item.failed) {
                ++ready;
            }
        }
        if (ready > 0) {
            error = 0;
            return ready;
        }
        // A wake with nothing ready, such as a clock move short of the deadline, goes round again.
        if (deadline != kNoDeadline && GetClockMilliseconds() >= deadline) {
            error = 0;
            return 0;
        }
    }
}

} // namespace platform::net
