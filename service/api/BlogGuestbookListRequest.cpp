/*
 * Fetches a page of guestbook entries with a GET whose query also carries a search value and a
 * show-all value, then parses a 200 answer into the result record.
 */
#include "service/api/BlogGuestbookListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogGuestbookListParser.h"

bool CBlogGuestbookListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Encoding keeps each value inside its own parameter: a search for "a&b" goes out as "a%26b",
    // where a bare "&" would start another parameter.
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/" +
                         EncodePathValue(m_guestbook) + u"/list?pageno=" + EncodePathValue(m_page) +
                         u"&perpage=" + EncodePathValue(m_perPage) + u"&search=" + EncodePathValue(m_search) +
                         u"&showall=" + EncodePathValue(m_showAll);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::G, CString());
    return true;
}

int CBlogGuestbookListRequest::OnResponse(CHttpResponse* response)
{
    CBlogGuestbookListParser parser;
    return ReadAnswer(response, parser, m_result);
}

// The guestbook number stands at place 6 although the path has it right after the owner;
// SetGuestbookNo relies on this number.
CString* CBlogGuestbookListRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_page;
    case 3:
        return &m_perPage;
    case 4:
        return &m_search;
    case 5:
        return &m_showAll;
    case 6:
        return &m_guestbook;
    default:
        return nullptr;
    }
}
