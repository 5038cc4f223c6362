/*
 * Builds a GET for a page of comments or a POST that writes one, as the list flag says. One parser
 * reads both answers into the same record, so the answer to a write goes where the list went.
 */
#include "service/api/DiaryReplyRequest.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"
#include "service/xml/DiaryReplyListParser.h"

bool CDiaryReplyRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary/folder/" +
                   EncodePathValue(m_folder) + u"/item/" + EncodePathValue(m_entry) + u"/reply";
    if (m_page > 0) {
        path += CString(FormatWide(u"?page=%d", m_page));
    }
    // Any value but 0 means list; BuildBody tests the same field, which keeps the method and the
    // body in step.
    const bool list = m_list != 0;
    StartMessage(*message, list ? kIdList : kIdWrite, list ? HTTP_GET : HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::C, body);
    return true;
}

int CDiaryReplyRequest::OnResponse(CHttpResponse* response)
{
    CDiaryReplyListParser parser;
    return ReadAnswer(response, parser, m_result);
}

// Fills the body for a write only; a list leaves it empty and still returns true, since false
// would make Build give up.
bool CDiaryReplyRequest::BuildBody(CString& body)
{
    body.Empty();
    if (m_list == 0) {
        body = CString(u"<diaryreply><content>") + WrapCData(m_content) + u"</content><parent_no>" +
               WrapCData(m_parent) + u"</parent_no></diaryreply>";
    }
    return true;
}

CString* CDiaryReplyRequest::GetTextPlace(int place)
{
    // The null holds position 5, the list flag, which is a number; without it the parent comment
    // number would move from place 6 to 5.
    return TextAt(place, {&m_ownerId, &m_folder, &m_entry, &m_content, nullptr, &m_parent});
}

int* CDiaryReplyRequest::GetIntPlace(int place)
{
    switch (place) {
    case 5:
        return &m_list;
    case 7:
        return &m_page;
    default:
        return nullptr;
    }
}
