/*
 * Posts a comment as a small XML document. The owner id and the post number go into the path,
 * while the other eight texts become elements of the body. Build makes the body first, then starts
 * the message and sets the headers with that body. The answer is parsed into the write result.
 */
#include "service/api/BlogCommentWriteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogWriteParser.h"

bool CBlogCommentWriteRequest::Build(CHttpRequest* message)
{
    // The body is made before the message is touched, so a failure here leaves the caller's
    // message as it was.
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/" +
                         EncodePathValue(m_post) + u"/comment";
    StartMessage(*message, kId, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::D, body);
    return true;
}

// The values the service reads as plain text go out escaped, so none can change the document.
bool CBlogCommentWriteRequest::BuildBody(CString& body)
{
    // Assigned, not appended, so text already in the caller's string cannot end up in front of the
    // root element.
    body = CString(u"<BlogPostComment>");
    body += CString(u"<PostWriterId>") + WrapCData(m_postWriterId) + u"</PostWriterId>";
    body += CString(u"<ParentCommentSeq>") + WrapCData(m_parentCommentSeq) + u"</ParentCommentSeq>";
    body += CString(u"<SecretYn>") + WrapCData(m_secretYn) + u"</SecretYn>";
    body += CString(u"<TexticonYn>") + WrapCData(m_texticonYn) + u"</TexticonYn>";
    body += CString(u"<Comment>") + WrapCData(m_comment) + u"</Comment>";
    body += CString(u"<AnonymousName>") + EscapeXmlText(m_anonymousName) + u"</AnonymousName>";
    body += CString(u"<AnonymousPasswd>") + EscapeXmlText(m_anonymousPasswd) + u"</AnonymousPasswd>";
    body += CString(u"<AnonymousHomepage>") + EscapeXmlText(m_anonymousHomepage) + u"</AnonymousHomepage>";
    body += u"</BlogPostComment>";
    return true;
}

int CBlogCommentWriteRequest::OnResponse(CHttpResponse* response)
{
    CBlogWriteParser parser;
    return ReadAnswer(response, parser, m_result);
}

// Places follow neither the path nor the body: the post number is second in the path but stands at
// place 6, where SetPostNo writes it. Renumbering a case means changing its setter too.
CString* CBlogCommentWriteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_postWriterId;
    case 3:
        return &m_parentCommentSeq;
    case 4:
        return &m_secretYn;
    case 5:
        return &m_comment;
    case 6:
        return &m_post;
    case 7:
        return &m_texticonYn;
    case 8:
        return &m_anonymousName;
    case 9:
        return &m_anonymousPasswd;
    case 10:
        return &m_anonymousHomepage;
    default:
        return nullptr;
    }
}
