#include "service/api/BlogGuestbookReplyDeleteRequest.h"

#include "service/http/RequestEncoding.h"

bool CBlogGuestbookReplyDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/" +
                         EncodePathValue(m_guestbook) + u"/" + EncodePathValue(m_entry) + u"/reply/" +
                         EncodePathValue(m_reply);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::H, CString());
    return true;
}

int CBlogGuestbookReplyDeleteRequest::OnResponse(CHttpResponse* response)
{
    return OnResponseStatusOnly(response, &m_result);
}

CString* CBlogGuestbookReplyDeleteRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_ownerId, &m_guestbook, &m_entry, &m_reply});
}
