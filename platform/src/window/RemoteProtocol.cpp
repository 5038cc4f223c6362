/*
 * Turns requests and replies into bytes and back, and opens the sockets that carry them. The write
 * functions collect a whole message in a CWriter and then send it; the read functions take the
 * fields off the stream one by one in the same order, so a change to one side needs the same
 * change to the other. A message starts with kMagic, and variable parts carry their length first,
 * checked against a limit before memory is set aside. NameKey stands apart: it makes the
 * fixed-width keys used in file names.
 */
#include "window/RemoteProtocol.h"

#include "platform/WideString.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint32_t kMagic = 0x4F525657; // "ORVW"
// Counted in UTF-16 units, so a text takes at most 8192 bytes after its length.
constexpr std::size_t kLargestName = 4096;

class CWriter
{
public:
    void Put32(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            // Shifting fixes the byte order whatever the host uses: 0x01020304 goes out as 04 03
            // 02 01.
            m_bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
        }
    }
    void Put64(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            m_bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
        }
    }
    void PutText(const std::u16string& text)
    {
        // The length counts UTF-16 units, not bytes; GetText doubles it to know how much to read.
        Put32(static_cast<std::uint32_t>(text.size()));
        for (char16_t unit : text) {
            m_bytes.push_back(static_cast<BYTE>(unit & 0xFF));
            m_bytes.push_back(static_cast<BYTE>(unit >> 8));
        }
    }
    void PutBytes(const std::vector<BYTE>& bytes)
    {
        Put32(static_cast<std::uint32_t>(bytes.size()));
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    bool SendTo(int socket) const
    {
        std::size_t sent = 0;
        while (sent < m_bytes.size()) {
            // A stream socket may take just part of the data, hence the loop. MSG_NOSIGNAL makes a
            // closed peer an error return here instead of a SIGPIPE, which by default ends the
            // process.
            const ssize_t count = send(socket, m_bytes.data() + sent, m_bytes.size() - sent, MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(count);
        }
        return true;
    }

private:
    std::vector<BYTE> m_bytes;
};

bool ReadExactly(int socket, void* out, std::size_t size)
{
    auto* bytes = static_cast<BYTE*>(out);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = recv(socket, bytes + done, size - done, 0);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the peer closed before sending everything; a negative count includes a
        // timeout set by SetSocketTimeout. In both cases the output may be partly filled.
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool Get32(int socket, std::uint32_t* value)
{
    BYTE bytes[4];
    if (!ReadExactly(socket, bytes, sizeof bytes)) {
        return false;
    }
    *value = 0;
    for (int i = 0; i < 4; ++i) {
        *value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return true;
}

bool Get64(int socket, std::uint64_t* value)
{
    BYTE bytes[8];
    if (!ReadExactly(socket, bytes, sizeof bytes)) {
        return false;
    }
    *value = 0;
    for (int i = 0; i < 8; ++i) {
        *value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return true;
}

bool GetText(int socket, std::u16string* text)
{
    std::uint32_t length = 0;
    // The length comes from the peer, so it is checked before the buffer is sized from it.
    if (!Get32(socket, &length) || length > kLargestName) {
        return false;
    }
    std::vector<BYTE> bytes(length * 2u);
    if (!ReadExactly(socket, bytes.data(), bytes.size())) {
        return false;
    }
    text->resize(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        (*text)[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return true;
}

bool GetBytes(int socket, std::vector<BYTE>* bytes)
{
    std::uint32_t length = 0;
    // A block of exactly 1048576 bytes still passes; one more byte is refused before the resize. A
    // length of zero reads nothing and succeeds with an empty block.
    if (!Get32(socket, &length) || length > kLargestPayload) {
        return false;
    }
    bytes->resize(length);
    return ReadExactly(socket, bytes->data(), bytes->size());
}

} // namespace

bool WriteRemoteRequest(int socket, const CRemoteRequest& request)
{
    CWriter writer;
    writer.Put32(kMagic);
    writer.Put32(static_cast<std::uint32_t>(request.operation));
    writer.Put32(request.message);
    writer.Put64(static_cast<std::uint64_t>(request.wParam));
    writer.Put64(static_cast<std::uint64_t>(request.lParam));
    writer.Put64(static_cast<std::uint64_t>(request.copyNumber));
    writer.PutBytes(request.payload);
    return writer.SendTo(socket);
}

bool ReadRemoteRequest(int socket, CRemoteRequest* request)
{
    std::uint32_t magic = 0;
    std::uint32_t operation = 0;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::uint64_t lParam = 0;
    std::uint64_t copyNumber = 0;
    // The payload goes straight into the caller's request, so it may have changed even when this
    // function returns false; the other fields are set after all checks pass.
    if (!Get32(socket, &magic) || magic != kMagic || !Get32(socket, &operation) || !Get32(socket, &message) ||
        !Get64(socket, &wParam) || !Get64(socket, &lParam) || !Get64(socket, &copyNumber) ||
        !GetBytes(socket, &request->payload)) {
        return false;
    }
    // Checked as a plain number before the cast, so 0 or 5 never becomes an ERemoteOperation
    // without a name.
    if (operation < static_cast<std::uint32_t>(ERemoteOperation::Describe) ||
        operation > static_cast<std::uint32_t>(ERemoteOperation::Send)) {
        return false;
    }
    request->operation = static_cast<ERemoteOperation>(operation);
    request->message = message;
    request->wParam = static_cast<WPARAM>(wParam);
    request->lParam = static_cast<LPARAM>(lParam);
    request->copyNumber = static_cast<ULONG_PTR>(copyNumber);
    return true;
}

bool WriteRemoteReply(int socket, const CRemoteReply& reply)
{
    CWriter writer;
    writer.Put32(kMagic);
    writer.Put32(reply.accepted ? 1 : 0);
    writer.Put64(static_cast<std::uint64_t>(reply.result));
    writer.PutText(reply.className);
    writer.PutText(reply.title);
    return writer.SendTo(socket);
}

bool ReadRemoteReply(int socket, CRemoteReply* reply)
{
    std::uint32_t magic = 0;
    std::uint32_t accepted = 0;
    std::uint64_t result = 0;
    if (!Get32(socket, &magic) || magic != kMagic || !Get32(socket, &accepted) || !Get64(socket, &result) ||
        !GetText(socket, &reply->className) || !GetText(socket, &reply->title)) {
        return false;
    }
    reply->accepted = accepted != 0;
    reply->result = static_cast<LRESULT>(result);
    return true;
}

int ConnectToWindowSocket(const std::string& path, int timeoutMs)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating null as well: with the 108 bytes Linux gives
    // sun_path, 107 is the longest length that passes.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return -1;
    }
    if (connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // close may overwrite errno, and Exchange reads it to tell a refused connection from other
        // failures.
        const int error = errno;
        close(socketFd);
        errno = error;
        return -1;
    }
    // Zero or less sets no limit, so later reads and writes may block for as long as the peer
    // takes.
    if (timeoutMs > 0) {
        SetSocketTimeout(socketFd, timeoutMs);
    }
    return socketFd;
}

void SetSocketTimeout(int socket, int timeoutMs)
{
    // The limit is split into seconds and microseconds: 2500 ms becomes 2 s and 500000 us.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

std::string NameKey(const std::u16string& name)
{
    // Copies of the program compare these keys with each other through file names, so the start
    // value, the multiplier and the byte order must be the same in all of them.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (char16_t unit : name) {
        // Folding comes before hashing, so names that differ just in case get the same key.
        const char16_t folded = towlower16(unit);
        hash = (hash ^ (folded & 0xFF)) * 0x100000001B3ull;
        hash = (hash ^ (folded >> 8)) * 0x100000001B3ull;
    }
    // Sixteen digits and the terminating null. The zero padding keeps the width fixed, which
    // ParseSocketName needs to find its fields.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace platform
