// A small answer format for the calls whose own answer formats are bound elsewhere: a record
// with one text and one number, read from <data><value/><number/></data>.
#pragma once

#include "platform/CString.h"
#include "service/api/ApiRecord.h"
#include "service/api/RequestWithAnswer.h"
#include "service/xml/XmlResponseParser.h"

class CStandInRecord : public CApiRecord
{
public:
    void Clear() override
    {
        value.Empty();
        number = 0;
    }

    CString value;
    int number = 0;
};

class CStandInParser : public CXmlResponseParser
{
public:
    CStandInParser()
    {
        AddContainer("data");
        AddText("value", &CStandInRecord::value);
        AddNumber("number", &CStandInRecord::number);
    }
};

template <typename Call>
using CStandInRequest = CRequestWithAnswer<Call, CStandInRecord, CStandInParser>;
