/*
 * Starts an address as IPv4 with its port, address and padding zero.
 */
#include "service/http/SocketAddress.h"

#include <cstring>

CSocketAddress::CSocketAddress()
{
    std::memset(&m_address, 0, sizeof(m_address));
    m_address.sin_family = AF_INET;
}
