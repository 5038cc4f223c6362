/*
 * Turns the stored member id and change flag into a POST with an empty body and reads back only a
 * status. Both values must be set before Build, which copies them into the message's path and id.
 */
#include "service/api/IeumAcceptRequest.h"

#include "service/http/RequestEncoding.h"

bool CIeumAcceptRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Flag 0 gives ieum/req/ and id 157; any other value gives ieum/change/ and id 159.
    const bool change = m_change != 0;
    const CString path = CString(change ? u"vidiziv.azi/ieum/change/" : u"vidiziv.azi/ieum/req/") +
                         EncodePathValue(m_other) + u"/accept";
    StartMessage(*message, change ? kIdChange : kIdRequest, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::D, CString());
    return true;
}

int CIeumAcceptRequest::OnResponse(CHttpResponse* response)
{
    return OnResponseStatusOnly(response, &m_result);
}

CString* CIeumAcceptRequest::GetTextPlace(int place)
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

int* CIeumAcceptRequest::GetIntPlace(int place)
{
    return place == 3 ? &m_change : nullptr;
}
