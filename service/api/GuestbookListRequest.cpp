/*
 * Asks for a guestbook list of one year and passes the answer to ReadAnswer with a list parser;
 * the replies, the writer filter and the page are optional parts of the path.
 */
#include "service/api/GuestbookListRequest.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"
#include "service/xml/GuestbookListParser.h"

bool CGuestbookListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path =
        CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/year/" + EncodePathValue(m_year);
    if (m_withReply != 0) {
        path += u"/withreply";
    }
    const bool filtered = !m_writer.IsEmpty();
    if (filtered) {
        path += CString(u"?writer=") + EncodePathValue(m_writer);
    }
    // Page 0 is sent too; only a negative page, such as the starting value -1, is left out.
    if (m_page >= 0) {
        // The first query part needs "?" and a later one "&": writer "abc" with page 2 gives
        // "?writer=abc&page=2", page 2 alone "?page=2".
        path += CString(FormatWide(filtered ? u"&page=%d" : u"?page=%d", m_page));
    }
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::B, CString());
    return true;
}

int CGuestbookListRequest::OnResponse(CHttpResponse* response)
{
    CGuestbookListParser parser;
    return ReadAnswer(response, parser, m_result);
}

bool CGuestbookListRequest::SetWithReply(int withReply)
{
    m_withReply = withReply;
    return true;
}

bool CGuestbookListRequest::SetPage(int page)
{
    if (page < 0) {
        return false;
    }
    m_page = page;
    return true;
}

CString* CGuestbookListRequest::GetTextPlace(int place)
{
    // The two nulls stand for places 3 and 4, which GetIntPlace serves, and so keep the writer at
    // place 5.
    return TextAt(place, {&m_ownerId, &m_year, nullptr, nullptr, &m_writer});
}

int* CGuestbookListRequest::GetIntPlace(int place)
{
    switch (place) {
    case 3:
        return &m_withReply;
    case 4:
        return &m_page;
    default:
        return nullptr;
    }
}
