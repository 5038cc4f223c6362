#include "service/api/IeumSendRequest.h"

#include "service/http/RequestEncoding.h"

bool CIeumSendRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const bool change = m_change != 0;
    const CString path =
        CString(change ? u"vidiziv.azi/ieum/change/" : u"vidiziv.azi/ieum/req/") + EncodePathValue(m_target);
    StartMessage(*message, change ? kIdChange : kIdNew, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::D, body);
    return true;
}

bool CIeumSendRequest::BuildBody(CString& body)
{
    body = CString(u"<ieum><relation_to>") + WrapCData(m_relationTo) + u"</relation_to><relation_from>" +
           WrapCData(m_relationFrom) + u"</relation_from><content>" + WrapCData(m_message) +
           u"</content></ieum>";
    return true;
}

int CIeumSendRequest::OnResponse(CHttpResponse* response)
{
    return OnResponseStatusOnly(response, nullptr);
}

CString* CIeumSendRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_myMemberId, &m_target, nullptr, &m_relationTo, &m_relationFrom, &m_message});
}

int* CIeumSendRequest::GetIntPlace(int place)
{
    return place == 3 ? &m_change : nullptr;
}
