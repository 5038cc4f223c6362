/*
 * Recognises the root element and binds no field, so nothing is stored.
 */
#include "service/xml/DataOnlyParser.h"

CDataOnlyParser::CDataOnlyParser()
{
    DropUnknownText();
    AddContainer("data");
}
