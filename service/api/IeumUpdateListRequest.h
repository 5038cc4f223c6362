// CIeumUpdateListRequest (id 161): friends whose pages have news. Place 1: the page (0: none
// asked for).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/IeumUpdateListResult.h"

// Holds the page to ask for and the parsed list in one object, so the reference from GetList is
// valid only as long as the request lives.
class CIeumUpdateListRequest : public CApiRequest
{
public:
    static constexpr int kId = 161;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CIeumUpdateListResult& GetList() { return m_result; }

    // Returns the request itself so that calls can be chained; it has no failure result.
    CIeumUpdateListRequest& SetPage(int page);

protected:
    int* GetIntPlace(int place) override { return place == 1 ? &m_page : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    int m_page = 0;
    CIeumUpdateListResult m_result;
};
