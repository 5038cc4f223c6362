// CHttpClient: one HTTP/1.1 exchange over a new TCP connection: connect, send the whole
// request at once, wait for the answer to begin, receive until its head and Content-Length are
// complete, split it into the response message.
//
// Every wait is bounded by the caller's milliseconds: the connect, the first bytes and each
// later wait for more bytes. A cancel attached to the calling thread (platform::CNetCancel,
// which the request manager raises from its Cancel) ends whichever wait is running, and the
// exchange then fails. An answer whose head does not end within kMaxHeadLength bytes, whose
// Content-Length is above kMaxContentLength, or that stops before it is complete, fails (0 or
// false); it never counts as a partial success.
//
// The member's authentication header goes only to the service's own hosts (ServiceHosts.h):
// a request for any other host is sent without it.
#pragma once

#include "platform/Types.h"
#include "service/http/HttpRequest.h"
#include "service/http/HttpResponse.h"
#include "service/http/Socket.h"

class CHttpClient
{
public:
    static constexpr int kMaxHeadLength = 64 * 1024;
    static constexpr int kMaxContentLength = 32 * 1024 * 1024;

    CHttpClient();
    virtual ~CHttpClient() = default;

    // True when the socket had no handle and one was made.
    bool OpenSocket();
    void CloseSocket() { m_socket.Close(); }
    // The serialised length when every byte was sent, else 0.
    int SendRequest(const CHttpRequest& request);
    // Sends the request and receives the answer; its length in bytes, 0 on failure.
    int ReceiveResponse(const CHttpRequest& request, CHttpResponse& response, int milliseconds);
    // The whole exchange; the socket stays open for the caller to close.
    bool Execute(const CHttpRequest& request, CHttpResponse& response, int milliseconds);

    // Every byte received (the URL cache stores exactly these).
    const BYTE* GetReceivedData() const { return m_socket.GetReceiveBufferData(); }
    int GetReceivedLength() const { return m_socket.GetReceiveBufferLength(); }
    CSocket& GetSocket() { return m_socket; }

private:
    CSocket m_socket;
};
