// CServiceServer: the local stand-in of the web service. One HTTP server on one port answers
// every host of the service (the service host, both upload hosts and the picture host, told apart
// by the Host header) and a small admin path for tests, "/__admin/...", from loopback only.
//
// What happens to a request, on one of the HTTP library's worker threads:
//   1. the Host header names the host; the path (percent-decoded segment by segment) and the
//      method find the route (404 without one, 405 for another method);
//   2. a route that needs a member checks the AUTH-ORIVO key (401 without a valid one);
//   3. a fault of the fault plan may answer instead, delay, or cut the answer short; a stall
//      holds the request before its body is read, once its head is there;
//   4. a blocked member gets the block answer on every route but the captcha's;
//   5. the route answers, under the data lock (one request at a time touches the database).
// Every answer carries its Content-Length; one request is answered per connection.
//
// Start opens (or creates, with the sample data) the database in the data folder, binds the
// port and starts the listener thread (returning once it accepts); Stop wakes the delayed
// answers and joins the listener.
#pragma once

#include "AdminCaller.h"
#include "Database.h"
#include "FaultPlan.h"
#include "Router.h"
#include "ServiceClock.h"
#include "ServiceOptions.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace devservice {

class CServiceServer
{
public:
    explicit CServiceServer(ServiceOptions options);
    ~CServiceServer();
    CServiceServer(const CServiceServer&) = delete;
    CServiceServer& operator=(const CServiceServer&) = delete;

    // False with a reason when the data or the port cannot be had.
    bool Start(std::string& error);
    // Safe to call more than once, and from any thread but a request's.
    void Stop();
    // The port listened on (the one chosen when the options asked for 0).
    int GetPort() const { return m_port; }

    CFaultPlan& GetFaults() { return m_faults; }
    // The calls answered so far, oldest first: method, path (without the query), status, the Host
    // header, whether an AUTH-ORIVO key came with it and the start of the body. Keys are not kept,
    // nor more of a body than its start. Empty unless the options ask for the calls to be recorded.
    struct ReceivedCall
    {
        std::string method;
        std::string path;
        int status = 0;
        std::string target; // the path with its query, as sent
        std::string host;
        bool keyed = false;
        std::string bodyStart; // the body's first kReceivedBodyStart bytes: a form's text, not a photo
    };
    static constexpr std::size_t kReceivedBodyStart = 4096;
    std::vector<ReceivedCall> GetReceivedCalls() const;
    // How many answers a late or a stall fault holds back now (tests run their clock on only
    // while the program waits for nothing but these).
    int GetHeldAnswerCount() const { return m_heldAnswers.load(std::memory_order_acquire); }
    // Ends every answer a late or a stall fault holds back now (each answers 503 at once), so
    // that none waiting for a caller that has given up is counted as held any more.
    void ReleaseHeldAnswers();
    // Replaces the stored state with the sample data.
    void ResetData();

private:
    void OpenData();
    void Dispatch(const httplib::Request& request, httplib::Response& response);
    // Before the request's body is read: a stall fault meeting the call holds it, then answers
    // it (true); false when none does.
    bool StallBeforeBody(const httplib::Request& request, httplib::Response& response);
    // Holds the calling request back, counted as held, for the milliseconds, or less when the
    // server stops or lets its held answers go; false when it did.
    bool HoldAnswer(int milliseconds);
    void RecordCall(const httplib::Request& request, const std::string& path, int status, const char* note);
    CAnswer Answer(const Route& route, CCallContext& call, std::string_view method, std::string_view path,
                   std::string_view key, bool& cut);
    CAnswer AnswerAdmin(const httplib::Request& request, std::string_view path);
    HostKind GetHostKind(std::string_view hostHeader) const;
    std::string FindSessionMember(std::string_view key);
    // Waits, or less when the server stops or lets its held answers go; false when it did.
    bool WaitUnlessStopping(int milliseconds);
    void Log(const std::string& line);

    ServiceOptions m_options;
    CServiceClock m_clock;
    CRouter m_router;
    CFaultPlan m_faults;
    std::mutex m_dataLock;
    CDatabase m_db;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_listener;
    std::atomic<bool> m_listenerDone{false};
    int m_port = 0;
    std::mutex m_stopLock;
    std::condition_variable m_stopSignal;
    bool m_stopping = false;
    unsigned m_releases = 0; // guarded by m_stopLock: how many times the held answers were let go
    std::atomic<int> m_heldAnswers{0};
    std::mutex m_logLock;
    mutable std::mutex m_receivedLock;
    std::vector<ReceivedCall> m_received; // guarded by m_receivedLock
};

} // namespace devservice
