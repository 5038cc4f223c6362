/*
 * Posts a new guestbook entry: Build takes the XML body from BuildBody and sends it to the year's
 * item path, and OnResponse passes the answer and m_result to ReadAnswer with the write parser.
 */
#include "service/api/GuestbookWriteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/GuestbookWriteParser.h"

bool CGuestbookWriteRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/year/" +
                         EncodePathValue(m_year) + u"/item";
    StartMessage(*message, kId, HTTP_POST, path);
    // Order E adds CHARSET and puts User-Agent before AUTH-ORIVO, unlike the order C of the reply
    // and delete calls.
    SetHeaders(*message, HeaderOrder::E, body);
    return true;
}

bool CGuestbookWriteRequest::BuildBody(CString& body)
{
    body = CString(u"<visitbook><content>") + WrapCData(m_content) + u"</content><is_secret>" +
           (m_secret == 1 ? u"1" : u"0") + u"</is_secret></visitbook>";
    return true;
}

int CGuestbookWriteRequest::OnResponse(CHttpResponse* response)
{
    CGuestbookWriteParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CGuestbookWriteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_year;
    case 3:
        // Place 3 goes into neither the path nor the body; the text has to stay at 4, where
        // SetText stores it.
        return &m_unused;
    case 4:
        return &m_content;
    default:
        return nullptr;
    }
}

int* CGuestbookWriteRequest::GetIntPlace(int place)
{
    return place == 5 ? &m_secret : nullptr;
}
