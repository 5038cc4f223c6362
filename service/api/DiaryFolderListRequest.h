// CDiaryFolderListRequest (id 114): the diary folders of a home page. Place 1: the owner id; the
// result takes place 2.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/DiaryFolderListResult.h"

class CDiaryFolderListRequest : public CApiRequest
{
public:
    static constexpr int kId = 114;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CDiaryFolderListResult& GetFolders() { return m_result; }

protected:
    CString* GetTextPlace(int place) override { return place == 1 ? &m_ownerId : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CDiaryFolderListResult m_result;
};
