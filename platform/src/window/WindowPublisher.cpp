/*
 * Lets other processes reach this one's top-level windows through Unix sockets and answers their
 * requests. Publishing and unpublishing change the entry list under m_mutex on the calling thread,
 * then write to a pipe; the listener thread wakes, closes the sockets of retired entries and polls
 * the remaining ones. Connections are served one after another, so a slow request holds up the
 * others. The mutex is free during serving, so a window procedure that a request sets off can
 * itself publish or unpublish.
 */
#include "window/WindowPublisher.h"

#include "platform/Messages.h"
#include "platform/RuntimeFolder.h"
#include "platform/Window.h"

#include "window/BuiltInClasses.h"
#include "window/RemoteProtocol.h"
#include "window/WindowManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// Set on each connection before its request is read: a silent peer would otherwise hold the one
// thread that serves all windows.
constexpr int kServeTimeoutMs = 2000;
// Zero bytes after a received block: a wide terminator, whatever the block's alignment.
constexpr std::size_t kBlockGuard = 4;

// A copy of the names made under the window lock, so they can be used after it is released.
struct CWindowName
{
    std::u16string className;
    std::u16string title;
    bool found = false;
};

// A child, a remote window or one being destroyed gives found = false: Publish then does nothing,
// and Serve answers that the request is not accepted.
CWindowName NameOfWindow(HWND window)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* object = manager.FindLiveLocked(window);
    if (!object || object->remote || object->parent) {
        return {};
    }
    return CWindowName{object->windowClass->name, object->text, true};
}

// Messages whose numbers mean the same in every process: WM_CLOSE and the program's own.
bool TravelsBetweenProcesses(UINT message)
{
    // WM_COPYDATA lies below WM_USER, so posting it is refused. Serve handles a sent one before
    // asking here, since its pointer has to be rebuilt in this process.
    return message == WM_CLOSE || message >= WM_USER;
}

bool IsSameUser(int connection)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The user id comes from the kernel, not from anything the peer sends. If it cannot be read,
    // the peer counts as another user.
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == getuid();
}

// The socket listens before it takes its name: a copy looking for windows that connected between
// the bind and the listen would be refused and remove the name as one of a copy that has ended.
int ListenAt(const std::string& path)
{
    const std::string pending = path + ".new";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison keeps room for the terminating zero: a 108-byte sun_path takes at most 107
    // characters. The pending name is the longer of the two, so the final one fits as well.
    if (pending.size() >= sizeof address.sun_path) {
        return -1;
    }
    std::memcpy(address.sun_path, pending.c_str(), pending.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return -1;
    }
    // A file left under this name would make bind fail, as it does not replace an existing one.
    unlink(pending.c_str());
    if (bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socketFd, 8) != 0 || rename(pending.c_str(), path.c_str()) != 0) {
        unlink(pending.c_str());
        close(socketFd);
        return -1;
    }
    return socketFd;
}

} // namespace

CWindowPublisher& CWindowPublisher::GetInstance()
{
    static CWindowPublisher publisher;
    return publisher;
}

void ReleaseClaimFile(const std::string& path, int lockFile)
{
    unlink(path.c_str());
    close(lockFile);
}

CWindowPublisher::~CWindowPublisher()
{
    {
        std::lock_guard lock(m_mutex);
        // Set before the wake-up, so that the listener finds it on its next pass and returns.
        // After the join nothing polls the sockets, and they can be closed here.
        m_stopping = true;
    }
    if (m_listener.joinable()) {
        WakeListener();
        m_listener.join();
    }
    for (const Entry& entry : m_entries) {
        // A retired entry lost its file in RetireLocked; only its socket is still open.
        if (!entry.retired) {
            unlink(entry.path.c_str());
        }
        close(entry.socket);
    }
    for (const auto& [key, claim] : m_claims) {
        ReleaseClaimFile(claim.path, claim.file);
    }
    for (int end : m_wake) {
        if (end >= 0) {
            close(end);
        }
    }
    RemoveUsedRuntimeFolders();
}

void CWindowPublisher::Publish(HWND window)
{
    // The names are read before m_mutex is taken, so the window lock is not held together with it
    // here.
    const CWindowName name = NameOfWindow(window);
    if (!name.found || name.className == kMenuBarClassName) {
        return;
    }
    const std::string folder = GetRuntimeFolder();
    if (folder.empty()) {
        return;
    }
    const std::string key = NameKey(name.className) + "-" + NameKey(name.title);
    std::lock_guard lock(m_mutex);
    if (m_stopping) {
        return;
    }
    // An unchanged name keeps its socket. With a new title the key differs, so the old entry is
    // retired and a new one made.
    const auto same = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.window == window && !entry.retired && entry.key == key;
    });
    if (same != m_entries.end()) {
        return;
    }
    RetireLocked(window);
    // The serial gives each socket of this process its own path, even when a window returns to an
    // earlier title.
    const std::string path =
        folder + "/w-" + key + "-" + std::to_string(getpid()) + "-" + std::to_string(m_serial++) + ".sock";
    const int socketFd = ListenAt(path);
    if (socketFd >= 0) {
        m_entries.push_back(Entry{window, path, key, socketFd, false});
        StartListenerLocked();
    }
    // The window can be found now, so a copy waiting on the claim of its name may go on.
    if (auto claim = m_claims.find(key); claim != m_claims.end()) {
        ReleaseClaimFile(claim->second.path, claim->second.file);
        m_claims.erase(claim);
    }
    WakeListener();
}

void CWindowPublisher::Republish(HWND window)
{
    bool published = false;
    {
        std::lock_guard lock(m_mutex);
        published = std::any_of(m_entries.begin(), m_entries.end(),
                                [&](const Entry& entry) { return entry.window == window && !entry.retired; });
    }
    // The lock is released by now, because Publish takes the same non-recursive mutex. A window
    // that was never published stays that way.
    if (published) {
        Publish(window);
    }
}

void CWindowPublisher::Unpublish(HWND window)
{
    std::lock_guard lock(m_mutex);
    RetireLocked(window);
    WakeListener();
}

// The file goes at once, so the window is no longer found by its name, but the socket stays open.
// Closed here, its descriptor number could be reused while the listener still polls it.
void CWindowPublisher::RetireLocked(HWND window)
{
    for (Entry& entry : m_entries) {
        if (entry.window == window && !entry.retired) {
            entry.retired = true;
            unlink(entry.path.c_str());
        }
    }
}

bool CWindowPublisher::HoldsClaim(const std::string& key)
{
    std::lock_guard lock(m_mutex);
    return m_claims.count(key) != 0;
}

// Takes over lockFile in every case, either keeping it or releasing it at once, so the caller must
// not close it.
void CWindowPublisher::KeepClaim(const std::string& key, const std::string& path, int lockFile)
{
    std::lock_guard lock(m_mutex);
    if (m_claims.count(key) != 0 || m_stopping) {
        ReleaseClaimFile(path, lockFile);
        return;
    }
    m_claims.emplace(key, Claim{path, lockFile});
}

void CWindowPublisher::StartListenerLocked()
{
    if (m_listener.joinable()) {
        return;
    }
    // Non-blocking at both ends: the draining loop stops when the pipe is empty, and a full pipe
    // does not hold up a writer. If the pipe cannot be made, no thread starts and a later Publish
    // tries again.
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_wake[0] = m_wake[1] = -1;
        return;
    }
    m_listener = std::thread([this] { Listen(); });
}

void CWindowPublisher::WakeListener()
{
    if (m_wake[1] >= 0) {
        const char byte = 1;
        // The result may be ignored: a full pipe already holds bytes that will wake the listener.
        [[maybe_unused]] const ssize_t written = write(m_wake[1], &byte, 1);
    }
}

void CWindowPublisher::Listen()
{
    for (;;) {
        std::vector<pollfd> watched{pollfd{m_wake[0], POLLIN, 0}};
        // Runs parallel to the poll list: the null at index 0 stands beside the pipe, so
        // watched[i] and windows[i] belong together.
        std::vector<HWND> windows{nullptr};
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) {
                return;
            }
            // Sockets of unpublished windows are closed here, where nobody polls them.
            for (auto it = m_entries.begin(); it != m_entries.end();) {
                if (it->retired) {
                    close(it->socket);
                    it = m_entries.erase(it);
                } else {
                    watched.push_back(pollfd{it->socket, POLLIN, 0});
                    windows.push_back(it->window);
                    ++it;
                }
            }
        }
        // There is no time limit, so changes to the entries are noticed only through the pipe or a
        // connection. An interrupted wait just leads to another pass.
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) {
            return;
        }
        if (watched[0].revents & POLLIN) {
            char drained[64];
            // Emptied completely, so that several wake-ups lead to one pass.
            while (read(m_wake[0], drained, sizeof drained) > 0) {
            }
        }
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if (!(watched[i].revents & POLLIN)) {
                continue;
            }
            const int connection = accept4(watched[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                continue;
            }
            if (IsSameUser(connection)) {
                Serve(connection, windows[i]);
            }
            close(connection);
        }
    }
}

void CWindowPublisher::Serve(int connection, HWND window)
{
    SetSocketTimeout(connection, kServeTimeoutMs);
    CRemoteRequest request;
    if (!ReadRemoteRequest(connection, &request)) {
        return;
    }
    CRemoteReply reply;
    // Read anew for each request, since the window may have been renamed or destroyed after the
    // poll list was built.
    const CWindowName name = NameOfWindow(window);
    reply.accepted = name.found;
    reply.className = name.className;
    reply.title = name.title;
    if (!name.found) {
        WriteRemoteReply(connection, reply);
        return;
    }
    switch (request.operation) {
    case ERemoteOperation::Describe:
        break;
    case ERemoteOperation::Raise:
        // Answer first: the asking copy need not wait for this copy's windows.
        WriteRemoteReply(connection, reply);
        SetForegroundWindow(window);
        // Returns rather than breaks, as the reply has been written and the end of the function
        // would write a second one.
        return;
    case ERemoteOperation::Post:
        reply.accepted = TravelsBetweenProcesses(request.message) &&
                         PostMessageW(window, request.message, request.wParam, request.lParam);
        break;
    case ERemoteOperation::Send:
        if (request.message == WM_COPYDATA) {
            // The block comes from another process: zeros after its end keep a reader that takes
            // it for a terminated text inside the buffer.
            const auto size = static_cast<DWORD>(request.payload.size());
            request.payload.resize(request.payload.size() + kBlockGuard, 0);
            COPYDATASTRUCT copy{request.copyNumber, size, size == 0 ? nullptr : request.payload.data()};
            // The structure and the block are locals, which is enough because SendMessageW returns
            // only after the message has been handled.
            reply.result = SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
        } else if (TravelsBetweenProcesses(request.message)) {
            reply.result = SendMessageW(window, request.message, request.wParam, request.lParam);
        } else {
            reply.accepted = false;
        }
        break;
    }
    WriteRemoteReply(connection, reply);
}

} // namespace platform
