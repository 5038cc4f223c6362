// CIeumUpdateDetailCall: the parameters and the message of CIeumUpdateDetailRequest (id 162): one friend's
// news. Places: 1 the friend's member id, 2 page (-1; only a page above 0 is sent); the result takes place 3.
// The answer's record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CIeumUpdateDetailCall : public CApiRequest
{
public:
    static constexpr int kId = 162;
    static constexpr int kResultPlace = 3;

    bool Build(CHttpRequest* message) override;
    // A negative page sets nothing and gives false.
    bool SetPage(int page);

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;

private:
    CString m_memberId;
    int m_page = -1;
};
