// CRequestWithAnswer: a call (a CApiRequest class that builds the message and holds the
// parameters) together with the record its answer fills and the parser that reads it. The call
// names the place of the record (kResultPlace); the answer is read the shared way: the record
// cleared, the status checked, a 200 body parsed into the record.
#pragma once

#include "service/api/ApiRecord.h"
#include "service/http/HttpResponse.h"

template <typename Call, typename Result, typename Parser>
class CRequestWithAnswer : public Call
{
public:
    int OnResponse(CHttpResponse* response) override
    {
        Parser parser;
        return this->ReadAnswer(response, parser, m_result);
    }
    CApiRecord* GetResult() override { return &m_result; }
    Result& GetRecord() { return m_result; }

protected:
    CApiRecord* GetRecordPlace(int place) override
    {
        return place == Call::kResultPlace ? &m_result : Call::GetRecordPlace(place);
    }

private:
    Result m_result;
};
