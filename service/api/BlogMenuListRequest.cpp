/*
 * Asks for the list of a blog's menus with a GET whose path holds the encoded owner id, then hands
 * the answer, a fresh parser and m_result to ReadAnswer.
 */
#include "service/api/BlogMenuListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogMenuListParser.h"

bool CBlogMenuListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/lmenu/list";
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogMenuListRequest::OnResponse(CHttpResponse* response)
{
    CBlogMenuListParser parser;
    return ReadAnswer(response, parser, m_result);
}
