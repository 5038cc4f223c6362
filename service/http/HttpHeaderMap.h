// CHttpHeaderMap: the headers that requests and answers share, a request's body, and the
// header block of the wire form. Names keep the order in which they were first set and are
// compared exactly (case-sensitive).
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/SimpleMap.h"
#include "platform/Types.h"

#include <vector>

class CHttpHeaderMap
{
public:
    CHttpHeaderMap() = default;
    virtual ~CHttpHeaderMap() = default;

    // False when name or value is null. A present name keeps its place and gets the one value.
    bool SetHeader(const WCHAR* name, const WCHAR* value);
    // False when the name was not present.
    bool RemoveHeader(const WCHAR* name);
    // The first value of the name, or null.
    const WCHAR* GetHeader(const WCHAR* name) const;
    int GetHeaderCount() const { return m_headers.GetSize(); }
    const CString& GetHeaderName(int index) const { return m_headers.GetKeyAt(index); }
    const CSimpleArray<CString>& GetHeaderValues(int index) const { return m_headers.GetValueAt(index); }

    // "name: value\r\n" for every header in order.
    CString FormatHeaders() const;

    // The text's bytes (UTF-8 or the ANSI code page) up to their first zero become the body;
    // an empty text keeps the body held. With the flag "Content-Length" gives the body length.
    // Returns the byte count of the text.
    int SetBodyText(const WCHAR* text, bool addLengthHeader, bool asUtf8);
    // Null bytes or a length of 0 change nothing and give 0.
    int SetBodyBytes(const BYTE* bytes, int length, bool addLengthHeader);
    // A copy of the body followed by a zero byte; returns the body length (0 without a body,
    // and then the output is left alone).
    int CopyBody(std::vector<BYTE>& out) const;
    // CopyBody's copy of any body bytes.
    static int CopyBodyBytes(const BYTE* bytes, int length, std::vector<BYTE>& out);
    const BYTE* GetBodyData() const { return m_body.empty() ? nullptr : m_body.data(); }
    int GetBodyLength() const { return static_cast<int>(m_body.size()); }

    void RemoveAll();
    void Reset() { RemoveAll(); }

private:
    CSimpleMap<CString, CSimpleArray<CString>> m_headers;
    std::vector<BYTE> m_body;
};
