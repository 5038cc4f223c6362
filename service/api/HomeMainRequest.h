// CHomeMainRequest (id 106): the main data of a member's home page. Place 1: the owner id.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/HomeMainResult.h"

class CHomeMainRequest : public CApiRequest
{
public:
    static constexpr int kId = 106;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CHomeMainResult& GetMain() { return m_result; }

protected:
    CString* GetTextPlace(int place) override { return place == 1 ? &m_ownerId : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CHomeMainResult m_result;
};
