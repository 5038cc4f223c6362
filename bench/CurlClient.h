// libcurl behind a plain interface, so that the benchmark's own file never sees the host's
// socket headers beside the platform's Winsock.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CCurlClient
{
public:
    CCurlClient(const std::string& url, const std::vector<std::string>& headers);
    ~CCurlClient();
    CCurlClient(const CCurlClient&) = delete;
    CCurlClient& operator=(const CCurlClient&) = delete;

    // One GET on a new connection; the status, 0 on failure. The body goes to `body`.
    long Get(std::string& body);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
