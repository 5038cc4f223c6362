/*
 * Fetches one post and a page of its comments with a single GET, then parses the answer into the
 * post result. The post number is part of the path, while the comment choices travel as query
 * values.
 */
#include "service/api/BlogPostRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogPostParser.h"

bool CBlogPostRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Each query name is sent even when its value is empty: page 2 with no count ends in
    // &pageno=2&perpage=.
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/" +
                         EncodePathValue(m_post) + u"?showcomment=" + EncodePathValue(m_showComment) +
                         u"&pageno=" + EncodePathValue(m_page) + u"&perpage=" + EncodePathValue(m_perPage);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::B, CString());
    return true;
}

int CBlogPostRequest::OnResponse(CHttpResponse* response)
{
    CBlogPostParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogPostRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_post;
    case 3:
        return &m_showComment;
    case 4:
        return &m_page;
    case 5:
        return &m_perPage;
    default:
        return nullptr;
    }
}
