/*
 * Deletes one reply to a guestbook entry with a DELETE message that names the reply by its path
 * alone and has an empty body text.
 */
#include "service/api/GuestbookReplyDeleteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/DataOnlyParser.h"

bool CGuestbookReplyDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Year "2009", entry "12" and reply "3" end the path with
    // "/visitbook/year/2009/item/12/reply/3", the entry's own path with the reply added.
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/year/" +
                         EncodePathValue(m_year) + u"/item/" + EncodePathValue(m_entry) + u"/reply/" +
                         EncodePathValue(m_reply);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::C, CString());
    return true;
}

int CGuestbookReplyDeleteRequest::OnResponse(CHttpResponse* response)
{
    CDataOnlyParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CGuestbookReplyDeleteRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_ownerId, &m_year, &m_entry, &m_reply});
}
