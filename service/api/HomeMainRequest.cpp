/*
 * Fetches the main data of an owner's home page with a GET message and passes the answer to
 * ReadAnswer with a home main parser and m_result.
 */
#include "service/api/HomeMainRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/HomeMainParser.h"

bool CHomeMainRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/main");
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CHomeMainRequest::OnResponse(CHttpResponse* response)
{
    CHomeMainParser parser;
    return ReadAnswer(response, parser, m_result);
}
