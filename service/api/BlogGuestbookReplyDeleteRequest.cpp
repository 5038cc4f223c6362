/*
 * Removes one reply with a DELETE that has no body; four texts lead down the path from owner to
 * guestbook, entry and reply, and the answer goes to the shared status-only reader.
 */
#include "service/api/BlogGuestbookReplyDeleteRequest.h"

#include "service/api/StatusOnlyAnswer.h"
#include "service/http/RequestEncoding.h"

bool CBlogGuestbookReplyDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Guestbook "3", entry "57" and reply "2" end the path as "/visitbook/3/57/reply/2"; the path
    // up to the entry is the one that deletes the whole entry.
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/" +
                         EncodePathValue(m_guestbook) + u"/" + EncodePathValue(m_entry) + u"/reply/" +
                         EncodePathValue(m_reply);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::H, CString());
    return true;
}

int CBlogGuestbookReplyDeleteRequest::OnResponse(CHttpResponse* response)
{
    return ReadStatusOnlyAnswer(*this, response, m_result);
}

CString* CBlogGuestbookReplyDeleteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_guestbook;
    case 3:
        return &m_entry;
    case 4:
        return &m_reply;
    default:
        return nullptr;
    }
}
