// This copy's top-level windows as the other copies see them.
//
// Every published window listens on its own socket in the runtime folder, named after its class
// and title ("w-<class key>-<title key>-<process>-<serial>.sock"). One listener thread answers
// them all: it describes a window, brings it to the front, posts to it, or sends it a message
// (WM_COPYDATA with the block received) and waits for the window's thread to answer. Only
// connections from processes of the same user are served.
//
// Claims make a start-up race end with one copy: a FindWindowW by class and title that finds no
// window elsewhere keeps that name locked ("k-<class key>-<title key>.lock") until this copy
// publishes a window of that name or ends, so a second copy asking for the same name waits and
// then finds the first copy's window. The copy that holds the lock removes the claim file before it
// lets the lock go, so no claim file outlives the copies; one that locked a file removed meanwhile
// locks a new one.
//
// When the copy ends, the runtime folder goes too unless other copies still have files there.
#pragma once

#include "platform/Types.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Removes the locked claim file and closes it, which lets its lock go.
void ReleaseClaimFile(const std::string& path, int lockFile);

class CWindowPublisher
{
public:
    static CWindowPublisher& GetInstance();
    ~CWindowPublisher();
    CWindowPublisher(const CWindowPublisher&) = delete;
    CWindowPublisher& operator=(const CWindowPublisher&) = delete;

    // Publishes the window under its current class and title (again, when its title changed).
    void Publish(HWND window);
    // Follows a title change of a window published before.
    void Republish(HWND window);
    void Unpublish(HWND window);

    bool HoldsClaim(const std::string& key);
    // Keeps a locked claim file open until a window of that name is published here.
    void KeepClaim(const std::string& key, const std::string& path, int lockFile);

private:
    struct Entry
    {
        HWND window;
        std::string path;
        std::string key;
        int socket;
        bool retired; // unpublished; the listener closes the socket
    };

    CWindowPublisher() = default;
    void StartListenerLocked();
    void WakeListener();
    void Listen();
    void Serve(int connection, HWND window);
    void RetireLocked(HWND window);

    std::mutex m_mutex;
    std::vector<Entry> m_entries;
    struct Claim
    {
        std::string path;
        int file; // owned: locked
    };
    std::map<std::string, Claim> m_claims; // by name key
    int m_wake[2] = {-1, -1};              // owned; the listener's wake-up pipe
    bool m_stopping = false;
    unsigned m_serial = 0;
    std::thread m_listener;
};

} // namespace platform
