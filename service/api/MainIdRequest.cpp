/*
 * Fetches the main id of the logged-in member with a fixed GET and parses the answer into
 * m_result.
 */
#include "service/api/MainIdRequest.h"

#include "service/xml/MainIdParser.h"

bool CMainIdRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, u"vidiziv.azi/mainid");
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CMainIdRequest::OnResponse(CHttpResponse* response)
{
    CMainIdParser parser;
    return ReadAnswer(response, parser, m_result);
}
