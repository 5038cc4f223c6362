/*
 * Binds the login answer's three value elements directly to fields of CLoginResult.
 */
#include "service/xml/LoginParser.h"

#include "service/xml/LoginResult.h"

CLoginParser::CLoginParser()
{
    AddContainer("loginstat");
    AddText("userid", &CLoginResult::userid);
    AddNumber("cmn", &CLoginResult::cmn);
    AddText("name", &CLoginResult::name);
}
