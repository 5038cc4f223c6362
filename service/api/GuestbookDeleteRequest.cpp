/*
 * Deletes one guestbook entry: Build puts the encoded owner, year and entry into the path of a
 * DELETE message with an empty body text, and OnResponse passes m_result to ReadAnswer with a
 * parser made for that one answer.
 */
#include "service/api/GuestbookDeleteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/DataOnlyParser.h"

bool CGuestbookDeleteRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/visitbook/year/" +
                         EncodePathValue(m_year) + u"/item/" + EncodePathValue(m_entry);
    StartMessage(*message, kId, HTTP_DELETE, path);
    SetHeaders(*message, HeaderOrder::C, CString());
    return true;
}

int CGuestbookDeleteRequest::OnResponse(CHttpResponse* response)
{
    CDataOnlyParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CGuestbookDeleteRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_year;
    case 3:
        return &m_entry;
    // The result's place 4 also ends here, as it is no text; GetRecordPlace answers for it.
    default:
        return nullptr;
    }
}
