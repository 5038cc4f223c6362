// libcurl behind a plain interface, so that the benchmark's own file never sees the host's
// socket headers beside the platform's Winsock.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CCurlClient
{
public:
    // One easy handle for the client's life, as an application that fetches often keeps it.
    CCurlClient(const std::string& url, const std::vector<std::string>& headers);
    ~CCurlClient();
    CCurlClient(const CCurlClient&) = delete;
    CCurlClient& operator=(const CCurlClient&) = delete;

    // The address of the next GETs.
    void SetUrl(const std::string& url);
    // Every connection goes to this "address:port" whatever host and port the address names, as a
    // host map leads them.
    void ConnectAllTo(const std::string& addressAndPort);

    // The most bytes of a body read: an answer whose Content-Length announces a longer one ends the
    // GET at its head, as a failure (WasBodyRefused tells). No limit at first.
    void SetBodyLimit(long long bytes);
    // Whether the last GET failed on the body limit.
    bool WasBodyRefused() const { return m_bodyRefused; }

    // One GET on a new connection; the status, 0 on failure. The body replaces what `body` held.
    long Get(std::string& body);

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_bodyRefused = false;
};
