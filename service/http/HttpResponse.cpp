#include "service/http/HttpResponse.h"

#include "platform/CString.h"
#include "platform/CodePage.h"
#include "platform/WideString.h"
#include "service/http/HttpHeadReader.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

CString AnsiToWide(std::string_view text)
{
    if (text.empty()) {
        return CString();
    }
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) {
        return CString();
    }
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), needed);
    return CString(std::move(wide));
}

} // namespace

CHttpResponse::CHttpResponse()
{
    // A parsed answer is held whole, whatever its length, as the bytes given to Parse are.
    m_answer.SetLimit(std::numeric_limits<int>::max());
}

CHttpResponse::CHttpResponse(CHttpResponse&& other) noexcept : CHttpResponse()
{
    *this = std::move(other);
}

CHttpResponse& CHttpResponse::operator=(CHttpResponse&& other) noexcept
{
    if (&other != this) {
        m_headers = other.m_headers;
        m_status = other.m_status;
        m_answer.Swap(other.m_answer, BUFFER_UNLOCKED);
        m_answerLength = other.m_answerLength;
        m_bodyStart = other.m_bodyStart;
        m_bodyEnd = other.m_bodyEnd;
        other.Reset();
    }
    return *this;
}

void CHttpResponse::Reset()
{
    m_headers.Reset();
    m_status = 0;
    m_answer.Truncate(0);
    m_answerLength = 0;
    m_bodyStart = 0;
    m_bodyEnd = 0;
}

int CHttpResponse::Parse(const BYTE* bytes, int length)
{
    if (bytes == nullptr || length <= 0) {
        return 0;
    }
    m_answer.Truncate(0);
    if (!m_answer.Append(bytes, length, BUFFER_UNLOCKED)) {
        m_answerLength = m_bodyStart = m_bodyEnd = 0;
        return 0;
    }
    return SplitAnswer(length);
}

int CHttpResponse::TakeAnswer(CByteBuffer& received, int length)
{
    if (length <= 0 || length > received.GetLength()) {
        return 0;
    }
    m_answer.Swap(received, BUFFER_LOCKED);
    received.Truncate(0);
    return SplitAnswer(length);
}

int CHttpResponse::SplitAnswer(int length)
{
    m_answerLength = length;
    m_bodyStart = m_bodyEnd = 0;
    // The head is looked for in the text before the first zero byte; the body stays where it is
    // in the answer, so nothing but the head is copied here, and a long body is not scanned.
    const std::string_view bytesView(reinterpret_cast<const char*>(m_answer.GetData()),
                                     static_cast<std::size_t>(length));
    std::size_t headEnd = bytesView.find(kHeadEnd);
    const std::size_t zero = bytesView.substr(0, headEnd).find('\0');
    if (zero != std::string_view::npos) {
        headEnd = std::string_view::npos;
    }
    const std::string_view text = bytesView.substr(0, zero);
    if (text.size() < kHeadEnd.size()) {
        return 0;
    }
    if (headEnd == std::string_view::npos) {
        return ParseHead(text) ? 1 : 0;
    }
    // Every byte after the end of the head is the body, zero bytes and short bodies included:
    // pictures (a BMP whose size has a zero byte, say) must arrive whole.
    m_bodyStart = static_cast<int>(headEnd + kHeadEnd.size());
    m_bodyEnd = std::max(m_bodyStart, length);
    return ParseHead(text.substr(0, headEnd)) ? 1 : 0;
}

bool CHttpResponse::ParseHead(std::string_view head)
{
    CHttpHeadReader reader(head);
    if (reader.IsAtEnd()) {
        return true;
    }
    if (!reader.ReadStatusLine(m_status)) {
        return false;
    }
    std::string_view name;
    std::string_view value;
    while (reader.ReadHeader(name, value)) {
        CString upperName = AnsiToWide(name);
        upperName.MakeUpper();
        m_headers.SetHeader(upperName.GetString(), AnsiToWide(value).GetString());
    }
    return true;
}
