/*
 * Turns a relation request down with a DELETE on the path that names the other member; there is no
 * body, and only a status is read back.
 */
#include "service/api/IeumRejectRequest.h"

#include "service/http/RequestEncoding.h"

bool CIeumRejectRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // One flag picks path and id together, so they cannot disagree: 0 gives ieum/req/ with 157,
    // nonzero gives ieum/change/ with 159.
    const bool change = m_change != 0;
    const CString path =
        CString(change ? u"vidiziv.azi/ieum/change/" : u"vidiziv.azi/ieum/req/") + EncodePathValue(m_other);
    StartMessage(*message, change ? kIdChange : kIdRequest, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::C, CString());
    return true;
}

int CIeumRejectRequest::OnResponse(CHttpResponse* response)
{
    return OnResponseStatusOnly(response, &m_result);
}

CString* CIeumRejectRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_myMemberId;
    case 2:
        return &m_other;
    default:
        return nullptr;
    }
}

int* CIeumRejectRequest::GetIntPlace(int place)
{
    return place == 3 ? &m_change : nullptr;
}
