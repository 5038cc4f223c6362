/*
 * Asks the service to delete one comment of an album photo, with a DELETE whose path alone tells
 * which comment is meant.
 */
#include "service/api/PhotoReplyDeleteRequest.h"

#include "service/http/RequestEncoding.h"

bool CPhotoReplyDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Comment 7 on photo 25 in folder 3 of owner abc gives
    // hmyd.svc/abc/photo/folder/3/item/25/reply/7.
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo/folder/" +
                         EncodePathValue(m_folder) + u"/item/" + EncodePathValue(m_photo) + u"/reply/" +
                         EncodePathValue(m_comment);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CPhotoReplyDeleteRequest::OnResponse(CHttpResponse* response)
{
    // No parser takes part here; m_result is handed over as the record that goes with the status.
    return OnResponseStatusOnly(response, &m_result);
}

CString* CPhotoReplyDeleteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    case 3:
        return &m_photo;
    case 4:
        return &m_comment;
    default:
        return nullptr;
    }
}
