/*
 * Fetches a page of comments with a GET whose page number and page size travel as texts in the
 * query, then parses a 200 answer into the result record.
 */
#include "service/api/BlogCommentListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogCommentListParser.h"

bool CBlogCommentListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Owner "kim", post "12", page "1" and size "9" give
    // "blog.svc/kim/board/12/comment/list?pageno=1&perpage=9".
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/" +
                         EncodePathValue(m_post) + u"/comment/list?pageno=" + EncodePathValue(m_page) +
                         u"&perpage=" + EncodePathValue(m_perPage);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::B, CString());
    return true;
}

int CBlogCommentListRequest::OnResponse(CHttpResponse* response)
{
    // A parser made for each answer carries nothing over from an earlier one.
    CBlogCommentListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogCommentListRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_post;
    case 3:
        return &m_page;
    case 4:
        return &m_perPage;
    default:
        return nullptr;
    }
}
