/*
 * Sends a fixed GET and has the answer parsed into the record that GetBirthdays exposes.
 */
#include "service/api/IeumBirthdayRequest.h"

#include "service/xml/IeumBirthdayParser.h"

bool CIeumBirthdayRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, u"vidiziv.azi/ieum/birthday");
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CIeumBirthdayRequest::OnResponse(CHttpResponse* response)
{
    // The parser lasts only for this call; m_result outlives it.
    CIeumBirthdayParser parser;
    return ReadAnswer(response, parser, m_result);
}
