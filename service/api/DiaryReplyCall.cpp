/*
 * Builds either of two messages from one set of fields: a GET for a page of comments or a POST
 * that writes one. The list flag decides the method, the id and whether there is a body, so it
 * must be set before Build.
 */
#include "service/api/DiaryReplyCall.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"

bool CDiaryReplyCall::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary/folder/" +
                   EncodePathValue(m_folder) + u"/item/" + EncodePathValue(m_entry) + u"/reply";
    // Page 0 or below leaves the query out; the test does not look at the list flag, so a write
    // carries the page as well.
    if (m_page > 0) {
        path += CString(FormatWide(u"?page=%d", m_page));
    }
    const bool list = m_list != 0;
    StartMessage(*message, list ? kIdList : kIdWrite, list ? HTTP_GET : HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::C, body);
    return true;
}

bool CDiaryReplyCall::BuildBody(CString& body)
{
    // Emptied first, so that a list request ends with an empty body even if the caller's string
    // held text.
    body.Empty();
    if (m_list == 0) {
        body = CString(u"<diaryreply><content>") + WrapCData(m_content) + u"</content><parent_no>" +
               WrapCData(m_parent) + u"</parent_no></diaryreply>";
    }
    return true;
}

CString* CDiaryReplyCall::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    case 3:
        return &m_entry;
    case 4:
        return &m_content;
    case 6:
        return &m_parent;
    // Places 5 and 7 are numbers and are found through GetIntPlace.
    default:
        return nullptr;
    }
}

int* CDiaryReplyCall::GetIntPlace(int place)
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
