#include "service/api/IeumListRequest.h"

#include "platform/CodePage.h"
#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"
#include "service/http/UrlEncoding.h"
#include "service/xml/IeumListParser.h"

#include <string>
#include <vector>

namespace {

bool IsFormEncodedStart(WCHAR first)
{
    return first == u' ' || (first >= u'0' && first <= u'9') || (first >= u'a' && first <= u'z') ||
           (first >= u'A' && first <= u'Z') || first == u'@' || first == u'.';
}

// The text in the ANSI code page, form-encoded, back as wide text.
CString FormEncodeAnsi(const WCHAR* text)
{
    const int needed = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return CString();
    }
    std::vector<unsigned char> ansi(static_cast<std::size_t>(needed), 0);
    WideCharToMultiByte(CP_ACP, 0, text, -1, reinterpret_cast<char*>(ansi.data()), needed, nullptr, nullptr);
    std::vector<unsigned char> encoded(static_cast<std::size_t>(FormEncodedSize(needed)), 0);
    if (FormEncode(encoded.data(), static_cast<int>(encoded.size()), ansi.data()) == nullptr) {
        return CString();
    }
    // The encoded text is plain ASCII.
    std::u16string wide;
    for (const unsigned char* c = encoded.data(); *c != 0; ++c) {
        wide.push_back(static_cast<char16_t>(*c));
    }
    return CString(std::move(wide));
}

} // namespace

bool CIeumListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path = u"vidiziv.azi/ieum";
    int id = kIdAll;
    if (!m_group.IsEmpty()) {
        path += CString(u"/group/") + EncodePathValue(m_group);
        id = kIdGroup;
    }
    const bool keyword = !m_keyword.IsEmpty();
    if (m_page < 0) {
        if (keyword) {
            path += CString(u"?keyword=") + m_keyword;
        }
    } else {
        path += CString(FormatWide(u"?page=%d", m_page));
        if (keyword) {
            path += CString(u"&keyword=") + m_keyword;
        }
    }
    if (keyword) {
        id = kIdKeyword;
    }
    StartMessage(*message, id, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CIeumListRequest::OnResponse(CHttpResponse* response)
{
    CIeumListParser parser;
    return ReadAnswer(response, parser, m_result);
}

bool CIeumListRequest::SetPage(int page)
{
    if (page < 0) {
        return false;
    }
    m_page = page;
    return true;
}

bool CIeumListRequest::SetKeyword(const WCHAR* keyword)
{
    if (keyword == nullptr) {
        return false;
    }
    if (keyword[0] != 0 && IsFormEncodedStart(keyword[0])) {
        m_keyword = FormEncodeAnsi(keyword);
    } else {
        m_keyword = UrlEncode(CString(keyword), 1);
    }
    return true;
}

CString* CIeumListRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_group;
    case 13:
        return &m_keyword;
    default:
        return nullptr;
    }
}
