// CIeumListRequest (ids 164 to 166): the member's friends, of one group or all, by page,
// optionally found by a keyword. Places: 1 the group (empty: all), 2 to 11 the result, 12 the
// page (-1: none), 13 the keyword as it is sent (encoded by SetKeyword).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/IeumListResult.h"

class CIeumListRequest : public CApiRequest
{
public:
    static constexpr int kIdAll = 164;
    static constexpr int kIdGroup = 165;
    static constexpr int kIdKeyword = 166;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CIeumListResult& GetList() { return m_result; }

    // A negative page sets nothing and gives false.
    bool SetPage(int page);
    // Stores the keyword encoded for the query: URL-encoded as UTF-8 with the reserved characters
    // encoded too, so a keyword cannot add a query piece. False for null.
    bool SetKeyword(const WCHAR* keyword);

    // A null group keeps the one set before.
    bool SetGroup(const WCHAR* group) { return SetTextIfGiven(1, group); }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override { return place == 12 ? &m_page : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_group;
    CIeumListResult m_result;
    int m_page = -1;
    CString m_keyword;
};
