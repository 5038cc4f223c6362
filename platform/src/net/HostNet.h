// The host's sockets under the platform's Winsock, with neutral types so that the Winsock
// implementation never sees the host's socket headers. Addresses and ports are in host byte
// order; errors come back as Winsock error numbers. Host sockets are always non-blocking:
// blocking behaviour is built from HostPoll, which follows the platform clock and the calling
// thread's network cancel.
#pragma once

#include <cstdint>

namespace platform::net {

constexpr long long kWaitForever = -1;

int HostOpenStream(int& error);
void HostClose(int fd);
int HostShutdown(int fd, int how, int& error);
// 0 connected, 1 under way, -1 failed.
int HostConnectStart(int fd, std::uint32_t address, std::uint16_t port, int& error);
// The pending error of the socket (0 when none), as a Winsock number.
int HostTakeError(int fd);
int HostBind(int fd, std::uint32_t address, std::uint16_t port, int& error);
int HostListen(int fd, int backlog, int& error);
int HostAccept(int fd, std::uint32_t& address, std::uint16_t& port, int& error);
int HostSend(int fd, const char* bytes, int length, int& error);
int HostRecv(int fd, char* bytes, int length, bool peek, int& error);
int HostAvailable(int fd, int& error);
bool HostPeerName(int fd, std::uint32_t& address, std::uint16_t& port);
bool HostSockName(int fd, std::uint32_t& address, std::uint16_t& port);
int HostSetReuseAddress(int fd, bool on, int& error);
int HostSetNoDelay(int fd, bool on, int& error);
// The first IPv4 address of a name from the host's resolver.
bool HostResolve(const char* name, std::uint32_t& address);

struct HostPollItem
{
    int fd = -1;
    bool wantRead = false;
    bool wantWrite = false;
    bool readable = false;
    bool writable = false;
    bool failed = false;
    bool hungUp = false;
};

// Waits until an item is ready or the time-out (milliseconds on the platform clock;
// kWaitForever for none) has passed. Returns the number of ready items, 0 on time-out, -1 when
// the calling thread's network cancel was raised (error WSAEINTR) or the wait failed.
int HostPoll(HostPollItem* items, int count, long long timeoutMs, int& error);

} // namespace platform::net
