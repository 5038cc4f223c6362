/*
 * Builds the GET for one page of a diary. Whether a folder is set decides both the path and the
 * request id.
 */
#include "service/api/DiaryListCall.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"

bool CDiaryListCall::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // Folder 5 and page 2 give /mydiary/folder/5?page=2 with id 116; an empty folder gives
    // /mydiary?page=2 with id 115.
    const bool folder = !m_folder.IsEmpty();
    CString path = CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary";
    if (folder) {
        path += CString(u"/folder/") + EncodePathValue(m_folder);
    }
    path += CString(FormatWide(u"?page=%d", m_page));
    StartMessage(*message, folder ? kIdFolder : kIdAll, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

bool CDiaryListCall::SetFolder(const WCHAR* folder)
{
    // Null keeps the folder set before, while an empty text is accepted and switches back to all
    // folders.
    if (folder == nullptr) {
        return false;
    }
    m_folder = folder;
    return true;
}

bool CDiaryListCall::SetPage(int page)
{
    m_page = page;
    return true;
}

CString* CDiaryListCall::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    default:
        return nullptr;
    }
}

int* CDiaryListCall::GetIntPlace(int place)
{
    return place == 3 ? &m_page : nullptr;
}
