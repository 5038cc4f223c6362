// The loopback server of the photo upload benchmark and its plain-socket peer: each connection's
// request read whole (its Content-Length) into one reused buffer, then the upload's answer, then
// the connection closed; the first request read is kept for the peer to send again.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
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
    std::string GetFirstRequest();

private:
    void Serve();

    std::size_t m_requestSize;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_lock;
    std::string m_first;
    std::thread m_thread;
};

// A new connection to the loopback port, the request written whole, the answer read to its end;
// true when the answer had the length expected.
bool WriteRequestAndReadAnswer(int port, const std::string& request, std::size_t answerLength);
