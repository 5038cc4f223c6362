/*
 * Keeps each header name with a list of values, beside one body held as bytes, and turns the
 * headers into wire text. Setting a body can write Content-Length in the same step; without that
 * flag the header stays as it was, even when the body changes. FormatHeaders covers the headers
 * alone, and the body is fetched separately.
 */
#include "service/http/HttpHeaderMap.h"

#include "platform/CodePage.h"
#include "platform/WideFormat.h"
#include "service/http/Utf8String.h"

#include <cstring>
#include <string>

bool CHttpHeaderMap::SetHeader(const WCHAR* name, const WCHAR* value)
{
    if (name == nullptr || value == nullptr) {
        return false;
    }
    CSimpleArray<CString> values;
    values.Add(CString(value));
    const CString key(name);
    if (m_headers.FindKey(key) >= 0) {
        // Replacing the list under its key, rather than removing and adding, is what keeps the
        // header's place in the order.
        m_headers.SetAt(key, values);
    } else {
        m_headers.Add(key, values);
    }
    return true;
}

bool CHttpHeaderMap::RemoveHeader(const WCHAR* name)
{
    return name != nullptr && m_headers.Remove(CString(name));
}

const WCHAR* CHttpHeaderMap::GetHeader(const WCHAR* name) const
{
    if (name == nullptr) {
        return nullptr;
    }
    const int index = m_headers.FindKey(CString(name));
    if (index < 0) {
        return nullptr;
    }
    const CSimpleArray<CString>& values = m_headers.GetValueAt(index);
    // The pointer leads into the map's own string, so it must not be used after this header is set
    // again or removed.
    return values.GetSize() > 0 ? values[0].GetString() : nullptr;
}

CString CHttpHeaderMap::FormatHeaders() const
{
    CString block;
    for (int i = 0; i < m_headers.GetSize(); ++i) {
        const CString& name = m_headers.GetKeyAt(i);
        const CSimpleArray<CString>& values = m_headers.GetValueAt(i);
        block += name;
        block += u": ";
        // Several values of one name share a line, parted by a blank: "a" and "b" give "name: a
        // b".
        for (int v = 0; v < values.GetSize(); ++v) {
            if (v > 0) {
                block += u' ';
            }
            block += values[v];
        }
        // The charset goes into the wire text only; the stored value stays as it was set. Both
        // texts must match exactly, capitals included.
        if (name == u"CONTENT-TYPE" && values.GetSize() > 0 && values[0] == u"TEXT/XML") {
            block += u"; charset=utf-8";
        }
        block += u"\r\n";
    }
    return block;
}

int CHttpHeaderMap::SetBodyText(const WCHAR* text, bool addLengthHeader, bool asUtf8)
{
    if (text == nullptr) {
        return 0;
    }
    std::string bytes;
    if (asUtf8) {
        CUtf8String utf8;
        utf8.SetWide(text);
        if (utf8.GetUtf8() != nullptr) {
            bytes = utf8.GetUtf8();
        }
    } else {
        // A length of -1 reads up to the terminator and counts it: "abc" needs 4 bytes, and the
        // resize below cuts the body back to 3.
        const int needed = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
        if (needed > 0) {
            bytes.assign(static_cast<std::size_t>(needed), '\0');
            WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), needed, nullptr, nullptr);
            bytes.resize(std::strlen(bytes.c_str()));
        }
    }
    const int count = static_cast<int>(bytes.size());
    if (count > 0) {
        m_body.assign(bytes.begin(), bytes.end());
    }
    if (addLengthHeader) {
        // The length comes from the body held, not from this text: an empty text over a body of 5
        // bytes writes 5, though 0 is returned.
        SetHeader(u"Content-Length", CString(FormatWide(u"%d", GetBodyLength())).GetString());
    }
    return count;
}

int CHttpHeaderMap::SetBodyBytes(const BYTE* bytes, int length, bool addLengthHeader)
{
    if (bytes == nullptr || length <= 0) {
        return 0;
    }
    m_body.assign(bytes, bytes + length);
    if (addLengthHeader) {
        SetHeader(u"Content-Length", CString(FormatWide(u"%d", length)).GetString());
    }
    return length;
}

int CHttpHeaderMap::CopyBody(std::vector<BYTE>& out) const
{
    return CopyBodyBytes(GetBodyData(), GetBodyLength(), out);
}

int CHttpHeaderMap::CopyBodyBytes(const BYTE* bytes, int length, std::vector<BYTE>& out)
{
    if (bytes == nullptr || length <= 0) {
        return 0;
    }
    out.assign(bytes, bytes + length);
    // The closing zero is not in the returned length: 3 body bytes make a vector of 4 and give 3.
    out.push_back(0);
    return length;
}

void CHttpHeaderMap::RemoveAll()
{
    // Headers and body go together, so no Content-Length outlives the body it counted.
    m_headers.RemoveAll();
    m_body.clear();
}
