// CBlogMainRequest (id 134): a blog's main page. Place 1: the owner id.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogMainResult.h"

// Keeps the owner id that the request path is built from together with the record meant for the
// answer. Both are reached by place number, 1 for the text and 2 for the record; any other number
// gives null.
class CBlogMainRequest : public CApiRequest
{
public:
    static constexpr int kId = 134;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogMainResult& GetMain() { return m_result; }

protected:
    CString* GetTextPlace(int place) override { return place == 1 ? &m_ownerId : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CBlogMainResult m_result;
};
