/*
 * Turns method, host, path, headers and body into the bytes of an HTTP/1.1 request. FormatHead
 * makes the head and WritePostBody streams the body; CHttpClient uses the two in turn, while
 * Serialize joins them in one buffer. The body is either the parts given to SetBodyParts or the
 * bytes in the header map; parts win when both are there, and only a POST writes one.
 */
#include "service/http/HttpRequest.h"

#include "platform/CodePage.h"
#include "platform/WideFormat.h"
#include "service/http/RequestStream.h"

#include <cstring>

namespace {

bool IsControl(WCHAR c)
{
    // Takes in tab, CR, LF and zero. A CR LF inside a text would end its line early and turn the
    // rest into a header of its own.
    return c < 0x20 || c == 0x7F;
}

bool HoldsControl(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        if (IsControl(text[i])) {
            return true;
        }
    }
    return false;
}

bool HoldsBlankOrControl(const CString& text)
{
    return text.Find(u' ') >= 0 || HoldsControl(text);
}

// Whatever write puts into a stream, appended to out.
template <typename Write>
bool Gather(std::vector<BYTE>& out, Write write)
{
    CByteBuffer buffer;
    // The callback stands where the socket is in a real send: it takes each block and empties the
    // buffer for the next. Finish is needed for the bytes still held at the end.
    CRequestStream stream(buffer, [&out](CByteBuffer& block) {
        out.insert(out.end(), block.GetData(), block.GetData() + block.GetLength());
        block.Clear(BUFFER_UNLOCKED);
        return true;
    });
    return write(stream) && stream.Finish();
}

} // namespace

void CHttpRequest::Reset()
{
    m_headers.Reset();
    m_bodyParts.RemoveAll();
    m_method = HTTP_GET;
    m_path.Empty();
    m_host.Empty();
    m_port = 80;
}

bool CHttpRequest::SetMethod(int method)
{
    m_method = method;
    return true;
}

const WCHAR* CHttpRequest::GetMethodName() const
{
    static const WCHAR* const names[] = {u"GET", u"HEAD", u"POST", u"PUT", u"DELETE", u"TRACE", u"CONNECT"};
    // SetMethod stores any number, so the range is tested here: -1 or 7 is written as GET. The
    // number indexes the table, so its order and this bound must change together.
    if (m_method < 0 || m_method > 6) {
        return names[0];
    }
    return names[m_method];
}

bool CHttpRequest::SetHost(const WCHAR* host)
{
    if (host == nullptr) {
        return false;
    }
    // An empty host replaces the old one although false is returned; null leaves the old one in
    // place. SetPath does the same.
    m_host = host;
    return !m_host.IsEmpty();
}

bool CHttpRequest::SetPath(const WCHAR* path)
{
    if (path == nullptr) {
        return false;
    }
    m_path = path;
    return !m_path.IsEmpty();
}

bool CHttpRequest::SetPort(int port)
{
    m_port = port > 0 ? port : 80;
    return true;
}

bool CHttpRequest::CanFormatHead() const
{
    // A blank would split the request line: the path "a b" would give "GET /a b HTTP/1.1", four
    // words instead of three.
    if (HoldsBlankOrControl(m_path) || HoldsBlankOrControl(m_host)) {
        return false;
    }
    for (int i = 0; i < m_headers.GetHeaderCount(); ++i) {
        const CString& name = m_headers.GetHeaderName(i);
        if (name.IsEmpty() || HoldsBlankOrControl(name) || name.Find(u':') >= 0) {
            return false;
        }
        const CSimpleArray<CString>& values = m_headers.GetHeaderValues(i);
        for (int v = 0; v < values.GetSize(); ++v) {
            // Blanks are allowed in a value, unlike in a name, so only control characters are
            // looked for.
            if (HoldsControl(values[v])) {
                return false;
            }
        }
    }
    return true;
}

int CHttpRequest::FormatHead(std::vector<BYTE>& out) const
{
    if (!CanFormatHead()) {
        return 0;
    }
    CString head;
    head += GetMethodName();
    // The slash is written here, so a path is held without its leading one: "x/y" gives "/x/y",
    // and an empty path gives "/".
    head += u" /";
    head += m_path;
    head += u" HTTP/1.1\r\nHost: ";
    head += m_host;
    head += u"\r\n";
    head += m_headers.FormatHeaders();
    head += u"\r\n";

    // Two bytes for each character are enough for a double-byte code page. The last byte is kept
    // from the conversion and stays zero, which strlen below needs: 100 characters get 201 bytes,
    // of which 200 are offered.
    std::vector<char> bytes(static_cast<std::size_t>(head.GetLength()) * 2 + 1, '\0');
    const int written = WideCharToMultiByte(CP_ACP, 0, head.GetString(), head.GetLength(), bytes.data(),
                                            static_cast<int>(bytes.size()) - 1, nullptr, nullptr);
    if (written <= 0) {
        return 0;
    }
    const int length = static_cast<int>(std::strlen(bytes.data()));
    out.assign(bytes.begin(), bytes.begin() + length);
    out.push_back(0);
    return length;
}

int CHttpRequest::SetBodyParts(CHttpBodyParts parts)
{
    if (parts.IsEmpty()) {
        return 0;
    }
    m_bodyParts = std::move(parts);
    // Read from the member, since the argument has been moved from. It replaces a Content-Length
    // set for an earlier body.
    m_headers.SetHeader(u"Content-Length", CString(FormatWide(u"%d", m_bodyParts.GetLength())).GetString());
    return m_bodyParts.GetLength();
}

bool CHttpRequest::WritePostBody(CRequestStream& stream) const
{
    if (m_method != HTTP_POST) {
        // Nothing to write counts as success; false would make the send of a GET fail.
        return true;
    }
    if (!m_bodyParts.IsEmpty()) {
        return stream.WriteBody(m_bodyParts);
    }
    return stream.Write(m_headers.GetBodyData(), m_headers.GetBodyLength());
}

int CHttpRequest::GetPostBody(std::vector<BYTE>& out) const
{
    if (m_method != HTTP_POST) {
        return 0;
    }
    if (m_bodyParts.IsEmpty()) {
        return m_headers.CopyBody(out);
    }
    // Gathered aside and swapped in at the end, so a file that cannot be read leaves the caller's
    // vector untouched.
    std::vector<BYTE> body;
    body.reserve(static_cast<std::size_t>(m_bodyParts.GetLength()) + 1);
    if (!Gather(body, [this](CRequestStream& stream) { return WritePostBody(stream); })) {
        return 0;
    }
    body.push_back(0);
    out.swap(body);
    return m_bodyParts.GetLength();
}

int CHttpRequest::Serialize(std::vector<BYTE>& out) const
{
    std::vector<BYTE> head;
    const int headLength = FormatHead(head);
    if (headLength <= 0) {
        return 0;
    }
    std::vector<BYTE> wire;
    const bool written = Gather(wire, [&](CRequestStream& stream) {
        return stream.Write(head.data(), headLength) && WritePostBody(stream);
    });
    if (!written) {
        return 0;
    }
    // Taken before the closing zero is added, so the result counts wire bytes only.
    const int length = static_cast<int>(wire.size());
    wire.push_back(0);
    out.swap(wire);
    return length;
}
