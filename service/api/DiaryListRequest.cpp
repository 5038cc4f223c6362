/*
 * Builds the GET for one page of a diary, of one folder or of all, and parses either answer into
 * the same record.
 */
#include "service/api/DiaryListRequest.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"
#include "service/xml/DiaryListParser.h"

bool CDiaryListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    // This one flag picks the path and the id together: with a folder, /folder/ and kIdFolder,
    // without one, neither part and kIdAll.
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

int CDiaryListRequest::OnResponse(CHttpResponse* response)
{
    CDiaryListParser parser;
    return ReadAnswer(response, parser, m_result);
}

bool CDiaryListRequest::SetFolder(const WCHAR* folder)
{
    // Null is refused and changes nothing; to go back to all folders, pass an empty text.
    if (folder == nullptr) {
        return false;
    }
    m_folder = folder;
    return true;
}

bool CDiaryListRequest::SetPage(int page)
{
    m_page = page;
    return true;
}

CString* CDiaryListRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_ownerId, &m_folder});
}
