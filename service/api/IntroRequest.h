// CIntroRequest (id 152): the start summary of the logged-in member.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/IntroResult.h"

// Needs no input before Build. GetIntro, GetResult and place 1 all lead to the same m_result, so a
// change made through one shows in the others.
class CIntroRequest : public CApiRequest
{
public:
    static constexpr int kId = 152;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CIntroResult& GetIntro() { return m_result; }

protected:
    CApiRecord* GetRecordPlace(int place) override { return place == 1 ? &m_result : nullptr; }

private:
    CIntroResult m_result;
};
