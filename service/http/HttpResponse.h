// CHttpResponse: status, headers and body of an answer, split from the raw bytes that the
// socket client received or the URL cache stored. Header names are kept upper-cased.
#pragma once

#include "platform/Types.h"
#include "service/http/HttpHeaderMap.h"

#include <string_view>
#include <vector>

class CHttpResponse
{
public:
    CHttpResponse() = default;
    virtual ~CHttpResponse() = default;

    // Empty headers and body, status 0.
    void Reset();
    // 1 when the bytes held an answer head, 0 when not. The head ends at the first
    // "\r\n\r\n" (searched up to the first zero byte); every byte after it is the body. The
    // head's lines are read as CHttpHeadReader reads them.
    int Parse(const BYTE* bytes, int length);

    int GetStatusCode() const { return m_status; }
    int GetBody(std::vector<BYTE>& out) const { return m_headers.CopyBody(out); }
    const BYTE* GetBodyData() const { return m_headers.GetBodyData(); }
    int GetBodyLength() const { return m_headers.GetBodyLength(); }
    const WCHAR* GetHeader(const WCHAR* upperName) const { return m_headers.GetHeader(upperName); }
    const CHttpHeaderMap& GetHeaders() const { return m_headers; }

    const WCHAR* GetAuthToken() const { return m_headers.GetHeader(u"AUTH-ORIVO"); }
    const WCHAR* GetCmnToken() const { return m_headers.GetHeader(u"CMN-ORIVO"); }
    const WCHAR* GetPortalAuthToken() const { return m_headers.GetHeader(u"AUTH-PILO"); }
    const WCHAR* GetPortalCmnToken() const { return m_headers.GetHeader(u"CMN-PILO"); }
    const WCHAR* GetUnauthorizedReason() const { return m_headers.GetHeader(u"UNAUTHORIZED-REASON"); }

private:
    bool ParseHead(std::string_view head);

    CHttpHeaderMap m_headers;
    int m_status = 0;
};
