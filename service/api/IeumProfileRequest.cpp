/*
 * Asks for one profile by a GET whose path ends in the encoded member id, then parses the answer
 * into m_result.
 */
#include "service/api/IeumProfileRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/IeumProfileParser.h"

bool CIeumProfileRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, CString(u"vidiziv.azi/ieum/") + EncodePathValue(m_memberId));
    SetHeaders(*message, HeaderOrder::F, CString());
    return true;
}

int CIeumProfileRequest::OnResponse(CHttpResponse* response)
{
    CIeumProfileParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CIeumProfileRequest::GetTextPlace(int place)
{
    // The list order gives the place numbers: SetMemberId writes place 2, so m_memberId must stay
    // second.
    return TextAt(place, {&m_unused, &m_memberId});
}
