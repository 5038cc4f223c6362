/*
 * Looks up the main id of the member named in the path, using the same parser and result type as
 * CMainIdRequest, which names no member.
 */
#include "service/api/MemberMainIdRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/MainIdParser.h"

bool CMemberMainIdRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, CString(u"vidiziv.azi/mainid/") + EncodePathValue(m_memberId));
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CMemberMainIdRequest::OnResponse(CHttpResponse* response)
{
    CMainIdParser parser;
    return ReadAnswer(response, parser, m_result);
}
