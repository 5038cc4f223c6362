/*
 * Maps the two response numbers and the data text of a write answer onto CBlogWriteResult.
 */
#include "service/xml/BlogWriteParser.h"

#include "service/xml/BlogWriteResult.h"

CBlogWriteParser::CBlogWriteParser()
{
    using R = CBlogWriteResult;
    AddContainer("response");
    AddNumber("response_no", &R::response_no);
    AddNumber("response_detail", &R::response_detail);
    AddText("data", &R::data);
}
