/*
 * Builds the GET for a single diary entry from the three texts that are set through their places.
 */
#include "service/api/DiaryItemCall.h"

#include "service/http/RequestEncoding.h"

bool CDiaryItemCall::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Owner abc, folder 3 and entry 12 give hmyd.svc/abc/mydiary/folder/3/item/12, apart from what
    // the encoding changes.
    const CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary/folder/" +
                         EncodePathValue(m_folder) + u"/item/" + EncodePathValue(m_entry);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

CString* CDiaryItemCall::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    case 3:
        return &m_entry;
    default:
        return nullptr;
    }
}
