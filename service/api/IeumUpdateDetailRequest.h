// CIeumUpdateDetailRequest (id 162): one friend's news. Places: 1 the friend's member id, 2 page
// (-1; only a page above 0 is sent); the result takes place 3.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/IeumUpdateDetailResult.h"

class CIeumUpdateDetailRequest : public CApiRequest
{
public:
    static constexpr int kId = 162;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CIeumUpdateDetailResult& GetNews() { return m_result; }

    // A negative page sets nothing and gives false.
    bool SetPage(int page);

    // A null text stores an empty one where not told otherwise.
    bool SetMemberId(const WCHAR* id) { return SetTextOrEmpty(1, id); }

protected:
    CString* GetTextPlace(int place) override { return place == 1 ? &m_memberId : nullptr; }
    int* GetIntPlace(int place) override { return place == 2 ? &m_page : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 3 ? &m_result : nullptr; }

private:
    CString m_memberId;
    int m_page = -1;
    CIeumUpdateDetailResult m_result;
};
