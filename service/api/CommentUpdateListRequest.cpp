/*
 * Builds the GET for one page of new comments and has the answer parsed into the record that
 * GetResult, GetList and place 2 give out.
 */
#include "service/api/CommentUpdateListRequest.h"

#include "platform/WideFormat.h"
#include "service/xml/CommentUpdateListParser.h"

bool CCommentUpdateListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, CString(FormatWide(u"vidiziv.azi/update/comment?page=%d", m_page)));
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CCommentUpdateListRequest::OnResponse(CHttpResponse* response)
{
    // The parser lasts for this one answer, while m_result stays with the request.
    CCommentUpdateListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CCommentUpdateListRequest& CCommentUpdateListRequest::SetPage(int page)
{
    m_page = page;
    return *this;
}
