/*
 * Reads success and error answers with one table, so the fields of the other kind simply stay
 * cleared.
 */
#include "service/xml/PhotoPostParser.h"

#include "service/xml/PhotoPostResult.h"

CPhotoPostParser::CPhotoPostParser()
{
    using R = CPhotoPostResult;
    DropUnknownText();
    AddContainer("data");
    AddNumber("item_seq", &R::item_seq);
    AddText("httpstatusdata", &R::httpstatusdata);
    AddText("description", &R::description);
    // Registered without a field: the status code is not kept in the result.
    AddContainer("httpstatuscode");
}
