// A loopback HTTP server for tests: it records the exact bytes of every request it receives
// and answers each connection with a script of pieces, pauses and an early close.
//
// It runs on a thread of its own and serves connections one after another. A request counts
// as received when its head has ended and as many body bytes as its Content-Length have
// arrived (or the client stopped sending).
#pragma once

#include "support/Patience.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ServerStep
{
    enum Kind
    {
        Send,
        Pause,
        Close,
        // Keeps the connection open and silent until the server stops or the client closes.
        Hold,
        // Sends what the test hands over with Feed, piece by piece, until EndFeed.
        Fed,
    };
    Kind kind = Send;
    std::string bytes;
    int milliseconds = 0;

    static ServerStep Bytes(std::string text) { return ServerStep{Send, std::move(text), 0}; }
    static ServerStep Wait(int ms) { return ServerStep{Pause, {}, ms}; }
    static ServerStep End() { return ServerStep{Close, {}, 0}; }
    static ServerStep Silence() { return ServerStep{Hold, {}, 0}; }
    static ServerStep FedByTest() { return ServerStep{Fed, {}, 0}; }
};

class CScriptedServer
{
public:
    CScriptedServer();
    ~CScriptedServer();
    CScriptedServer(const CScriptedServer&) = delete;
    CScriptedServer& operator=(const CScriptedServer&) = delete;

    std::uint16_t GetPort() const { return m_port; }
    // The script every following connection is answered with.
    void SetScript(std::vector<ServerStep> steps);
    // A whole answer in one piece.
    void SetAnswer(const std::string& bytes) { SetScript({ServerStep::Bytes(bytes)}); }

    int GetConnectionCount();
    // The request bytes of connection `index`, once that connection has been answered.
    std::string GetRequest(int index);
    // Waits until `count` connections have been finished (false when patience runs out).
    bool WaitForFinished(int count);
    // Waits until `count` requests have been read whole (their answers may not have begun).
    bool WaitForRequests(int count);
    // Hands bytes to a connection at its Fed step and waits until the client has read them
    // (false when patience runs out or the connection ended).
    bool Feed(const std::string& bytes);
    // Ends the Fed step: the script goes on.
    void EndFeed();
    void Stop();

private:
    void Run();
    void Serve(int fd);
    std::string ReadRequest(int fd);
    bool Sleep(int milliseconds);
    // The Fed step; false when the connection or the server ended.
    bool SendFed(int fd);
    // Whether the client, a socket of this process, has read every byte sent on fd.
    static bool HasClientRead(int fd);
    bool IsStopping();

    int m_listen = -1;    // owned
    int m_stopRead = -1;  // owned
    int m_stopWrite = -1; // owned
    std::uint16_t m_port = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::shared_ptr<const std::vector<ServerStep>> m_script =
        std::make_shared<const std::vector<ServerStep>>();
    std::vector<std::string> m_requests;
    int m_started = 0;
    int m_finished = 0;
    bool m_stopping = false;
    std::string m_fed;
    bool m_feedEnded = false;
    std::size_t m_fedQueued = 0;
    std::size_t m_fedSent = 0;
    std::thread m_thread;
};
