/*
 * Maps the single value element main_id directly into CMainIdResult.
 */
#include "service/xml/MainIdParser.h"

#include "service/xml/MainIdResult.h"

CMainIdParser::CMainIdParser()
{
    AddContainer("data");
    AddContainer("list");
    AddText("main_id", &CMainIdResult::main_id);
}
