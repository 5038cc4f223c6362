/*
 * Turns the stored texts of a guestbook entry into an HTTP POST and reads the service's answer
 * into the write result. Build asks BuildBody for the XML, puts the owner and the guestbook into
 * the path and hands the body over along with the headers. OnResponse parses the answer with a
 * parser made for that one call.
 */
#include "service/api/BlogGuestbookWriteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogGuestbookWriteParser.h"

bool CBlogGuestbookWriteRequest::Build(CHttpRequest* message)
{
    CString body;
    // The body is built before the message is touched, so a false return leaves the message as it
    // was.
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path =
        CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/" + EncodePathValue(m_guestbook);
    StartMessage(*message, kId, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::H, body);
    return true;
}

// The values the service reads as plain text go out escaped, so none can change the document.
bool CBlogGuestbookWriteRequest::BuildBody(CString& body)
{
    body = CString(u"<BlogVisitbook>");
    body += CString(u"<Content>") + WrapCData(m_content) + u"</Content>";
    // The two Yn values are escaped as plain text; the entry and the anonymous writer's fields go
    // into CDATA sections instead.
    body += CString(u"<SecretYn>") + EscapeXmlText(m_secretYn) + u"</SecretYn>";
    body += CString(u"<TexticonYn>") + EscapeXmlText(m_texticonYn) + u"</TexticonYn>";
    body += CString(u"<AnonymousName>") + WrapCData(m_anonymousName) + u"</AnonymousName>";
    body += CString(u"<AnonymousPasswd>") + WrapCData(m_anonymousPasswd) + u"</AnonymousPasswd>";
    body += CString(u"<AnonymousHomepage>") + WrapCData(m_anonymousHomepage) + u"</AnonymousHomepage>";
    body += u"</BlogVisitbook>";
    return true;
}

int CBlogGuestbookWriteRequest::OnResponse(CHttpResponse* response)
{
    CBlogGuestbookWriteParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogGuestbookWriteRequest::GetTextPlace(int place)
{
    // These numbers are the ones the setters pass, such as 3 in SetText and 2 in the base class's
    // SetGuestbookNo, so both sides have to change together.
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_guestbook;
    case 3:
        return &m_content;
    case 4:
        return &m_secretYn;
    case 5:
        return &m_texticonYn;
    case 6:
        return &m_anonymousName;
    case 7:
        return &m_anonymousPasswd;
    case 8:
        return &m_anonymousHomepage;
    default:
        return nullptr;
    }
}
