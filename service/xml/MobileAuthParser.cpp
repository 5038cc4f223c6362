/*
 * Stores id, carrier, name and email as text1 to text4, the order readers rely on.
 */
#include "service/xml/MobileAuthParser.h"

#include "service/xml/FourStringResult.h"

CMobileAuthParser::CMobileAuthParser()
{
    using F = CFourStringResult;
    AddContainer("data");
    AddText("id", &F::text1);
    AddText("carrier", &F::text2);
    AddText("name", &F::text3);
    AddText("email", &F::text4);
}
