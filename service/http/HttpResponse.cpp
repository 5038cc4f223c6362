#include "service/http/HttpResponse.h"

#include "platform/CString.h"
#include "platform/CodePage.h"
#include "platform/WideString.h"
#include "service/http/StringTokenizer.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

CString AnsiLineToWide(const char* line)
{
    const int needed = MultiByteToWideChar(CP_ACP, 0, line, -1, nullptr, 0);
    if (needed <= 1) {
        return CString();
    }
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    MultiByteToWideChar(CP_ACP, 0, line, -1, wide.data(), needed);
    wide.resize(static_cast<std::size_t>(needed - 1));
    return CString(std::move(wide));
}

// The decimal number after the first space: blanks skipped, digits up to the first other
// character. A value too large for an int stops at its largest.
int ReadStatus(const CString& line, int space)
{
    int i = space + 1;
    while (i < line.GetLength() && (line[i] == u' ' || line[i] == u'\t')) {
        ++i;
    }
    long long value = 0;
    for (; i < line.GetLength() && line[i] >= u'0' && line[i] <= u'9'; ++i) {
        value = value * 10 + (line[i] - u'0');
        if (value > INT_MAX) {
            return INT_MAX;
        }
    }
    return static_cast<int>(value);
}

} // namespace

void CHttpResponse::Reset()
{
    m_headers.Reset();
    m_status = 0;
}

int CHttpResponse::Parse(const BYTE* bytes, int length)
{
    if (bytes == nullptr || length <= 0) {
        return 0;
    }
    std::string copy(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    const char* text = copy.c_str();

    CStringTokenizer splitter(text, "\r\n\r\n");
    if (!splitter.NextToken()) {
        return 0;
    }
    const std::string head = splitter.GetToken();
    // Every byte after the end of the head is the body, zero bytes and short bodies included:
    // pictures (a BMP whose size has a zero byte, say) must arrive whole.
    const char* headEnd = std::strstr(text, "\r\n\r\n");
    if (headEnd != nullptr) {
        const int bodyStart = static_cast<int>(headEnd - text) + 4;
        if (bodyStart < length) {
            m_headers.SetBodyBytes(bytes + bodyStart, length - bodyStart, false);
        }
    }
    return ParseHead(head.c_str()) ? 1 : 0;
}

bool CHttpResponse::ParseHead(const char* head)
{
    CStringTokenizer lines(head, "\r\n");
    if (!lines.NextToken()) {
        return true;
    }
    const CString first = AnsiLineToWide(lines.GetToken());
    if (first.Find(u"HTTP") != 0) {
        return false;
    }
    const int space = first.Find(u' ');
    if (space < 0) {
        return false;
    }
    m_status = ReadStatus(first, space);

    while (lines.NextToken()) {
        const CString line = AnsiLineToWide(lines.GetToken());
        const int colon = line.Find(u':');
        if (colon < 0) {
            continue;
        }
        CString name = line.Left(colon);
        name.MakeUpper();
        name.Trim();
        CString value = line.Mid(colon + 1);
        value.Trim();
        m_headers.SetHeader(name.GetString(), value.GetString());
    }
    return true;
}
