/*
 * Asks for a blog's main page with a GET whose path holds the encoded owner id, then hands the
 * answer, a fresh parser and m_result to ReadAnswer.
 */
#include "service/api/BlogMainRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogMainParser.h"

bool CBlogMainRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/main";
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogMainRequest::OnResponse(CHttpResponse* response)
{
    CBlogMainParser parser;
    return ReadAnswer(response, parser, m_result);
}
