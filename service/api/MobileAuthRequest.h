// CMobileAuthRequest (id 170): the member behind the phone's data connection.
// Place 1: the path argument; the result (id, carrier, name, e-mail) takes place 2.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/FourStringResult.h"

class CMobileAuthRequest : public CApiRequest
{
public:
    static constexpr int kId = 170;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CFourStringResult& GetMember() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_argument;
    CFourStringResult m_result;
};
