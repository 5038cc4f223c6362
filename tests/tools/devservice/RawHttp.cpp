/*
 * Sends request text unaltered to a port on the loopback address and collects the bytes that come
 * back. The constructor connects, Exchange sends and reads until the peer closes or a read fails,
 * and the two functions at the end take the status and body from the collected text.
 */
#include "RawHttp.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

CRawConnection::CRawConnection(int port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_connected = m_socket >= 0 &&
                  ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

CRawConnection::~CRawConnection()
{
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

std::string CRawConnection::Exchange(const std::string& request, int seconds)
{
    std::size_t sent = 0;
    while (m_connected && sent < request.size()) {
        // One send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error instead of a signal that would end the process.
        const ssize_t count = ::send(m_socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            return std::string();
        }
        sent += static_cast<std::size_t>(count);
    }
    // The limit applies to each read, not to the whole answer.
    timeval timeout{seconds, 0};
    ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::recv(m_socket, buffer, sizeof(buffer), 0);
        if (count <= 0) {
            return answer;
        }
        answer.append(buffer, static_cast<std::size_t>(count));
    }
}

int GetRawStatus(const std::string& answer)
{
    const std::size_t space = answer.find(' ');
    return answer.starts_with("HTTP/1.") && space != std::string::npos ? std::atoi(answer.c_str() + space + 1)
                                                                       : 0;
}

std::string GetRawBody(const std::string& answer)
{
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}
