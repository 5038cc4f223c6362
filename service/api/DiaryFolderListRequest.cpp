/*
 * Builds the GET for the owner's diary folders, then parses the answer into the one record that
 * GetResult, GetFolders and place 2 give out.
 */
#include "service/api/DiaryFolderListRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/DiaryFolderListParser.h"

bool CDiaryFolderListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET,
                 CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary/folder/list");
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CDiaryFolderListRequest::OnResponse(CHttpResponse* response)
{
    CDiaryFolderListParser parser;
    return ReadAnswer(response, parser, m_result);
}
