/*
 * Posts a comment on an album photo as a small XML document. Build gets the body from BuildBody
 * before it touches the message, and OnResponse hands the answer on for its status alone.
 */
#include "service/api/PhotoReplyWriteRequest.h"

#include "service/http/RequestEncoding.h"

bool CPhotoReplyWriteRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo/folder/" +
                         EncodePathValue(m_folder) + u"/item/" + EncodePathValue(m_photo) + u"/reply";
    StartMessage(*message, kId, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::C, body);
    return true;
}

// This always succeeds, so a null message is the only reason for Build to fail.
bool CPhotoReplyWriteRequest::BuildBody(CString& body)
{
    // The comment's text travels in a CDATA section, while the parent number is escaped as
    // ordinary text; an empty parent still sends its element.
    body = CString(u"<photoreply><content>") + WrapCData(m_content) + u"</content><parent_no>" +
           EscapeXmlText(m_parent) + u"</parent_no></photoreply>";
    return true;
}

int CPhotoReplyWriteRequest::OnResponse(CHttpResponse* response)
{
    return OnResponseStatusOnly(response, &m_result);
}

CString* CPhotoReplyWriteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    case 3:
        return &m_photo;
    case 4:
        return &m_content;
    case 5:
        return &m_parent;
    default:
        return nullptr;
    }
}
