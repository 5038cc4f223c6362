/*
 * Removes one guestbook entry with a DELETE that has no body; the path alone names the entry, and
 * the answer goes to the shared status-only reader.
 */
#include "service/api/BlogGuestbookDeleteRequest.h"

#include "service/api/StatusOnlyAnswer.h"
#include "service/http/RequestEncoding.h"

bool CBlogGuestbookDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // The entry number follows the guestbook number with no word between them, so their order
    // alone tells them apart: guestbook "3" and entry "57" end the path as "/visitbook/3/57".
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/" +
                         EncodePathValue(m_guestbook) + u"/" + EncodePathValue(m_entry);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::F, CString());
    return true;
}

int CBlogGuestbookDeleteRequest::OnResponse(CHttpResponse* response)
{
    return ReadStatusOnlyAnswer(*this, response, m_result);
}

CString* CBlogGuestbookDeleteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_guestbook;
    case 3:
        return &m_entry;
    default:
        return nullptr;
    }
}
