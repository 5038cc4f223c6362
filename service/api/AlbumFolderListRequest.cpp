/*
 * Asks for the photo folders of one owner with a GET whose path carries the encoded owner id, and
 * parses the answer into the request's own record.
 */
#include "service/api/AlbumFolderListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/AlbumFolderListParser.h"

bool CAlbumFolderListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET,
                 CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo/folder/list");
    SetHeaders(*message, HeaderOrder::E, CString());
    return true;
}

int CAlbumFolderListRequest::OnResponse(CHttpResponse* response)
{
    CAlbumFolderListParser parser;
    // ReadAnswer clears m_result first, so a failed call leaves no folders of an earlier one.
    return ReadAnswer(response, parser, m_result);
}

CString* CAlbumFolderListRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    default:
        return nullptr;
    }
}
