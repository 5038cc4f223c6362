/*
 * Fetches a page of the comments on a photo by GET and has CPhotoReplyListParser fill m_result;
 * the path names the photo directly, without a folder.
 */
#include "service/api/PhotoReplyListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/PhotoReplyListParser.h"

bool CPhotoReplyListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo/" +
                   EncodePathValue(m_photo) + u"/reply";
    // The query is left off for an empty page, so the request then names no page at all; page 2
    // adds ?page=2.
    if (!m_page.IsEmpty()) {
        path += CString(u"?page=") + EncodePathValue(m_page);
    }
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CPhotoReplyListRequest::OnResponse(CHttpResponse* response)
{
    CPhotoReplyListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CPhotoReplyListRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_photo;
    case 3:
        return &m_page;
    default:
        return nullptr;
    }
}
