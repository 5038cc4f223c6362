/*
 * Fetches one page of posts with a GET, either from a whole menu or from one folder in it. The
 * folder text alone decides which call is made, and both kinds of answer go through the same
 * parser into the same result.
 */
#include "service/api/BlogPostListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogPostListParser.h"

bool CBlogPostListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path =
        CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/lmenu/" + EncodePathValue(m_menu);
    // The path and the request id must follow the same choice. Menu 3 with folder 7 adds /smenu/7
    // and uses id 137; an empty folder leaves that part out and uses 136.
    const bool folder = !m_folder.IsEmpty();
    if (folder) {
        path += CString(u"/smenu/") + EncodePathValue(m_folder);
    }
    path += CString(u"?pageno=") + EncodePathValue(m_page) + u"&perpage=" + EncodePathValue(m_perPage);
    StartMessage(*message, folder ? kFolderId : kMenuId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogPostListRequest::OnResponse(CHttpResponse* response)
{
    CBlogPostListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogPostListRequest::GetTextPlace(int place)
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
    case 5:
        return &m_folder;
    default:
        return nullptr;
    }
}
