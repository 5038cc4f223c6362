/*
 * Fetches the start summary with a fixed GET and parses the answer into the record that GetIntro
 * gives out.
 */
#include "service/api/IntroRequest.h"

#include "service/xml/IntroParser.h"

bool CIntroRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, u"vidiziv.azi/intro");
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CIntroRequest::OnResponse(CHttpResponse* response)
{
    CIntroParser parser;
    return ReadAnswer(response, parser, m_result);
}
