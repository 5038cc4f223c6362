/*
 * Posts a reply to a guestbook entry. The path says which entry is answered, and an XML body
 * carries the writer, the list number, the text and the secret value. Build makes that body before
 * it starts the message, and the answer is parsed into the result record.
 */
#include "service/api/BlogGuestbookReplyRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogGuestbookWriteParser.h"

bool CBlogGuestbookReplyRequest::Build(CHttpRequest* message)
{
    CString body;
    // The null test comes first, so no body is made without a message to put it in.
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/" +
                         EncodePathValue(m_guestbook) + u"/" + EncodePathValue(m_entry) + u"/reply";
    StartMessage(*message, kId, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::H, body);
    return true;
}

// The values the service reads as plain text go out escaped, so none can change the document.
bool CBlogGuestbookReplyRequest::BuildBody(CString& body)
{
    body = CString(u"<BlogVisitbookReply>");
    body += CString(u"<VisitbookWriterId>") + EscapeXmlText(m_writerId) + u"</VisitbookWriterId>";
    body += CString(u"<ListNo>") + EscapeXmlText(m_listNo) + u"</ListNo>";
    // The reply's text goes into a CDATA section, so its markup characters stay as written instead
    // of becoming entities.
    body += CString(u"<Content>") + WrapCData(m_content) + u"</Content>";
    body += CString(u"<SecretYn>") + EscapeXmlText(m_secretYn) + u"</SecretYn>";
    body += u"<TexticonYn></TexticonYn>";
    body += u"</BlogVisitbookReply>";
    return true;
}

int CBlogGuestbookReplyRequest::OnResponse(CHttpResponse* response)
{
    CBlogGuestbookWriteParser parser;
    return ReadAnswer(response, parser, m_result);
}

// The list number (place 3) goes into the body and the entry number (place 8) into the path;
// setting one does not set the other.
CString* CBlogGuestbookReplyRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_writerId;
    case 3:
        return &m_listNo;
    case 4:
        return &m_secretYn;
    case 5:
        return &m_content;
    case 6:
        return &m_unused;
    case 7:
        return &m_guestbook;
    case 8:
        return &m_entry;
    default:
        return nullptr;
    }
}
