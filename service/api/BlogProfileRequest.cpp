/*
 * Asks for the profile of a blog's owner with a GET built from the encoded owner id, then hands
 * the answer, a fresh parser and m_result to ReadAnswer.
 */
#include "service/api/BlogProfileRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogProfileParser.h"

bool CBlogProfileRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/profile";
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogProfileRequest::OnResponse(CHttpResponse* response)
{
    CBlogProfileParser parser;
    return ReadAnswer(response, parser, m_result);
}
