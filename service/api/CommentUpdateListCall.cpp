/*
 * Builds the GET for one page of new comments. SetPage and place 1 reach the same field, and Build
 * uses whatever it holds at that moment.
 */
#include "service/api/CommentUpdateListCall.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"

bool CCommentUpdateListCall::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, CString(FormatWide(u"vidiziv.azi/update/comment?page=%d", m_page)));
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

CCommentUpdateListCall& CCommentUpdateListCall::SetPage(int page)
{
    m_page = page;
    // Returning the object lets the call be chained.
    return *this;
}

int* CCommentUpdateListCall::GetIntPlace(int place)
{
    return place == 1 ? &m_page : nullptr;
}
