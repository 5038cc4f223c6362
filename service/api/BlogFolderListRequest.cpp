/*
 * Fetches a page of a menu's folders with a GET: two texts choose the menu in the path, two more
 * choose the page in the query, and the parsed folders land in the result record.
 */
#include "service/api/BlogFolderListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogFolderListParser.h"

bool CBlogFolderListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Owner "kim", menu "3", page "2" and size "10" give
    // "blog.svc/kim/board/lmenu/3/smenu/list?pageno=2&perpage=10".
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/lmenu/" +
                         EncodePathValue(m_menu) + u"/smenu/list?pageno=" + EncodePathValue(m_page) +
                         u"&perpage=" + EncodePathValue(m_perPage);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::B, CString());
    return true;
}

int CBlogFolderListRequest::OnResponse(CHttpResponse* response)
{
    CBlogFolderListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogFolderListRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_menu;
    case 3:
        return &m_page;
    case 4:
        return &m_perPage;
    default:
        return nullptr;
    }
}
