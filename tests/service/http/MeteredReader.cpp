/*
 * Runs the server end of one loopback connection by hand, so that a test decides how many bytes of
 * a request are taken and when. The constructor listens on a free port, and the first receive
 * accepts the client. Take and TakeRestAndAnswer both go through Receive, which counts the bytes
 * in m_taken and collects the head in m_head. Once the head is complete, its Content-Length fixes
 * where the request ends, and the answer is sent only after that point.
 */
#include "MeteredReader.h"

#include "support/Patience.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Small enough that a client soon fills it: the kernel holds twice as much at most.
constexpr int kReceiveBuffer = 16 * 1024;
constexpr std::size_t kMaxHead = 64 * 1024;

// A timeout and a poll error both give false. A closed connection counts as readable, and the recv
// that follows then returns 0.
bool WaitReadable(int fd)
{
    pollfd item{fd, POLLIN, 0};
    return ::poll(&item, 1, kPatienceMilliseconds) == 1;
}

} // namespace

CMeteredReader::CMeteredReader()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before listening, so that the accepted connection has it from its first byte.
    ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof(kReceiveBuffer));
    // The port stays zero, so the kernel picks a free one at bind; getsockname reads it back
    // below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(m_listen, 1);
    socklen_t length = sizeof(address);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

CMeteredReader::~CMeteredReader()
{
    if (m_connection >= 0) {
        ::close(m_connection);
    }
    ::close(m_listen);
}

bool CMeteredReader::Accept()
{
    // Accepts once: later calls find the connection held and return at once.
    if (m_connection < 0 && WaitReadable(m_listen)) {
        m_connection = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    }
    return m_connection >= 0;
}

bool CMeteredReader::Receive(std::size_t most)
{
    if (!Accept() || !WaitReadable(m_connection)) {
        return false;
    }
    const ssize_t received = ::recv(m_connection, m_bytes.data(), std::min(most, m_bytes.size()), 0);
    if (received <= 0) {
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(received);
    // Only the start of the request is kept for finding the head; later bytes are counted and
    // dropped.
    if (m_head.size() < kMaxHead) {
        m_head.append(m_bytes.data(), std::min(count, kMaxHead - m_head.size()));
    }
    m_taken += count;
    ReadRequestLength();
    return true;
}

void CMeteredReader::ReadRequestLength()
{
    const std::size_t end = m_head.find("\r\n\r\n");
    // The length is worked out once, as soon as the empty line has arrived, even if it came split
    // over two receives.
    if (m_requestLength >= 0 || end == std::string::npos) {
        return;
    }
    std::string head = m_head.substr(0, end);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    // The leading line break ties the match to the start of a header line. The searched text is 17
    // characters long, so the number is read from just behind the colon.
    const std::size_t found = head.find("\r\ncontent-length:");
    const long long body = found == std::string::npos ? 0 : std::atoll(head.c_str() + found + 17);
    // With the empty line found at 40 and a Content-Length of 10, the request is 40 + 4 + 10 = 54
    // bytes long.
    m_requestLength = static_cast<long long>(end + 4) + body;
}

bool CMeteredReader::Take(std::size_t count)
{
    const std::size_t until = m_taken + count;
    while (m_taken < until) {
        // Asks for no more than is still missing, so the bytes beyond count stay in the socket and
        // keep the client waiting.
        if (!Receive(until - m_taken)) {
            return false;
        }
    }
    return true;
}

bool CMeteredReader::TakeRestAndAnswer()
{
    while (m_requestLength < 0 || static_cast<long long>(m_taken) < m_requestLength) {
        // Before the head is complete a receive may also bring body bytes; they are already in
        // m_taken, so the remainder comes out right.
        const std::size_t wanted =
            m_requestLength < 0 ? kMaxHead : static_cast<std::size_t>(m_requestLength) - m_taken;
        if (!Receive(wanted)) {
            return false;
        }
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    return ::send(m_connection, answer.data(), answer.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(answer.size());
}
