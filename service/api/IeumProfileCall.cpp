/*
 * Puts the encoded member id into the path of a GET with an empty body.
 */
#include "service/api/IeumProfileCall.h"

#include "service/http/RequestEncoding.h"

bool CIeumProfileCall::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, CString(u"vidiziv.azi/ieum/") + EncodePathValue(m_memberId));
    SetHeaders(*message, HeaderOrder::F, CString());
    return true;
}

CString* CIeumProfileCall::GetTextPlace(int place)
{
    // Only place 2 reaches the message; text stored at place 1 changes nothing in it.
    switch (place) {
    case 1:
        return &m_unused;
    case 2:
        return &m_memberId;
    default:
        return nullptr;
    }
}
