// CIeumProfileCall: the parameters and the message of CIeumProfileRequest (id 167): a friend's profile.
// Places: 1 not used, 2 the member id; the result takes place 3.
// The answer's record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CIeumProfileCall : public CApiRequest
{
public:
    static constexpr int kId = 167;
    static constexpr int kResultPlace = 3;

    bool Build(CHttpRequest* message) override;

protected:
    CString* GetTextPlace(int place) override;

private:
    CString m_unused;
    CString m_memberId;
};
