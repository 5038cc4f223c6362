// CDiaryItemCall: the parameters and the message of CDiaryItemRequest (id 118): one diary entry.
// Places: 1 owner id, 2 folder number, 3 entry number; the result takes place 4.
// The answer's record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CDiaryItemCall : public CApiRequest
{
public:
    static constexpr int kId = 118;
    static constexpr int kResultPlace = 4;

    bool Build(CHttpRequest* message) override;

protected:
    CString* GetTextPlace(int place) override;

private:
    CString m_ownerId;
    CString m_folder;
    CString m_entry;
};
