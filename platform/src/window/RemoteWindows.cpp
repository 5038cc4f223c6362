#include "window/RemoteWindows.h"

#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/RuntimeFolder.h"
#include "platform/WideString.h"
#include "platform/Window.h"

#include "window/RemoteProtocol.h"
#include "window/RemoteWindow.h"
#include "window/WindowManager.h"
#include "window/WindowPublisher.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr int kDescribeTimeoutMs = 2000;
// How long a copy waits for another copy that claimed the same window name to publish it.
constexpr auto kClaimWait = std::chrono::seconds(10);

// Guards g_proxies. It is taken before the window manager's lock in both ProxyFor and ForgetProxy;
// taking them in the opposite order elsewhere could deadlock.
std::mutex g_proxyMutex;
std::map<std::string, HWND> g_proxies; // socket path -> stand-in handle

struct CSocketName
{
    std::string classKey;
    std::string titleKey;
    long process = 0;
};

// Reads "w-<class key>-<title key>-<process>-<serial>.sock".
bool ParseSocketName(const std::string& name, CSocketName* out)
{
    constexpr std::size_t kKey = 16;
    // With 16-digit keys the class key starts at 2, the dashes stand at 18 and 35, the title key
    // starts at 19 and the process number at 36. The length check comes first so that these
    // positions exist.
    if (name.size() < 2 + kKey + 1 + kKey + 1 + 5 || name.compare(0, 2, "w-") != 0 ||
        name.compare(name.size() - 5, 5, ".sock") != 0 || name[2 + kKey] != '-' ||
        name[3 + 2 * kKey] != '-') {
        return false;
    }
    out->classKey = name.substr(2, kKey);
    out->titleKey = name.substr(3 + kKey, kKey);
    // strtol stops at the dash before the serial, so the rest of the name needs no cutting off.
    out->process = std::strtol(name.c_str() + 4 + 2 * kKey, nullptr, 10);
    return true;
}

std::vector<std::string> ListCandidates(const std::string& folder,
                                        const std::optional<std::u16string>& className,
                                        const std::optional<std::u16string>& title)
{
    std::vector<std::string> found;
    DIR* directory = opendir(folder.c_str());
    if (!directory) {
        return found;
    }
    const std::string classKey = className ? NameKey(*className) : std::string();
    const std::string titleKey = title ? NameKey(*title) : std::string();
    while (const dirent* entry = readdir(directory)) {
        CSocketName name;
        // This copy's own sockets are skipped, since the search is for windows of other processes.
        if (!ParseSocketName(entry->d_name, &name) || name.process == getpid()) {
            continue;
        }
        // A name that was not given matches every socket. The keys are hashes, so a match here is
        // just a candidate; FindAmong compares the real names.
        if ((className && name.classKey != classKey) || (title && name.titleKey != titleKey)) {
            continue;
        }
        found.push_back(folder + "/" + entry->d_name);
    }
    closedir(directory);
    // readdir promises no order; sorting makes the choice among several matches repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// Sends one request and reads the reply; a socket nobody listens on any more is removed.
bool Exchange(const std::string& path, const CRemoteRequest& request, CRemoteReply* reply, int timeoutMs)
{
    const int connection = ConnectToWindowSocket(path, timeoutMs);
    if (connection < 0) {
        // Other errors leave the file in place, because they don't show that the listener is gone.
        if (errno == ECONNREFUSED) {
            unlink(path.c_str());
        }
        return false;
    }
    const bool done = WriteRemoteRequest(connection, request) && ReadRemoteReply(connection, reply);
    close(connection);
    return done;
}

HWND ProxyFor(const std::string& path, const CRemoteReply& described)
{
    auto& manager = CWindowManager::GetInstance();
    std::lock_guard proxies(g_proxyMutex);
    auto lock = manager.Lock();
    if (auto it = g_proxies.find(path); it != g_proxies.end()) {
        if (CWindowObject* existing = manager.FindLocked(it->second)) {
            existing->text = described.title;
            return it->second;
        }
    }
    auto windowClass = std::make_shared<CWindowClass>();
    windowClass->name = described.className;
    auto window = std::make_shared<CWindowObject>();
    window->windowClass = std::move(windowClass);
    window->text = described.title;
    window->style = WS_VISIBLE;
    window->remote = std::make_shared<CRemoteWindow>(path);
    const HWND handle = manager.AddLocked(std::move(window));
    g_proxies[path] = handle;
    return handle;
}

void ForgetProxy(const CRemoteWindow& remote)
{
    auto& manager = CWindowManager::GetInstance();
    std::lock_guard proxies(g_proxyMutex);
    auto lock = manager.Lock();
    if (auto it = g_proxies.find(remote.GetPath()); it != g_proxies.end()) {
        // The window object shares ownership of the CRemoteWindow, so the path is read before the
        // removal and remote is not used after it.
        manager.RemoveLocked(it->second);
        g_proxies.erase(it);
    }
}

std::string ClaimPath(const std::string& folder, const std::string& key)
{
    return folder + "/k-" + key + ".lock";
}

// Whether the open file is still the one at the path (its holder removes it before unlocking).
bool IsStillAt(int file, const std::string& path)
{
    struct stat opened
    {};
    struct stat named
    {};
    // The device and inode numbers together identify a file, so a new file created under the same
    // path is told apart from the opened one.
    return fstat(file, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Locks the claim file of a window name, waiting a bounded time for a copy that holds it.
int LockClaim(const std::string& path)
{
    // Set once, outside the loop, so reopening the file does not extend the wait.
    const auto giveUp = std::chrono::steady_clock::now() + kClaimWait;
    for (;;) {
        const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0) {
            return -1;
        }
        // A blocking flock has no time limit of its own, so the lock is tried every 10 ms until
        // giveUp.
        while (flock(file, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
                close(file);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The previous holder may have removed the file while this copy waited on it. The lock
        // would then be on a file without a name, while another copy could lock a new one at the
        // same path, so the loop opens the path again.
        if (IsStillAt(file, path)) {
            return file;
        }
        close(file);
    }
}

HWND FindAmong(const std::vector<std::string>& candidates, const std::optional<std::u16string>& className,
               const std::optional<std::u16string>& title)
{
    for (const std::string& path : candidates) {
        CRemoteRequest request;
        request.operation = ERemoteOperation::Describe;
        CRemoteReply reply;
        // A copy that doesn't answer in time or declines is passed over, so one stuck process does
        // not end the search.
        if (!Exchange(path, request, &reply, kDescribeTimeoutMs) || !reply.accepted) {
            continue;
        }
        if ((className && _wcsicmp(reply.className.c_str(), className->c_str()) != 0) ||
            (title && _wcsicmp(reply.title.c_str(), title->c_str()) != 0)) {
            continue;
        }
        return ProxyFor(path, reply);
    }
    return nullptr;
}

bool Request(const CRemoteWindow& remote, const CRemoteRequest& request, CRemoteReply* reply)
{
    // The timeout of 0 means no limit: the owner may take as long as it needs to handle a sent
    // message.
    if (!Exchange(remote.GetPath(), request, reply, 0)) {
        // Any failed exchange counts as the window being gone. The handle is withdrawn, and a
        // later search can make a new one.
        ForgetProxy(remote);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    return true;
}

} // namespace

void PublishWindow(HWND window)
{
    CWindowPublisher::GetInstance().Publish(window);
}

void UpdatePublishedWindow(HWND window)
{
    CWindowPublisher::GetInstance().Republish(window);
}

void UnpublishWindow(HWND window)
{
    CWindowPublisher::GetInstance().Unpublish(window);
}

HWND FindRemoteWindow(const std::optional<std::u16string>& className,
                      const std::optional<std::u16string>& title)
{
    // First: the publisher, which outlives what follows, removes the folders used at the end.
    auto& publisher = CWindowPublisher::GetInstance();
    const std::string folder = GetRuntimeFolder();
    if (folder.empty()) {
        return nullptr;
    }
    // A claim stands for one exact pair of names, so a search with either left open goes without
    // one.
    if (!className || !title) {
        return FindAmong(ListCandidates(folder, className, title), className, title);
    }
    const std::string key = NameKey(*className) + "-" + NameKey(*title);
    const std::string claimPath = ClaimPath(folder, key);
    // flock locks belong to the opened file, so opening a claim this process already holds would
    // make it wait for itself until the time ran out.
    const int claim = publisher.HoldsClaim(key) ? -1 : LockClaim(claimPath);
    // Listed after the claim is taken, to include windows published during the wait. The search
    // also runs without a claim, whether it was already held or could not be had.
    const HWND found = FindAmong(ListCandidates(folder, className, title), className, title);
    if (claim >= 0) {
        // With a window found the claim has done its work. Otherwise the publisher keeps it, and
        // other copies searching for the same pair wait in LockClaim until it is released or their
        // time runs out.
        if (found) {
            ReleaseClaimFile(claimPath, claim);
        } else {
            publisher.KeepClaim(key, claimPath, claim);
        }
    }
    return found;
}

bool RaiseRemoteWindow(const CRemoteWindow& window)
{
    CRemoteRequest request;
    request.operation = ERemoteOperation::Raise;
    CRemoteReply reply;
    // A refusal gives false without setting an error code, unlike the post and send functions
    // below.
    return Request(window, request, &reply) && reply.accepted;
}

bool PostToRemoteWindow(const CRemoteWindow& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CRemoteRequest request;
    request.operation = ERemoteOperation::Post;
    request.message = message;
    request.wParam = wParam;
    request.lParam = lParam;
    CRemoteReply reply;
    if (!Request(window, request, &reply)) {
        return false;
    }
    if (!reply.accepted) {
        SetLastError(ERROR_NOT_SUPPORTED);
    }
    return reply.accepted;
}

LRESULT SendToRemoteWindow(const CRemoteWindow& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CRemoteRequest request;
    request.operation = ERemoteOperation::Send;
    request.message = message;
    if (message == WM_COPYDATA) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The size limit matches the one GetBytes applies on the other side, where a larger block
        // would end the connection. A null lpData is accepted if cbData is 0.
        if (!copy || copy->cbData > kLargestPayload || (copy->cbData && !copy->lpData)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        request.copyNumber = copy->dwData;
        // The pointers in COPYDATASTRUCT mean nothing in another process, so the number and the
        // bytes are copied into the request; wParam and lParam stay 0 for this message.
        const auto* bytes = static_cast<const BYTE*>(copy->lpData);
        request.payload.assign(bytes, bytes + copy->cbData);
    } else {
        request.wParam = wParam;
        request.lParam = lParam;
    }
    CRemoteReply reply;
    if (!Request(window, request, &reply)) {
        return 0;
    }
    // A result of 0 can be a real answer, so the last error is what marks a refusal.
    if (!reply.accepted) {
        SetLastError(ERROR_NOT_SUPPORTED);
    }
    return reply.result;
}

} // namespace platform
