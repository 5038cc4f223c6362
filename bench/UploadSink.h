// The loopback server of the photo upload benchmark: each connection's request read whole (its
// Content-Length) into one reused buffer, then the upload's answer, then the connection closed.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// The upload's answer: the attachment the service stored.
const std::string& GetAnswer();

class CUploadSink
{
public:
    explicit CUploadSink(std::size_t requestSize);
    ~CUploadSink();
    CUploadSink(const CUploadSink&) = delete;
    CUploadSink& operator=(const CUploadSink&) = delete;

    int GetPort() const { return m_port; }
    // The byte count of the last request read whole.
    std::size_t GetLastRequestSize() const { return m_lastRequestSize; }

private:
    void Serve();

    std::size_t m_requestSize;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<std::size_t> m_lastRequestSize{0};
    std::thread m_thread;
};
