/*
 * Sends one stored text as the last part of a GET path and parses the answer into m_result.
 */
#include "service/api/MobileAuthRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/MobileAuthParser.h"

bool CMobileAuthRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // The argument is encoded for use in a path, so place 1 should hold the plain text; already
    // encoded text would be encoded twice.
    StartMessage(*message, kId, HTTP_GET, CString(u"vidiziv.azi/mobile/auth/") + EncodePathValue(m_argument));
    SetHeaders(*message, HeaderOrder::F, CString());
    return true;
}

int CMobileAuthRequest::OnResponse(CHttpResponse* response)
{
    CMobileAuthParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CMobileAuthRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_argument;
    default:
        return nullptr;
    }
}
