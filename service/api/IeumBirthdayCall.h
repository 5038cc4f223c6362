// CIeumBirthdayCall: the parameters and the message of CIeumBirthdayRequest (id 154): the friends whose
// birthdays are near. No parameters; the result takes place 1. The answer's record and parser are bound to
// the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CIeumBirthdayCall : public CApiRequest
{
public:
    static constexpr int kId = 154;
    static constexpr int kResultPlace = 1;

    bool Build(CHttpRequest* message) override;
};
