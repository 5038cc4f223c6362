/*
 * Builds the friend list query from three optional filters and hands the answer to a list parser.
 * The setters store the state that Build reads, so they must run first.
 */
#include "service/api/IeumListRequest.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"
#include "service/http/UrlEncoding.h"
#include "service/xml/IeumListParser.h"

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
    // The first query piece takes ? and the next one &: page 2 with keyword abc gives
    // ?page=2&keyword=abc, page -1 gives ?keyword=abc. Page 0 is sent too.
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
    // Checked last, so the keyword's id wins: group and keyword together go out as 166, with the
    // group still in the path.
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
    // Because -1 is refused here, a page once set cannot be taken off again through this method.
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
    // One encoding for every keyword: a name that starts with a Latin letter but holds Hangul
    // would otherwise reach the service in the phone's code page while others come as UTF-8.
    m_keyword = UrlEncode(CString(keyword), 1);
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
