#include "service/http/HttpClient.h"

#include "service/http/ServiceHosts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kHeadEnd[] = "\r\n\r\n";
constexpr char kLengthName[] = "CONTENT-LENGTH";

// The index of the first "\r\n\r\n" among the bytes before the first zero byte, or -1.
int FindHeadEnd(const BYTE* bytes, int length)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    const int textLength = static_cast<int>(std::find(text, text + length, '\0') - text);
    const char* found = std::search(text, text + textLength, kHeadEnd, kHeadEnd + 4);
    return found == text + textLength ? -1 : static_cast<int>(found - text);
}

// The Content-Length of the head: the number 15 bytes after the name ("CONTENT-LENGTH" and its
// colon), blanks skipped. 0 without the header or without digits; -1 when the number passes
// the limit.
long long ReadContentLength(const BYTE* head, int headLength, long long limit)
{
    std::string upper(reinterpret_cast<const char*>(head), static_cast<std::size_t>(headLength));
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    const std::size_t found = upper.find(kLengthName);
    if (found == std::string::npos) {
        return -2;
    }
    std::size_t i = found + 15;
    while (i < upper.size() && (upper[i] == ' ' || upper[i] == '\t')) {
        ++i;
    }
    long long value = 0;
    for (; i < upper.size() && upper[i] >= '0' && upper[i] <= '9'; ++i) {
        value = value * 10 + (upper[i] - '0');
        if (value > limit) {
            return -1;
        }
    }
    return value;
}

} // namespace

CHttpClient::CHttpClient()
{
    // Head, body and one chunk of slack: nothing a valid answer needs is refused.
    m_socket.SetReceiveLimit(kMaxHeadLength + kMaxContentLength + CSocket::kChunkSize);
}

bool CHttpClient::OpenSocket()
{
    if (m_socket.GetHandle() != INVALID_SOCKET) {
        return false;
    }
    return m_socket.Create();
}

int CHttpClient::SendRequest(const CHttpRequest& request)
{
    std::vector<BYTE> wire;
    int length = 0;
    if (request.GetHeaders().GetHeader(u"AUTH-ORIVO") != nullptr &&
        !IsServiceHost(request.GetHost().GetString())) {
        CHttpRequest withoutKey = request;
        withoutKey.GetHeaders().RemoveHeader(u"AUTH-ORIVO");
        length = withoutKey.Serialize(wire);
    } else {
        length = request.Serialize(wire);
    }
    if (length <= 0) {
        return 0;
    }
    const int sent = m_socket.QueueBytes(wire.data(), length);
    return sent == length ? length : 0;
}

int CHttpClient::ReceiveResponse(const CHttpRequest& request, CHttpResponse& response, int milliseconds)
{
    if (SendRequest(request) <= 0) {
        return 0;
    }
    bool headFound = false;
    int headLength = 0;
    long long contentLength = 0;
    for (;;) {
        m_socket.SelectReadable(milliseconds);
        if (!m_socket.IsReadable()) {
            return 0;
        }
        if (m_socket.ReceiveChunk() <= 0) {
            return 0;
        }
        const int received = m_socket.GetReceiveBufferLength();
        if (!headFound) {
            const int end = FindHeadEnd(m_socket.GetReceiveBufferData(), received);
            if (end < 0) {
                if (received > kMaxHeadLength) {
                    return 0;
                }
                continue;
            }
            headFound = true;
            headLength = end + 4;
            if (headLength > kMaxHeadLength) {
                return 0;
            }
            contentLength = ReadContentLength(m_socket.GetReceiveBufferData(), headLength, kMaxContentLength);
            if (contentLength == -1) {
                return 0;
            }
            if (contentLength == -2) {
                // Without a Content-Length the answer is its head.
                return headLength;
            }
        }
        if (received >= headLength + contentLength) {
            return static_cast<int>(headLength + contentLength);
        }
    }
}

bool CHttpClient::Execute(const CHttpRequest& request, CHttpResponse& response, int milliseconds)
{
    if (!m_socket.Connect(request.GetHost().GetString(), request.GetPort(), milliseconds)) {
        m_socket.Close();
        return false;
    }
    const int length = ReceiveResponse(request, response, milliseconds);
    if (length <= 0) {
        return false;
    }
    return response.Parse(m_socket.GetReceiveBufferData(), length) > 0;
}
