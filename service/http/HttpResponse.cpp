#include "service/http/HttpResponse.h"

#include "platform/CString.h"
#include "platform/CodePage.h"
#include "platform/WideString.h"
#include "service/http/HttpHeadReader.h"

#include <cstring>
#include <string>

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
    // The head is looked for in the text before the first zero byte; the body is read from the
    // bytes themselves, so nothing but the head is copied here, and a long body is not scanned.
    const std::string_view bytesView(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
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
    const std::size_t bodyStart = headEnd + kHeadEnd.size();
    if (bodyStart < static_cast<std::size_t>(length)) {
        m_headers.SetBodyBytes(bytes + bodyStart, length - static_cast<int>(bodyStart), false);
    }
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
