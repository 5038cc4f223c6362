// CIeumProfileRequest (id 167): a friend's profile. Places: 1 not used, 2 the member id; the
// result takes place 3.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/IeumProfileResult.h"

class CIeumProfileRequest : public CApiRequest
{
public:
    static constexpr int kId = 167;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CIeumProfileResult& GetProfile() { return m_result; }

    // A null id keeps the one set before.
    bool SetMemberId(const WCHAR* id) { return SetTextIfGiven(2, id); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 3 ? &m_result : nullptr; }

private:
    CString m_unused;
    CString m_memberId;
    CIeumProfileResult m_result;
};
