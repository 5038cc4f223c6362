/*
 * Runs HTTP exchanges over one socket: the head is formatted, head and body go out through the
 * socket's send buffer, and received bytes are fed to a CHttpAnswerReader until it reports an end.
 * One deadline, taken before the send, covers sending and receiving, and each single wait is also
 * held to the caller's milliseconds. Execute connects by itself, while SendRequest and
 * ReceiveResponse use the socket as it stands.
 */
#include "service/http/HttpClient.h"

#include "platform/Clock.h"
#include "service/http/HttpAnswerReader.h"
#include "service/http/RequestStream.h"
#include "service/http/ServiceHosts.h"

#include <algorithm>
#include <atomic>

namespace {

// Shared by all clients of the process, hence atomic; it changes only through CExchangeUnderWay.
std::atomic<int> g_exchangesUnderWay{0};

// Counts an exchange as under way for as long as it lives.
class CExchangeUnderWay
{
public:
    CExchangeUnderWay() { g_exchangesUnderWay.fetch_add(1, std::memory_order_acq_rel); }
    ~CExchangeUnderWay() { g_exchangesUnderWay.fetch_sub(1, std::memory_order_acq_rel); }
    // A copy would subtract a second time for one addition.
    CExchangeUnderWay(const CExchangeUnderWay&) = delete;
    CExchangeUnderWay& operator=(const CExchangeUnderWay&) = delete;
};

} // namespace

int CHttpClient::GetExchangesUnderWay()
{
    return g_exchangesUnderWay.load(std::memory_order_acquire);
}

CHttpClient::CHttpClient()
{
    SetBodyLimit(kMaxContentLength);
}

void CHttpClient::SetBodyLimit(int bytes)
{
    // A negative limit becomes 0, and the cap keeps the sum below far inside an int: 65536 +
    // 33554432 = 33619968, plus one chunk.
    m_bodyLimit = std::clamp(bytes, 0, kMaxContentLength);
    // Head, body and one chunk of slack: nothing an answer within the limits needs is refused.
    m_socket.SetReceiveLimit(kMaxHeadLength + m_bodyLimit + CSocket::kChunkSize);
}

bool CHttpClient::OpenSocket()
{
    if (m_socket.GetHandle() != INVALID_SOCKET) {
        return false;
    }
    return m_socket.Create();
}

int CHttpClient::FormatHead(const CHttpRequest& request, std::vector<BYTE>& head)
{
    if (request.GetHeaders().GetHeader(u"AUTH-ORIVO") != nullptr &&
        !IsServiceHost(request.GetHost().GetString())) {
        // The header is taken from a copy, so the caller's request keeps it for a later send to a
        // service host.
        CHttpRequest withoutKey = request;
        withoutKey.GetHeaders().RemoveHeader(u"AUTH-ORIVO");
        return withoutKey.FormatHead(head);
    }
    return request.FormatHead(head);
}

int CHttpClient::SendHeadAndBody(const std::vector<BYTE>& head, int headLength, const CHttpRequest& request,
                                 int milliseconds, ULONGLONG deadline)
{
    if (headLength <= 0) {
        return 0;
    }
    long long sent = 0;
    // The stream fills the socket's own send buffer and calls back to have it emptied. The count
    // grows in that callback, so after Finish it holds the bytes the socket really took, head and
    // body together.
    CRequestStream stream(m_socket.GetSendBuffer(), [this, milliseconds, deadline, &sent](CByteBuffer&) {
        return SendHeld(milliseconds, deadline, sent);
    });
    if (!stream.Write(head.data(), headLength) || !request.WritePostBody(stream) || !stream.Finish()) {
        // The rest of a request that broke off must not go out ahead of the next one.
        m_socket.GetSendBuffer().Clear(BUFFER_LOCKED);
        return 0;
    }
    return static_cast<int>(sent);
}

bool CHttpClient::SendHeld(int milliseconds, ULONGLONG deadline, long long& sent)
{
    // The socket takes what the server makes room for, a flush at a time, and each wait for room
    // counts from the last progress.
    while (m_socket.GetSendBuffer().GetLength() > 0) {
        int wait = 0;
        // Worked out anew in each round: progress restarts the milliseconds but never moves the
        // deadline.
        if (!GetWaitBefore(deadline, milliseconds, wait)) {
            return false;
        }
        m_socket.SetTimeout(wait);
        const int flushed = m_socket.Flush();
        if (flushed <= 0) {
            return false;
        }
        sent += flushed;
    }
    return true;
}

int CHttpClient::SendRequest(const CHttpRequest& request)
{
    std::vector<BYTE> head;
    return SendHeadAndBody(head, FormatHead(request, head), request, m_answerTimeLimit, GetAnswerDeadline());
}

int CHttpClient::ReceiveResponse(const CHttpRequest& request, CHttpResponse& response, int milliseconds)
{
    const ULONGLONG deadline = GetAnswerDeadline();
    std::vector<BYTE> head;
    if (SendHeadAndBody(head, FormatHead(request, head), request, milliseconds, deadline) <= 0) {
        return 0;
    }
    // The answer stays in the receive buffer, to be read through GetReceivedData; it is Execute
    // that splits it into a response.
    return ReceiveAnswer(milliseconds, deadline);
}

ULONGLONG CHttpClient::GetAnswerDeadline() const
{
    // A negative limit counts as 0: the deadline is then the present moment and the first
    // GetWaitBefore fails.
    return platform::GetClockMilliseconds() + static_cast<ULONGLONG>(std::max(m_answerTimeLimit, 0));
}

bool CHttpClient::GetWaitBefore(ULONGLONG deadline, int milliseconds, int& wait)
{
    const ULONGLONG now = platform::GetClockMilliseconds();
    if (now >= deadline) {
        return false;
    }
    // With 300 ms left and 1000 asked for, the wait is 300. The test above keeps the unsigned
    // difference from wrapping.
    wait = static_cast<int>(
        std::min<ULONGLONG>(static_cast<ULONGLONG>(std::max(milliseconds, 0)), deadline - now));
    return true;
}

int CHttpClient::ReceiveAnswer(int milliseconds, ULONGLONG deadline)
{
    // Cleared before the first wait, so that a time-out here does not report the refusal of an
    // earlier answer.
    m_bodyRefused = false;
    CHttpAnswerReader reader(kMaxHeadLength, m_bodyLimit);
    bool reserved = false;
    for (;;) {
        int wait = 0;
        if (!GetWaitBefore(deadline, milliseconds, wait)) {
            return 0;
        }
        m_socket.SelectReadable(wait);
        if (!m_socket.IsReadable()) {
            return 0;
        }
        // Stays failed when the receive brings nothing although the peer has not closed.
        CHttpAnswerReader::State state = CHttpAnswerReader::kFailed;
        if (m_socket.ReceiveChunk() > 0) {
            state = reader.Read(m_socket.GetReceiveBuffer());
        } else if (m_socket.HasPeerClosed()) {
            state = reader.ReadEnd(m_socket.GetReceiveBuffer());
        }
        if (state == CHttpAnswerReader::kComplete) {
            return reader.GetAnswerLength();
        }
        if (state == CHttpAnswerReader::kTooLong) {
            // The head alone counts as the answer, so the caller goes on as with a success and the
            // flag tells the difference.
            m_bodyRefused = true;
            return reader.GetHeadLength();
        }
        if (state == CHttpAnswerReader::kFailed) {
            return 0;
        }
        const long long expected = reader.GetExpectedLength();
        // A body over the limit has already ended the loop as kTooLong, so the expected length
        // fits an int. The flag keeps the resize to one round.
        if (!reserved && expected >= 0) {
            // Room for the announced answer at once, and a receive's worth past it.
            m_socket.GetReceiveBuffer().Resize(static_cast<int>(expected) + CSocket::kChunkSize);
            reserved = true;
        }
    }
}

bool CHttpClient::Execute(const CHttpRequest& request, CHttpResponse& response, int milliseconds)
{
    std::vector<BYTE> head;
    const int headLength = FormatHead(request, head);
    if (headLength <= 0) {
        return false;
    }
    // Made before the connect so that its wait is counted too; the destructor takes the count back
    // on whichever return follows.
    const CExchangeUnderWay underWay;
    if (!m_socket.Connect(request.GetHost().GetString(), request.GetPort(), milliseconds)) {
        // Only a failed connect closes the socket here; after a later failure it is left open for
        // the caller.
        m_socket.Close();
        return false;
    }
    // The answer's time runs from the send on.
    const ULONGLONG deadline = GetAnswerDeadline();
    if (SendHeadAndBody(head, headLength, request, milliseconds, deadline) <= 0) {
        return false;
    }
    const int answerLength = ReceiveAnswer(milliseconds, deadline);
    return answerLength > 0 && response.TakeAnswer(m_socket.GetReceiveBuffer(), answerLength) > 0;
}
