/*
 * Fills CBoardAuthResult with the auth and board_no texts, both kept unconverted.
 */
#include "service/xml/BoardAuthParser.h"

#include "service/xml/BoardAuthResult.h"

CBoardAuthParser::CBoardAuthParser()
{
    DropUnknownText();
    AddContainer("data");
    AddText("auth", &CBoardAuthResult::auth);
    AddText("board_no", &CBoardAuthResult::board_no);
}
