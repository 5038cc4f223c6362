// CDiaryListCall: the parameters and the message of CDiaryListRequest (ids 115 and 116): one page of a home
// page's diary, of one folder or of all. Places: 1 owner id, 2 folder number (empty: all folders), 3 page
// (1); the result takes place 4. The answer's record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CDiaryListCall : public CApiRequest
{
public:
    static constexpr int kIdAll = 115;
    static constexpr int kIdFolder = 116;
    static constexpr int kResultPlace = 4;

    bool Build(CHttpRequest* message) override;
    // False for null, else the folder number.
    virtual bool SetFolder(const WCHAR* folder);
    virtual bool SetPage(int page);

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;

private:
    CString m_ownerId;
    CString m_folder;
    int m_page = 1;
};
