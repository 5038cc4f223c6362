/*
 * Posts a relation request as a small XML body and reads only the status of the answer. Build
 * takes the target and the flag for the path, and BuildBody takes the two relation names and the
 * message.
 */
#include "service/api/IeumSendRequest.h"

#include "service/http/RequestEncoding.h"

bool CIeumSendRequest::Build(CHttpRequest* message)
{
    CString body;
    // The body is made before the message is touched, so a false return leaves the message as it
    // was.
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
    // CDATA keeps a < or & typed by the member from being read as markup.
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
    // Place 3 is missing here because GetIntPlace serves it.
    switch (place) {
    case 1:
        return &m_myMemberId;
    case 2:
        return &m_target;
    case 4:
        return &m_relationTo;
    case 5:
        return &m_relationFrom;
    case 6:
        return &m_message;
    default:
        return nullptr;
    }
}

int* CIeumSendRequest::GetIntPlace(int place)
{
    return place == 3 ? &m_change : nullptr;
}
