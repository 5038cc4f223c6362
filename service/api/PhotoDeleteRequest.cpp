/*
 * Asks the service to delete one album photo: Build turns the three stored texts into a DELETE
 * without a body, and OnResponse reads the answer into m_result.
 */
#include "service/api/PhotoDeleteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/DataOnlyParser.h"

bool CPhotoDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // With owner abc, folder 3 and photo 25, the path is hmyd.svc/abc/photo/folder/3/item/25.
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo/folder/" +
                         EncodePathValue(m_folder) + u"/item/" + EncodePathValue(m_photo);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CPhotoDeleteRequest::OnResponse(CHttpResponse* response)
{
    CDataOnlyParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CPhotoDeleteRequest::GetTextPlace(int place)
{
    // The place numbers follow the order of the values in the path.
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
