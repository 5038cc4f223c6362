/*
 * Stores appid, lastversion, url and updaterequired as text1 to text4, so readers depend on this
 * order.
 */
#include "service/xml/LastVersionParser.h"

#include "service/xml/FourStringResult.h"

CLastVersionParser::CLastVersionParser()
{
    using R = CFourStringResult;
    AddContainer("updateinfos");
    AddContainer("updateinfo");
    AddText("appid", &R::text1);
    AddText("lastversion", &R::text2);
    AddText("url", &R::text3);
    AddText("updaterequired", &R::text4);
}
