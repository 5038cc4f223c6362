/*
 * Runs a TCP connection over Winsock with buffered sending and receiving. A socket starts with
 * Create, or takes a handle through Attach or Accept; after Connect, outgoing bytes pass through
 * the send buffer to Flush, and ReceiveChunk adds incoming ones to the receive buffer.
 * m_nonBlocking and m_timeout together decide how connecting, accepting and sending wait.
 * m_borrowed decides whether Close and the destructor may close the handle.
 */
#include "service/http/Socket.h"

#include "platform/CodePage.h"
#include "platform/WideFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string ToAnsi(const WCHAR* text)
{
    // A length of -1 makes the conversion include the closing zero: "abc" needs 4 bytes, and the
    // resize below brings the string back to 3.
    const int needed = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), needed, nullptr, nullptr);
    bytes.resize(std::strlen(bytes.c_str()));
    return bytes;
}

timeval ToTimeval(int milliseconds)
{
    timeval wait;
    wait.tv_sec = milliseconds / 1000;
    // The remainder is turned into microseconds: 2500 ms is 2 s and 500000 us.
    wait.tv_usec = (milliseconds % 1000) * 1000;
    return wait;
}

// A blocking handle made non-blocking for one bounded step (a connect, a send), and blocking
// again afterwards.
class CNonBlockingStep
{
public:
    explicit CNonBlockingStep(SOCKET handle) : m_handle(handle)
    {
        u_long on = 1;
        ioctlsocket(m_handle, FIONBIO, &on);
    }
    // Sets blocking mode without asking what it was before, so this class is only for handles
    // whose socket is in blocking mode.
    ~CNonBlockingStep()
    {
        u_long off = 0;
        ioctlsocket(m_handle, FIONBIO, &off);
    }
    CNonBlockingStep(const CNonBlockingStep&) = delete;
    CNonBlockingStep& operator=(const CNonBlockingStep&) = delete;

private:
    SOCKET m_handle; // not owned
};

} // namespace

bool GetPeerAddress(SOCKET handle, CString& peer, int& port)
{
    sockaddr_in address{};
    int length = sizeof(address);
    // On failure peer and port keep their earlier values; Attach clears them itself for that
    // reason.
    if (getpeername(handle, reinterpret_cast<sockaddr*>(&address), &length) == SOCKET_ERROR) {
        return false;
    }
    peer = CString(FormatWide(u"%d.%d.%d.%d", address.sin_addr.S_un.S_un_b.s_b1,
                              address.sin_addr.S_un.S_un_b.s_b2, address.sin_addr.S_un.S_un_b.s_b3,
                              address.sin_addr.S_un.S_un_b.s_b4));
    port = ntohs(address.sin_port);
    return true;
}

CSocket::CSocket()
{
    FD_ZERO(&m_readSet);
    FD_ZERO(&m_errorSet);
    Reset();
}

CSocket::~CSocket()
{
    if (!m_borrowed && m_handle != INVALID_SOCKET) {
        closesocket(m_handle);
    }
}

// Forgets the handle without closing it, so an open handle that this object owns has to go through
// Close first.
void CSocket::Reset()
{
    m_receiveBuffer.Clear(BUFFER_LOCKED);
    m_sendBuffer.Clear(BUFFER_LOCKED);
    m_handle = INVALID_SOCKET;
    m_peer.Empty();
    m_timeout = kDefaultTimeout;
    m_chunkSize = kChunkSize;
    m_port = 0;
    m_borrowed = false;
    m_nonBlocking = false;
    m_autoFlush = true;
    m_connected = false;
    m_peerClosed = false;
}

void CSocket::Detach()
{
    // The handle stays usable here, but closing it is now up to someone else.
    m_borrowed = true;
}

// Takes over the handle: from here on Close and the destructor close it. The earlier handle is
// overwritten, not closed. The new one is taken to be in blocking mode, as its mode is not set
// here.
void CSocket::Attach(SOCKET handle)
{
    m_receiveBuffer.Clear(BUFFER_LOCKED);
    m_sendBuffer.Clear(BUFFER_LOCKED);
    m_handle = handle;
    if (handle == INVALID_SOCKET || !GetPeerAddress(handle, m_peer, m_port)) {
        m_peer.Empty();
        m_port = 0;
    }
    m_timeout = kDefaultTimeout;
    m_chunkSize = kChunkSize;
    m_borrowed = false;
    m_nonBlocking = false;
    m_autoFlush = true;
    m_connected = handle != INVALID_SOCKET;
}

bool CSocket::Create()
{
    Close();
    m_handle = socket(AF_INET, SOCK_STREAM, 0);
    if (m_handle == INVALID_SOCKET) {
        WSAGetLastError();
        return false;
    }
    m_borrowed = false;
    ApplyBlockingMode();
    return true;
}

void CSocket::Close()
{
    // A borrowed handle stays open and in place, still marked as borrowed; only the buffered bytes
    // are dropped.
    if (m_borrowed) {
        m_receiveBuffer.Clear(BUFFER_LOCKED);
        m_sendBuffer.Clear(BUFFER_LOCKED);
        return;
    }
    if (m_handle != INVALID_SOCKET) {
        closesocket(m_handle);
    }
    m_handle = INVALID_SOCKET;
    m_receiveBuffer.Clear(BUFFER_LOCKED);
    m_sendBuffer.Clear(BUFFER_LOCKED);
    m_connected = false;
    m_borrowed = false;
    m_peerClosed = false;
}

bool CSocket::Bind(int port)
{
    if (m_handle == INVALID_SOCKET) {
        return false;
    }
    // Port 0 lets the system choose a free port; m_port then stays 0 and does not show the chosen
    // number.
    if (port != 0) {
        m_port = port;
        m_address.SetPort(port);
    } else {
        m_port = 0;
        m_address.SetPort(0);
    }
    m_address.SetAddress(htonl(INADDR_ANY));
    return bind(m_handle, m_address.GetSockaddr(), m_address.GetSize()) != SOCKET_ERROR;
}

bool CSocket::Listen(int backlog)
{
    return m_handle != INVALID_SOCKET && listen(m_handle, backlog) != SOCKET_ERROR;
}

bool CSocket::Accept(CSocket& other)
{
    if (m_handle == INVALID_SOCKET) {
        return false;
    }
    // In non-blocking mode accept would return at once, so the time-out is spent waiting for a
    // caller first. In blocking mode accept itself waits, without a limit.
    if (m_nonBlocking && !WaitReadable()) {
        return false;
    }
    const SOCKET accepted = accept(m_handle, nullptr, nullptr);
    if (accepted == INVALID_SOCKET) {
        return false;
    }
    other.Close();
    other.m_handle = accepted;
    GetPeerAddress(accepted, other.m_peer, other.m_port);
    other.m_connected = true;
    other.m_autoFlush = m_autoFlush;
    other.m_timeout = m_timeout;
    other.m_nonBlocking = m_nonBlocking;
    // Sets the new handle's mode explicitly, so that it agrees with the m_nonBlocking flag just
    // copied.
    u_long mode = m_nonBlocking ? 1 : 0;
    ioctlsocket(accepted, FIONBIO, &mode);
    return true;
}

bool CSocket::ConnectAddress(const CSocketAddress& address)
{
    if (m_handle == INVALID_SOCKET || m_connected || address.GetAddress() == INADDR_NONE) {
        return false;
    }
    m_address = address;
    m_port = address.GetPort();
    in_addr in;
    in.s_addr = address.GetAddress();
    m_peer = CString(inet_ntoa(in));
    // The 0 means no limit of its own: a blocking socket waits as long as the system's connect
    // does, a non-blocking one up to m_timeout.
    return ConnectTo(m_address, 0);
}

bool CSocket::Connect(const WCHAR* host, int port, int timeout)
{
    if (m_handle == INVALID_SOCKET || m_connected || host == nullptr || *host == 0) {
        return false;
    }
    m_peer = host;
    m_port = port;
    m_address.SetPort(port);
    const std::string name = ToAnsi(host);
    // A dotted address is used directly. INADDR_NONE means the text is not one, and the name is
    // looked up; that lookup blocks and is not covered by the time-out.
    unsigned long address = inet_addr(name.c_str());
    if (address == INADDR_NONE) {
        hostent* entry = gethostbyname(name.c_str());
        if (entry == nullptr || entry->h_addr_list == nullptr || entry->h_addr == nullptr) {
            return false;
        }
        // Takes the first address found, already in network byte order, as inet_addr also gives
        // it.
        std::memcpy(&address, entry->h_addr, sizeof(address));
    }
    m_address.SetAddress(address);
    return ConnectTo(m_address, timeout);
}

// Connects in one of three ways: a non-blocking socket waits up to m_timeout, a blocking one with
// a time-out is made non-blocking for this step, and otherwise connect blocks. Failure goes
// through Close, so an owned socket needs a new Create before another try.
bool CSocket::ConnectTo(const CSocketAddress& address, int timeout)
{
    if (m_nonBlocking) {
        // WSAEWOULDBLOCK only says that the connect is under way; WaitConnected finds out how it
        // ended. The error code is read right after connect, before another call can change it.
        if (connect(m_handle, address.GetSockaddr(), address.GetSize()) == SOCKET_ERROR &&
            (WSAGetLastError() != WSAEWOULDBLOCK || !WaitConnected(m_timeout))) {
            Close();
            return false;
        }
    } else if (timeout > 0) {
        bool done = false;
        {
            // The inner block ends before Close is called, so blocking mode is restored while the
            // handle is still open.
            const CNonBlockingStep bounded(m_handle);
            done = connect(m_handle, address.GetSockaddr(), address.GetSize()) != SOCKET_ERROR ||
                   (WSAGetLastError() == WSAEWOULDBLOCK && WaitConnected(timeout));
        }
        if (!done) {
            Close();
            return false;
        }
    } else if (connect(m_handle, address.GetSockaddr(), address.GetSize()) == SOCKET_ERROR) {
        Close();
        return false;
    }
    m_connected = true;
    return true;
}

bool CSocket::SelectWritable(int timeout)
{
    fd_set writeSet;
    fd_set errorSet;
    FD_ZERO(&writeSet);
    FD_ZERO(&errorSet);
    FD_SET(m_handle, &writeSet);
    FD_SET(m_handle, &errorSet);
    // A negative time-out becomes 0, a look without waiting, unlike in WaitReadable, where it
    // means no limit.
    const timeval wait = ToTimeval(timeout < 0 ? 0 : timeout);
    // Winsock ignores the first argument of select. It reports a failed connect in the error set,
    // so a result above 0 is not enough and the write set is checked too.
    return select(0, nullptr, &writeSet, &errorSet, &wait) > 0 && FD_ISSET(m_handle, &writeSet);
}

bool CSocket::WaitConnected(int timeout)
{
    if (!SelectWritable(timeout)) {
        return false;
    }
    // Writable alone does not prove success; the socket's pending error must also be 0.
    int error = 0;
    int length = sizeof(error);
    return getsockopt(m_handle, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 &&
           error == 0;
}

// Leaves its result in m_readSet and m_errorSet for IsReadable. True is returned after a time-out
// or failed wait too, so it does not mean that bytes have arrived.
bool CSocket::SelectReadable(int milliseconds)
{
    if (m_handle == INVALID_SOCKET) {
        return false;
    }
    FD_ZERO(&m_readSet);
    FD_ZERO(&m_errorSet);
    FD_SET(m_handle, &m_readSet);
    FD_SET(m_handle, &m_errorSet);
    const timeval wait = ToTimeval(milliseconds < 0 ? 0 : milliseconds);
    if (select(0, &m_readSet, nullptr, &m_errorSet, &wait) == SOCKET_ERROR) {
        // A cancelled or failed wait reports nothing readable.
        FD_ZERO(&m_readSet);
        FD_ZERO(&m_errorSet);
    }
    return true;
}

// Answers from the last SelectReadable without asking the system again. Readable is tested before
// the error, so waiting bytes can still be received; an error alone closes the socket.
bool CSocket::IsReadable()
{
    if (m_handle != INVALID_SOCKET && FD_ISSET(m_handle, &m_readSet)) {
        return true;
    }
    if (m_handle != INVALID_SOCKET && FD_ISSET(m_handle, &m_errorSet)) {
        Close();
    }
    return false;
}

bool CSocket::WaitReadable()
{
    if (m_handle == INVALID_SOCKET) {
        return false;
    }
    // Uses a set of its own, which leaves the result kept for IsReadable untouched.
    fd_set readSet;
    FD_ZERO(&readSet);
    FD_SET(m_handle, &readSet);
    const timeval wait = ToTimeval(m_timeout < 0 ? 0 : m_timeout);
    return select(0, &readSet, nullptr, nullptr, m_timeout < 0 ? nullptr : &wait) > 0;
}

int CSocket::ReceiveChunk()
{
    if (m_handle == INVALID_SOCKET) {
        return -1;
    }
    m_peerClosed = false;
    // The bytes go straight into the receive buffer: room for a chunk (as far as the limit
    // allows), and all the room it has beyond that, so that a buffer reserved for a long answer
    // takes it in few receives.
    m_receiveBuffer.Lock();
    // With a chunk of 1000, a limit of 10000 and 9500 bytes held, 500 are wanted. At the limit
    // nothing is, and the call ends as a failure.
    const int wanted = std::min(m_chunkSize, m_receiveBuffer.GetLimit() - m_receiveBuffer.GetLength());
    BYTE* tail = wanted > 0 ? m_receiveBuffer.ReserveTail(wanted) : nullptr;
    // Measured after ReserveTail, which may have enlarged the buffer. With a capacity of 8000, a
    // limit of 10000 and 3000 held, one receive may bring 5000 bytes.
    const int room =
        std::min(m_receiveBuffer.GetCapacity(), m_receiveBuffer.GetLimit()) - m_receiveBuffer.GetLength();
    const int received = tail != nullptr ? recv(m_handle, reinterpret_cast<char*>(tail), room, 0) : -1;
    if (received > 0) {
        m_receiveBuffer.CommitTail(received);
    }
    m_receiveBuffer.Unlock();
    if (tail == nullptr) {
        // Keeping the count without the bytes would leave an answer that can never complete.
        m_connected = false;
        return -1;
    }
    // In blocking mode 0 bytes mean that the peer has ended its sending; this returns -1 like an
    // error, and m_peerClosed tells the two apart.
    const bool failed = m_nonBlocking ? received < 0 : received <= 0;
    if (failed) {
        m_peerClosed = received == 0;
        WSAGetLastError();
        m_connected = false;
        return -1;
    }
    return received;
}

int CSocket::SendText(const WCHAR* text)
{
    if (text == nullptr) {
        return 0;
    }
    const std::string bytes = ToAnsi(text);
    return QueueBytes(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Returns what Flush sent, not what was queued: 0 while automatic flushing is off, possibly less
// than count, or more when older bytes were waiting.
int CSocket::QueueBytes(const BYTE* bytes, int count)
{
    if (m_handle == INVALID_SOCKET || bytes == nullptr) {
        return 0;
    }
    m_sendBuffer.Append(bytes, count, BUFFER_LOCKED);
    return m_autoFlush ? Flush() : 0;
}

int CSocket::Flush()
{
    if (m_handle == INVALID_SOCKET || m_sendBuffer.GetLength() == 0) {
        return 0;
    }
    // The lock is held over both send and discard, so the bytes removed are exactly those sent. If
    // 600 of 1000 go out, 400 stay for the next Flush.
    m_sendBuffer.Lock();
    const int sent = SendHeld();
    if (sent > 0) {
        m_sendBuffer.Discard(sent, BUFFER_UNLOCKED);
    }
    m_sendBuffer.Unlock();
    return sent;
}

// Makes one successful send at most and may send only part. Flush must hold the send buffer's
// lock, since bytes points into that buffer.
int CSocket::SendHeld()
{
    const char* bytes = reinterpret_cast<const char*>(m_sendBuffer.GetData());
    const int length = m_sendBuffer.GetLength();
    if (m_nonBlocking || m_timeout < 0) {
        return send(m_handle, bytes, length, 0);
    }
    // A peer that takes nothing more holds the send no longer than the time-out.
    for (;;) {
        if (!SelectWritable(m_timeout)) {
            return SOCKET_ERROR;
        }
        // Writable promises some room, not room for all bytes; a blocking send could still wait
        // past the time-out.
        const CNonBlockingStep bounded(m_handle);
        const int sent = send(m_handle, bytes, length, 0);
        // Room reported and gone again at once is no progress and no failure: wait again.
        if (sent != SOCKET_ERROR || WSAGetLastError() != WSAEWOULDBLOCK) {
            return sent;
        }
    }
}

void CSocket::ApplyBlockingMode()
{
    if (m_handle == INVALID_SOCKET) {
        return;
    }
    u_long mode = m_nonBlocking ? 1 : 0;
    ioctlsocket(m_handle, FIONBIO, &mode);
    // A blocking socket loses its time-out here: -1 makes WaitReadable wait without end and
    // SendHeld call send directly. A time-out meant for it has to be set after Create.
    if (!m_nonBlocking) {
        m_timeout = -1;
    }
}
