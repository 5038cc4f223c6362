/*
 * Fetches one page of picture thumbnails with a GET that names the blog in the path and the menu,
 * page, count and show-all value in the query. The answer is then parsed into the thumbnail
 * result.
 */
#include "service/api/BlogThumbnailRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogThumbnailParser.h"

bool CBlogThumbnailRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/thumbnail?lmenuno=" +
                         EncodePathValue(m_menu) + u"&pageno=" + EncodePathValue(m_page) + u"&perpage=" +
                         EncodePathValue(m_perPage) + u"&showall=" + EncodePathValue(m_showAll);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogThumbnailRequest::OnResponse(CHttpResponse* response)
{
    CBlogThumbnailParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogThumbnailRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_menu;
    case 3:
        // This place never reaches the path, but it keeps its number so that the page stays at 4,
        // where SetPage and SetPageNumber store it.
        return &m_unused;
    case 4:
        return &m_page;
    case 5:
        return &m_perPage;
    case 6:
        return &m_showAll;
    default:
        return nullptr;
    }
}
