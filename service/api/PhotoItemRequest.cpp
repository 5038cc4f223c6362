/*
 * Fetches one album photo by GET, with or without naming its folder, and has CPhotoItemParser fill
 * m_result from the answer.
 */
#include "service/api/PhotoItemRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/PhotoItemParser.h"

bool CPhotoItemRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo";
    const bool folder = !m_folder.IsEmpty();
    // An empty folder drops the whole segment: photo 25 of owner abc is at abc/photo/item/25, or
    // at abc/photo/folder/3/item/25 when the folder is 3.
    if (folder) {
        path += CString(u"/folder/") + EncodePathValue(m_folder);
    }
    path += CString(u"/item/") + EncodePathValue(m_photo);
    // The id must match the form of the path chosen above.
    StartMessage(*message, folder ? kIdFolder : kIdNoFolder, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::C, CString());
    return true;
}

int CPhotoItemRequest::OnResponse(CHttpResponse* response)
{
    CPhotoItemParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CPhotoItemRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    case 3:
        return &m_photo;
    default:
        return nullptr;
    }
}
