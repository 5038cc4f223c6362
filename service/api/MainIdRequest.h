// CMainIdRequest (id 168): the logged-in member's main id.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/MainIdResult.h"

// Takes no parameters, so Build can run on a fresh object. The record is owned here, and GetMainId
// returns a reference that must not outlive the request.
class CMainIdRequest : public CApiRequest
{
public:
    static constexpr int kId = 168;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CMainIdResult& GetMainId() { return m_result; }

protected:
    CApiRecord* GetRecordPlace(int place) override { return place == 1 ? &m_result : nullptr; }

private:
    CMainIdResult m_result;
};
