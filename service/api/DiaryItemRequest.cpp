/*
 * Builds the GET for a single diary entry from three path texts and parses the answer into the
 * request's own record.
 */
#include "service/api/DiaryItemRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/DiaryItemParser.h"

bool CDiaryItemRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary/folder/" +
                         EncodePathValue(m_folder) + u"/item/" + EncodePathValue(m_entry);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CDiaryItemRequest::OnResponse(CHttpResponse* response)
{
    CDiaryItemParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CDiaryItemRequest::GetTextPlace(int place)
{
    // The position in the list is the place number, counted from 1, so the order must match the
    // places in the header.
    return TextAt(place, {&m_ownerId, &m_folder, &m_entry});
}
