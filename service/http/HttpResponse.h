// CHttpResponse: status, headers and body of an answer, split from the raw bytes that the
// socket client received or the URL cache stored. Header names are kept upper-cased. The
// response holds the answer's bytes (head and body) and shows its body in place: the client
// hands its receive buffer over instead of copying the body out of it.
#pragma once

#include "platform/Types.h"
#include "service/http/ByteBuffer.h"
#include "service/http/HttpHeaderMap.h"

#include <string_view>
#include <vector>

class CHttpResponse
{
public:
    CHttpResponse();
    CHttpResponse(CHttpResponse&& other) noexcept;
    CHttpResponse& operator=(CHttpResponse&& other) noexcept;
    virtual ~CHttpResponse() = default;

    // Empty headers and body, status 0; the answer's reservation is kept for the next one.
    void Reset();
    // 1 when the bytes held an answer head, 0 when not. The head ends at the first
    // "\r\n\r\n" (searched up to the first zero byte); every byte after it is the body. The
    // head's lines are read as CHttpHeadReader reads them. The bytes are copied; 0 when they
    // cannot be held.
    int Parse(const BYTE* bytes, int length);
    // Parse of the first length bytes of received, taken without a copy: the two buffers change
    // places, so received gets this response's earlier reservation, emptied.
    int TakeAnswer(CByteBuffer& received, int length);

    int GetStatusCode() const { return m_status; }
    int GetBody(std::vector<BYTE>& out) const
    {
        return CHttpHeaderMap::CopyBodyBytes(GetBodyData(), GetBodyLength(), out);
    }
    const BYTE* GetBodyData() const
    {
        return m_bodyEnd > m_bodyStart ? m_answer.GetData() + m_bodyStart : nullptr;
    }
    int GetBodyLength() const { return m_bodyEnd - m_bodyStart; }
    // The answer as it was split (head and body, a chunked body decoded, interim answers left
    // out); empty before a Parse or TakeAnswer. The URL cache stores these bytes.
    const BYTE* GetAnswerData() const { return m_answer.GetData(); }
    int GetAnswerLength() const { return m_answerLength; }
    const WCHAR* GetHeader(const WCHAR* upperName) const { return m_headers.GetHeader(upperName); }
    const CHttpHeaderMap& GetHeaders() const { return m_headers; }

    const WCHAR* GetAuthToken() const { return m_headers.GetHeader(u"AUTH-ORIVO"); }
    const WCHAR* GetCmnToken() const { return m_headers.GetHeader(u"CMN-ORIVO"); }
    const WCHAR* GetPortalAuthToken() const { return m_headers.GetHeader(u"AUTH-PILO"); }
    const WCHAR* GetPortalCmnToken() const { return m_headers.GetHeader(u"CMN-PILO"); }
    const WCHAR* GetUnauthorizedReason() const { return m_headers.GetHeader(u"UNAUTHORIZED-REASON"); }

private:
    // Splits the first length bytes of m_answer.
    int SplitAnswer(int length);
    bool ParseHead(std::string_view head);

    CHttpHeaderMap m_headers;
    int m_status = 0;
    CByteBuffer m_answer;
    int m_answerLength = 0;
    // The body is m_answer's bytes from m_bodyStart up to m_bodyEnd.
    int m_bodyStart = 0;
    int m_bodyEnd = 0;
};
