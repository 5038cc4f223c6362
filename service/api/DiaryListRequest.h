// CDiaryListRequest (ids 115 and 116): one page of a home page's diary, of one folder or of all.
// Places: 1 owner id, 2 folder number (empty: all folders), 3 page (1); the result takes place 4.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/DiaryListResult.h"

class CDiaryListRequest : public CApiRequest
{
public:
    static constexpr int kIdAll = 115;
    static constexpr int kIdFolder = 116;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    // False for null, else the folder number.
    virtual bool SetFolder(const WCHAR* folder);
    virtual bool SetPage(int page);
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CDiaryListResult& GetList() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override { return place == 3 ? &m_page : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    int m_page = 1;
    CDiaryListResult m_result;
};
