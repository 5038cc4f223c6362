// CDiaryFolderListCall: the parameters and the message of CDiaryFolderListRequest (id 114): the diary folders
// of a home page. Place 1: the owner id; the result takes place 2. The answer's record and parser are bound
// to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CDiaryFolderListCall : public CApiRequest
{
public:
    static constexpr int kId = 114;
    static constexpr int kResultPlace = 2;

    bool Build(CHttpRequest* message) override;

protected:
    CString* GetTextPlace(int place) override;

private:
    CString m_ownerId;
};
