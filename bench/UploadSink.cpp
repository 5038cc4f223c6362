/*
 * Answers uploads on a loopback port from one background thread, one connection at a time. The
 * constructor calls listen before starting that thread, so clients can connect once it returns.
 * Serve passes each connection to ReadRequest, records the byte count, sends the fixed answer and
 * closes. The destructor sets m_stopping before shutting the listener down, so that the loop ends
 * when accept returns, and then joins.
 */
#include "UploadSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

// Writes all the bytes; false when the peer went away.
bool WriteAll(int socket, const char* bytes, std::size_t length)
{
    while (length > 0) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished peer
        // into an error return instead of a SIGPIPE.
        const ssize_t sent = ::send(socket, bytes, length, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        length -= static_cast<std::size_t>(sent);
    }
    return true;
}

// The head and as many body bytes as its Content-Length; the bytes read.
std::size_t ReadRequest(int connection, std::vector<char>& buffer)
{
    std::size_t read = 0;
    std::size_t wanted = 0;
    for (;;) {
        // A recv with no room would return 0 and look like a closed connection. Doubling needs a
        // buffer that is not empty.
        if (read == buffer.size()) {
            buffer.resize(buffer.size() * 2);
        }
        const ssize_t got = ::recv(connection, buffer.data() + read, buffer.size() - read, 0);
        if (got <= 0) {
            // An early close or an error yields the bytes received so far.
            return read;
        }
        read += static_cast<std::size_t>(got);
        // Zero means the head is still incomplete; once found, wanted is at least 4.
        if (wanted == 0) {
            const std::string_view text(buffer.data(), read);
            const std::size_t headEnd = text.find("\r\n\r\n");
            if (headEnd == std::string_view::npos) {
                continue;
            }
            const std::size_t field = text.find("Content-Length: ");
            const std::size_t length =
                field < headEnd ? std::strtoul(text.data() + field + 16, nullptr, 10) : 0;
            // With the blank line at offset 200 and a length of 1000, wanted is 200 + 4 + 1000 =
            // 1204.
            wanted = headEnd + 4 + length;
        }
        if (read >= wanted) {
            return read;
        }
    }
}

sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

} // namespace

const std::string& GetAnswer()
{
    static const std::string answer = [] {
        const std::string body =
            "<?xml version=\"1.0\"?><data><attach><attachnm>u0123abcd</attachnm>"
            "<filename>bench.jpg</filename><attachsize>4194304</attachsize></attach></data>";
        return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }();
    return answer;
}

CUploadSink::CUploadSink(std::size_t requestSize) : m_requestSize(requestSize)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    sockaddr_in address = LoopbackAddress(0);
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    ::listen(m_listener, 16);
    m_thread = std::thread([this] { Serve(); });
}

CUploadSink::~CUploadSink()
{
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    ::close(m_listener);
    m_thread.join();
}

void CUploadSink::Serve()
{
    std::vector<char> buffer(m_requestSize + 64 * 1024);
    while (!m_stopping) {
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0) {
            // A failed accept returns to the loop test, where m_stopping ends the thread.
            continue;
        }
        m_lastRequestSize = ReadRequest(connection, buffer);
        WriteAll(connection, GetAnswer().data(), GetAnswer().size());
        ::close(connection);
    }
}
