/*
 * Fetches album photos of one folder or of all, with the request id and path both following from
 * whether a folder is set.
 */
#include "service/api/AlbumListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/AlbumListParser.h"

bool CAlbumListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo";
    const bool folder = !m_folder.IsEmpty();
    // Owner abc, folder 7 and page 2 give hmyd.svc/abc/photo/folder/7?page=2 with kIdFolder; with
    // folder and page empty the path ends at /photo and the id is kIdAll.
    if (folder) {
        path += CString(u"/folder/") + EncodePathValue(m_folder);
    }
    if (!m_page.IsEmpty()) {
        path += CString(u"?page=") + EncodePathValue(m_page);
    }
    StartMessage(*message, folder ? kIdFolder : kIdAll, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::C, CString());
    return true;
}

int CAlbumListRequest::OnResponse(CHttpResponse* response)
{
    CAlbumListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CAlbumListRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    case 3:
        return &m_page;
    default:
        return nullptr;
    }
}
