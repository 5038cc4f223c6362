// CDiaryItemRequest (id 118): one diary entry. Places: 1 owner id, 2 folder number, 3 entry
// number; the result takes place 4.
#pragma once

#include "service/api/FolderItemRequest.h"
#include "service/xml/DiaryItemResult.h"

class CDiaryItemRequest : public CFolderItemRequest
{
public:
    static constexpr int kId = 118;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CDiaryItemResult& GetEntry() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_entry;
    CDiaryItemResult m_result;
};
