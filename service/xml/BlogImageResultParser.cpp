/*
 * Maps the answer for a single uploaded picture straight into one result record, so no working
 * entry or commit is needed.
 */
#include "service/xml/BlogImageResultParser.h"

#include "service/xml/BlogImageResult.h"

CBlogImageResultParser::CBlogImageResultParser()
{
    using R = CBlogImageResult;
    DropUnknownText();
    AddContainer("result");
    AddText("errcode", &R::errcode);
    AddContainer("formdata");
    AddText("attachname", &R::attachname);
    AddText("attachsize", &R::attachsize);
}
