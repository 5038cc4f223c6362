/*
 * Posts a reply to a guestbook entry: the path names the entry, the XML body holds the text and
 * the secret flag, and ReadAnswer gets the answer with a data-only parser.
 */
#include "service/api/GuestbookReplyWriteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/DataOnlyParser.h"

bool CGuestbookReplyWriteRequest::Build(CHttpRequest* message)
{
    CString body;
    // The message is started only after the body is complete, so a false return leaves it
    // untouched.
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/year/" +
                         EncodePathValue(m_year) + u"/item/" + EncodePathValue(m_entry) + u"/reply";
    StartMessage(*message, kId, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::C, body);
    return true;
}

bool CGuestbookReplyWriteRequest::BuildBody(CString& body)
{
    // Only the value 1 marks the reply as secret; any other value, such as 2, is sent as "0".
    body = CString(u"<visitbookreply><content>") + WrapCData(m_content) + u"</content><is_secret>" +
           (m_secret == 1 ? u"1" : u"0") + u"</is_secret></visitbookreply>";
    return true;
}

int CGuestbookReplyWriteRequest::OnResponse(CHttpResponse* response)
{
    CDataOnlyParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CGuestbookReplyWriteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_year;
    case 3:
        return &m_entry;
    case 4:
        return &m_content;
    default:
        return nullptr;
    }
}

int* CGuestbookReplyWriteRequest::GetIntPlace(int place)
{
    return place == 5 ? &m_secret : nullptr;
}
