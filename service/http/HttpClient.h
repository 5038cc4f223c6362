// CHttpClient: one HTTP/1.1 exchange over a new TCP connection: the request's head is made
// first (a request that cannot be written never opens a connection), then connect, send the
// request (the head and the body written out a block at a time, CRequestStream: an upload's
// files are read as they are sent, never gathered into one buffer), receive until the answer is complete as
// HTTP/1.1 frames it (CHttpAnswerReader: interim answers skipped, Content-Length, chunked, or up to the
// close) and split it into the response message.
//
// Every wait has a limit. The connect, each wait for the server to take more of the request
// (counted from the last byte it took, so a send that keeps moving goes on), the first bytes
// and each later wait for more bytes get the caller's milliseconds; the whole exchange, from
// the send to the answer's last byte, gets its own time limit (SetAnswerTimeLimit), so a
// server that takes or sends a byte now and then cannot hold the
// exchange. A body longer than the body limit (SetBodyLimit) is not read on: the exchange ends
// with the answer's head alone, as an answer without a body (WasBodyRefused tells). A cancel
// attached to the calling thread (platform::CNetCancel, which the request manager raises from its
// Cancel) ends whichever wait is running, and the exchange then fails. Every time-out is measured
// on the platform clock alone, never on the real one: whoever drives the clock by hand (the tests)
// decides when a wait runs out, and GetExchangesUnderWay tells them when one is waiting. An answer
// whose head does not end within kMaxHeadLength bytes, whose framing is broken, or that stops
// before it is complete, fails (0 or false); it never counts as a partial success.
//
// The member's authentication header goes only to the service's own hosts (ServiceHosts.h):
// a request for any other host is sent without it.
#pragma once

#include "platform/Types.h"
#include "service/http/HttpRequest.h"
#include "service/http/HttpResponse.h"
#include "service/http/Socket.h"

#include <vector>

class CHttpClient
{
public:
    static constexpr int kMaxHeadLength = 64 * 1024;
    static constexpr int kMaxContentLength = 32 * 1024 * 1024;
    static constexpr int kDefaultAnswerTimeLimit = 60000;

    CHttpClient();
    virtual ~CHttpClient() = default;

    // True when the socket had no handle and one was made.
    bool OpenSocket();
    void CloseSocket() { m_socket.Close(); }
    // The request's length when every byte was sent within the answer's time limit, else 0.
    int SendRequest(const CHttpRequest& request);
    // Sends the request and receives the answer; its length in bytes, 0 on failure.
    int ReceiveResponse(const CHttpRequest& request, CHttpResponse& response, int milliseconds);
    // The whole exchange; the socket stays open for the caller to close.
    bool Execute(const CHttpRequest& request, CHttpResponse& response, int milliseconds);
    // The most time a whole answer may take, in milliseconds of the platform clock.
    void SetAnswerTimeLimit(int milliseconds) { m_answerTimeLimit = milliseconds; }
    // How many exchanges (Execute) of every client in the process are under way now, from the
    // connect to the last byte of the answer: their time-outs are running on the clock.
    static int GetExchangesUnderWay();
    // The most bytes of a body read (at most kMaxContentLength; kMaxContentLength at first).
    void SetBodyLimit(int bytes);
    // Whether the last exchange's body was over the limit and left unread.
    bool WasBodyRefused() const { return m_bodyRefused; }

    // The receive buffer: what came of an answer not handed to a response (a complete answer
    // changes hands with the response's buffer, which then holds it; see GetAnswerData there).
    const BYTE* GetReceivedData() const { return m_socket.GetReceiveBufferData(); }
    int GetReceivedLength() const { return m_socket.GetReceiveBufferLength(); }
    CSocket& GetSocket() { return m_socket; }

private:
    // The head of the request as it goes to its host; 0 when it cannot be written.
    static int FormatHead(const CHttpRequest& request, std::vector<BYTE>& head);
    // The head and the body written out, each wait for the server to take more at most the
    // milliseconds and none past the deadline; the request's length when every byte was sent,
    // else 0.
    int SendHeadAndBody(const std::vector<BYTE>& head, int headLength, const CHttpRequest& request,
                        int milliseconds, ULONGLONG deadline);
    // Sends what the send buffer holds, as SendHeadAndBody waits; false when not all of it went.
    bool SendHeld(int milliseconds, ULONGLONG deadline, long long& sent);
    // The clock's time at which an answer whose send begins now must be complete.
    ULONGLONG GetAnswerDeadline() const;
    // The next wait: the milliseconds, cut short by the deadline; false once it has passed.
    static bool GetWaitBefore(ULONGLONG deadline, int milliseconds, int& wait);
    // Receives until the answer is complete; its length, 0 on failure.
    int ReceiveAnswer(int milliseconds, ULONGLONG deadline);

    CSocket m_socket;
    int m_answerTimeLimit = kDefaultAnswerTimeLimit;
    int m_bodyLimit = kMaxContentLength;
    bool m_bodyRefused = false;
};
