/*
 * Builds the GET for a home page's diary folders, with the owner id from place 1 encoded into the
 * path.
 */
#include "service/api/DiaryFolderListCall.h"

#include "service/http/RequestEncoding.h"

bool CDiaryFolderListCall::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET,
                 CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary/folder/list");
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

CString* CDiaryFolderListCall::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    // Place 2 is the result, not a text, so it gives null here.
    default:
        return nullptr;
    }
}
