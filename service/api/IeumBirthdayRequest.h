// CIeumBirthdayRequest (id 154): the friends whose birthdays are near. No parameters; the result
// takes place 1.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/IeumBirthdayResult.h"

class CIeumBirthdayRequest : public CApiRequest
{
public:
    static constexpr int kId = 154;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CIeumBirthdayResult& GetBirthdays() { return m_result; }

protected:
    CApiRecord* GetRecordPlace(int place) override { return place == 1 ? &m_result : nullptr; }

private:
    CIeumBirthdayResult m_result;
};
