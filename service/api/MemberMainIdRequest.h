// CMemberMainIdRequest (id 169): another member's main id. The result takes places 1 and 2;
// place 3 is the member id.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/MainIdResult.h"

class CMemberMainIdRequest : public CApiRequest
{
public:
    static constexpr int kId = 169;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CMainIdResult& GetMainId() { return m_result; }

    // A null id keeps the one set before.
    bool SetMemberId(const WCHAR* id) { return SetTextIfGiven(3, id); }

protected:
    CString* GetTextPlace(int place) override { return place == 3 ? &m_memberId : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 1 ? &m_result : nullptr; }

private:
    CMainIdResult m_result;
    CString m_memberId;
};
