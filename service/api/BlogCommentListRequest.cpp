#include "service/api/BlogCommentListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogCommentListParser.h"

bool CBlogCommentListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/" +
                         EncodePathValue(m_post) + u"/comment/list?pageno=" + EncodePathValue(m_page) +
                         u"&perpage=" + EncodePathValue(m_perPage);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::B, CString());
    return true;
}

int CBlogCommentListRequest::OnResponse(CHttpResponse* response)
{
    CBlogCommentListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogCommentListRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_ownerId, &m_post, &m_page, &m_perPage});
}
