/*
 * Plays scripted answers to TCP clients on the loopback address, from one thread that serves one
 * connection at a time. For each connection it takes the current script, reads and records the
 * request, runs the steps, then ends its sending side and waits for the client to finish. The
 * script, requests, counters and fed bytes are shared with the test's threads under m_lock, and
 * m_changed announces their changes. Stopping needs two signals: the flag with m_changed for waits
 * on the condition, and a byte in a pipe for waits in poll.
 */
#include "support/ScriptedServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The steady clock keeps the deadlines right when the system's time of day is changed.
long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The request is complete once its head has ended and its Content-Length bytes follow.
bool IsComplete(const std::string& bytes)
{
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string::npos) {
        return false;
    }
    std::string head = bytes.substr(0, end);
    // Header names may come in any case, so the search below runs on a lower-case copy.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t length = 0;
    // The leading line break keeps the search from matching inside a longer header name, such as
    // "x-content-length:".
    const std::size_t found = head.find("\r\ncontent-length:");
    if (found != std::string::npos) {
        // 17 is the length of the text searched for; strtoul skips the blanks after it and stops
        // at the line's end.
        length = std::strtoul(head.c_str() + found + 17, nullptr, 10);
    }
    // The 4 is the blank line's "\r\n\r\n". With "POST / HTTP/1.1", "Content-Length: 5" and the
    // body "hello", end is 34 and 43 bytes are needed. Without a length header the request is
    // complete at the blank line.
    return bytes.size() >= end + 4 + length;
}

bool IsSameAddress(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

// The descriptor of this process whose socket has the given local and peer addresses; -1 when
// there is none.
int FindSocket(const sockaddr_in& local, const sockaddr_in& peer)
{
    DIR* folder = ::opendir("/proc/self/fd"); // owned
    if (folder == nullptr) {
        return -1;
    }
    int found = -1;
    while (const dirent* entry = ::readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        sockaddr_in ownAddress{};
        sockaddr_in peerAddress{};
        socklen_t ownLength = sizeof(ownAddress);
        socklen_t peerLength = sizeof(peerAddress);
        // The folder's own descriptor is passed over, and getsockname fails for whatever is not a
        // socket, so files and pipes drop out here.
        if (fd != ::dirfd(folder) &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&ownAddress), &ownLength) == 0 &&
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peerAddress), &peerLength) == 0 &&
            IsSameAddress(ownAddress, local) && IsSameAddress(peerAddress, peer)) {
            found = fd;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

} // namespace

// Port 0 lets the kernel choose a free port, which getsockname then reads back. The thread starts
// last because Run uses the descriptors made here; the socket already listens by then, so a client
// may connect as soon as the object exists.
CScriptedServer::CScriptedServer()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) == 0) {
        m_stopRead = ends[0];
        m_stopWrite = ends[1];
    }
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(m_listen, 16);
    socklen_t length = sizeof(address);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Run(); });
}

// Stop joins the thread before the descriptors are closed; otherwise it could still be polling a
// number that is already closed or reused.
CScriptedServer::~CScriptedServer()
{
    Stop();
    ::close(m_listen);
    ::close(m_stopRead);
    ::close(m_stopWrite);
}

void CScriptedServer::SetScript(std::vector<ServerStep> steps)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Only the pointer is replaced: a connection being served keeps the script it began with, and
    // the next one takes the new script.
    m_script = std::make_shared<const std::vector<ServerStep>>(std::move(steps));
}

// Counts connections whose serving has begun; one still waiting in the listen queue is not
// included.
int CScriptedServer::GetConnectionCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_started;
}

std::string CScriptedServer::GetRequest(int index)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return index >= 0 && index < static_cast<int>(m_requests.size())
               ? m_requests[static_cast<std::size_t>(index)]
               : std::string();
}

// The count is a total over the server's life, not from this call on. It rises after the closing
// exchange with the client, so it comes later than the last step.
bool CScriptedServer::WaitForFinished(int count)
{
    std::unique_lock<std::mutex> guard(m_lock);
    return m_changed.wait_for(guard, kPatience, [&] { return m_finished >= count; });
}

// A request is recorded before the first step is played, so this can return while the answer is
// still held back.
bool CScriptedServer::WaitForRequests(int count)
{
    std::unique_lock<std::mutex> guard(m_lock);
    return m_changed.wait_for(guard, kPatience, [&] { return static_cast<int>(m_requests.size()) >= count; });
}

bool CScriptedServer::Feed(const std::string& bytes)
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_fed += bytes;
    m_fedQueued += bytes.size();
    // Totals let each call wait for its own bytes: after feeds of 10 and 5 bytes the targets are
    // 10 and 15. Bytes fed before a connection reaches a Fed step stay queued, and the call waits
    // with them.
    const std::size_t target = m_fedQueued;
    m_changed.notify_all();
    return m_changed.wait_for(guard, kPatience, [&] { return m_fedSent >= target; });
}

void CScriptedServer::EndFeed()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // What is still queued is sent before the Fed step ends. The flag stays set, so a later Fed
    // step does not wait for more either.
    m_feedEnded = true;
    m_changed.notify_all();
}

void CScriptedServer::Stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_stopping) {
            return;
        }
        m_stopping = true;
        m_changed.notify_all();
    }
    // The byte is never read, so the pipe stays readable and every later poll on it returns at
    // once too.
    const char wake = 1;
    (void)!::write(m_stopWrite, &wake, 1);
    if (m_thread.joinable()) {
        // Joined without m_lock, which the thread still needs to finish its connection.
        m_thread.join();
    }
}

void CScriptedServer::Run()
{
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_stopRead, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
            return;
        }
        // Looked at before the listening socket, so a stop wins over a client that is waiting.
        if (fds[1].revents != 0) {
            return;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                Serve(fd);
                ::close(fd);
            }
        }
    }
}

void CScriptedServer::Serve(int fd)
{
    // Shared, not copied: a script may hold an answer of many megabytes.
    std::shared_ptr<const std::vector<ServerStep>> script;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        script = m_script;
        ++m_started;
    }
    std::string request = ReadRequest(fd);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Recorded even when empty or cut short, so the index of a request is the index of its
        // connection.
        m_requests.push_back(std::move(request));
    }
    m_changed.notify_all();
    for (const ServerStep& step : *script) {
        bool goOn = true;
        switch (step.kind) {
        case ServerStep::Send:
            // MSG_NOSIGNAL turns a vanished client into a failed send, which ends the script,
            // instead of a SIGPIPE that could end the process.
            goOn = ::send(fd, step.bytes.data(), step.bytes.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(step.bytes.size());
            break;
        case ServerStep::Pause:
            goOn = Sleep(step.milliseconds);
            break;
        case ServerStep::Close:
            goOn = false;
            break;
        case ServerStep::Fed:
            goOn = SendFed(fd);
            break;
        case ServerStep::Hold: {
            // Until the client goes away or the server stops.
            pollfd fds[2] = {{fd, POLLIN, 0}, {m_stopRead, POLLIN, 0}};
            for (;;) {
                ::poll(fds, 2, -1);
                if (fds[1].revents != 0) {
                    break;
                }
                char scratch[256];
                // What the client sends meanwhile is thrown away; a result of 0 means that it
                // closed its side.
                if (::recv(fd, scratch, sizeof(scratch), MSG_DONTWAIT) <= 0) {
                    break;
                }
            }
            goOn = false;
            break;
        }
        }
        if (!goOn) {
            break;
        }
    }
    ::shutdown(fd, SHUT_WR);
    // Let the client read everything before the close.
    pollfd drain = {fd, POLLIN, 0};
    char scratch[256];
    // Closing with unread bytes can make TCP reset the connection and lose the end of the answer.
    // The loop therefore discards input until the client closes, for 2 seconds at most, and looks
    // for a stop about every 50 ms.
    const long long until = NowMs() + 2000;
    while (NowMs() < until && ::poll(&drain, 1, 50) >= 0) {
        if ((drain.revents & (POLLIN | POLLHUP)) != 0 &&
            ::recv(fd, scratch, sizeof(scratch), MSG_DONTWAIT) <= 0) {
            break;
        }
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_stopping) {
            break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_finished;
    }
    m_changed.notify_all();
}

std::string CScriptedServer::ReadRequest(int fd)
{
    std::string bytes;
    // The 5 seconds cover the whole request, not each read. When they run out, or the client
    // closes early, what has arrived is returned as it is.
    const long long until = NowMs() + 5000;
    while (!IsComplete(bytes) && NowMs() < until) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_stopRead, POLLIN, 0}};
        if (::poll(fds, 2, 100) < 0 && errno != EINTR) {
            break;
        }
        if (fds[1].revents != 0) {
            break;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t received = ::recv(fd, chunk, sizeof(chunk), 0);
        if (received <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(received));
    }
    return bytes;
}

bool CScriptedServer::SendFed(int fd)
{
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        m_changed.wait(guard, [&] { return !m_fed.empty() || m_feedEnded || m_stopping; });
        if (m_stopping) {
            return false;
        }
        // The wait ended with nothing queued and no stop, so the feed has ended and the script
        // goes on with its next step.
        if (m_fed.empty()) {
            return true;
        }
        const std::string bytes = std::move(m_fed);
        m_fed.clear();
        // The lock must be free here: the send can block, and IsStopping below takes the same
        // mutex.
        guard.unlock();
        const bool sent =
            ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
        // The client runs in this process: wait until it has read them, so that a test moves its
        // clock only once the client has taken what was fed.
        const bool read = sent && WaitUntil([&] { return HasClientRead(fd) || IsStopping(); });
        guard.lock();
        if (!read || m_stopping) {
            return false;
        }
        // Counted only after the client has read the bytes, since this total is what releases
        // Feed.
        m_fedSent += bytes.size();
        m_changed.notify_all();
    }
}

bool CScriptedServer::HasClientRead(int fd)
{
    // Bytes not yet acknowledged have not reached the client's socket.
    int unacknowledged = 0;
    // This comes before the look at the client's queue, which could be empty merely because the
    // bytes are still on their way.
    if (::ioctl(fd, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged != 0) {
        return false;
    }
    sockaddr_in serverSide{};
    sockaddr_in clientSide{};
    socklen_t serverLength = sizeof(serverSide);
    socklen_t clientLength = sizeof(clientSide);
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&serverSide), &serverLength) != 0 ||
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&clientSide), &clientLength) != 0) {
        return false;
    }
    // The addresses are swapped because the client's local end is the server's peer. A client
    // socket that is not found counts as not having read.
    const int client = FindSocket(clientSide, serverSide);
    int unread = 0;
    return client >= 0 && ::ioctl(client, FIONREAD, &unread) == 0 && unread == 0;
}

// Takes m_lock, so a caller must not hold it already.
bool CScriptedServer::IsStopping()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_stopping;
}

bool CScriptedServer::Sleep(int milliseconds)
{
    pollfd stop = {m_stopRead, POLLIN, 0};
    // Poll gives 0 only when the full time has passed; a stop makes the pipe readable and ends the
    // pause, and the script, early.
    return ::poll(&stop, 1, milliseconds) == 0;
}
