/*
 * Removes one comment with a DELETE that has no body: the three stored texts become the path, and
 * the answer goes to the shared status-only reader.
 */
#include "service/api/BlogCommentDeleteRequest.h"

#include "service/api/StatusOnlyAnswer.h"
#include "service/http/RequestEncoding.h"

bool CBlogCommentDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/" +
                         EncodePathValue(m_post) + u"/comment/" + EncodePathValue(m_comment);
    // StartMessage resets the message, so it has to come before SetHeaders; the other way round
    // the headers would be lost.
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogCommentDeleteRequest::OnResponse(CHttpResponse* response)
{
    return ReadStatusOnlyAnswer(*this, response, m_result);
}

CString* CBlogCommentDeleteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_post;
    case 3:
        return &m_comment;
    default:
        return nullptr;
    }
}
