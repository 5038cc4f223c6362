/*
 * Deletes one post by sending an HTTP DELETE to the post's own path, made from the encoded owner
 * id and post number. No parser takes part: the response goes to ReadStatusOnlyAnswer with the
 * bare result record.
 */
#include "service/api/BlogPostDeleteRequest.h"

#include "service/api/StatusOnlyAnswer.h"
#include "service/http/RequestEncoding.h"

bool CBlogPostDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path =
        CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/" + EncodePathValue(m_post);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogPostDeleteRequest::OnResponse(CHttpResponse* response)
{
    return ReadStatusOnlyAnswer(*this, response, m_result);
}

CString* CBlogPostDeleteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_post;
    default:
        return nullptr;
    }
}
