// CHttpRequest: an outgoing HTTP/1.1 request (method, host, port, path with query, headers,
// body) and its wire form: the head in the phone's ANSI code page, then the body of a POST.
//
// The head is only made from a path, host and headers that cannot change its lines: a CR, LF
// or other control character anywhere, or a blank in the path or host, makes FormatHead and
// Serialize fail (0) instead of sending a request other than the one built.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "service/http/HttpBodyParts.h"
#include "service/http/HttpHeaderMap.h"

#include <vector>

class CRequestStream;

enum HttpMethod
{
    HTTP_GET = 0,
    HTTP_HEAD = 1,
    HTTP_POST = 2,
    HTTP_PUT = 3,
    HTTP_DELETE = 4,
    HTTP_TRACE = 5,
    HTTP_CONNECT = 6,
};

class CHttpRequest
{
public:
    CHttpRequest() { Reset(); }
    virtual ~CHttpRequest() = default;

    // No headers, no body, GET, empty path and host, port 80.
    void Reset();
    void Clear() { Reset(); }

    bool SetMethod(int method);
    int GetMethod() const { return m_method; }
    // "GET" for any value outside 0 to 6.
    const WCHAR* GetMethodName() const;

    // Null gives false; otherwise stored, and true when not empty.
    bool SetHost(const WCHAR* host);
    const CString& GetHost() const { return m_host; }
    // Without the leading "/"; a query is part of it.
    bool SetPath(const WCHAR* path);
    const CString& GetPath() const { return m_path; }
    // 0 or less gives 80.
    bool SetPort(int port);
    int GetPort() const { return m_port; }

    bool SetContentType(const WCHAR* value) { return m_headers.SetHeader(u"Content-Type", value); }
    bool SetAuthHeader(const WCHAR* value) { return m_headers.SetHeader(u"AUTH-ORIVO", value); }
    bool SetCharset(const WCHAR* value) { return m_headers.SetHeader(u"CHARSET", value); }
    bool SetAccept(const WCHAR* value) { return m_headers.SetHeader(u"Accept", value); }
    bool SetUserAgent(const WCHAR* value) { return m_headers.SetHeader(u"User-Agent", value); }

    // The text as UTF-8, announced by "Content-Length".
    int SetBodyText(const WCHAR* text) { return m_headers.SetBodyText(text, true, true); }
    int SetBodyBytes(const BYTE* bytes, int length) { return m_headers.SetBodyBytes(bytes, length, true); }
    // The body becomes the parts (their files read only as the request is written out),
    // announced by "Content-Length"; it then takes the place of any body bytes. Empty parts
    // change nothing and give 0. Returns the body length.
    int SetBodyParts(CHttpBodyParts parts);
    const CHttpBodyParts& GetBodyParts() const { return m_bodyParts; }

    CHttpHeaderMap& GetHeaders() { return m_headers; }
    const CHttpHeaderMap& GetHeaders() const { return m_headers; }

    // The path and query: the key of the URL cache.
    CString GetPathAndQuery() const { return m_path; }
    // The head bytes followed by a zero byte; returns the head length, 0 when none can be made.
    int FormatHead(std::vector<BYTE>& out) const;
    // The body of a POST followed by a zero byte; 0 for every other method, and when a file of
    // the body cannot give its bytes.
    int GetPostBody(std::vector<BYTE>& out) const;
    // Writes the body of a POST to the stream (nothing for every other method); false when the
    // stream fails.
    bool WritePostBody(CRequestStream& stream) const;
    // Head and POST body gathered into one buffer, followed by a zero byte; returns their
    // length, 0 without a head or when a file of the body cannot give its bytes. The client
    // writes the same bytes without gathering them (CRequestStream).
    int Serialize(std::vector<BYTE>& out) const;

private:
    bool CanFormatHead() const;

    CHttpHeaderMap m_headers;
    CHttpBodyParts m_bodyParts;
    int m_method = HTTP_GET;
    CString m_path;
    CString m_host;
    int m_port = 80;
};
