// CLoginParser: the login answer into CLoginResult.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CLoginParser : public CXmlResponseParser
{
public:
    CLoginParser();
};
