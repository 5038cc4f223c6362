// CSocketAddress: an IPv4 address and port to connect or bind to.
#pragma once

#include "platform/Winsock.h"

class CSocketAddress
{
public:
    CSocketAddress();
    virtual ~CSocketAddress() = default;

    sockaddr_in& Get() { return m_address; }
    const sockaddr_in& Get() const { return m_address; }
    const sockaddr* GetSockaddr() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    int GetSize() const { return sizeof(m_address); }

    // Address and port in network byte order.
    void SetAddress(ULONG networkAddress) { m_address.sin_addr.s_addr = networkAddress; }
    ULONG GetAddress() const { return m_address.sin_addr.s_addr; }
    void SetPort(int port) { m_address.sin_port = htons(static_cast<USHORT>(port)); }
    int GetPort() const { return ntohs(m_address.sin_port); }

private:
    sockaddr_in m_address;
};
