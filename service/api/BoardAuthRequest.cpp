/*
 * Asks for the rights on one item of a board with a GET, then has the answer parsed into the
 * result. Owner, board type and item each form a segment of the path, so each is encoded on its
 * own before the parts are joined.
 */
#include "service/api/BoardAuthRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BoardAuthParser.h"

bool CBoardAuthRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/auth/board_type/" +
                         EncodePathValue(m_boardType) + u"/item/" + EncodePathValue(m_item);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBoardAuthRequest::OnResponse(CHttpResponse* response)
{
    CBoardAuthParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBoardAuthRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_boardType;
    case 3:
        return &m_item;
    default:
        return nullptr;
    }
}
