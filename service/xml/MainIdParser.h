// CMainIdParser: a main id answer into CMainIdResult.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CMainIdParser : public CXmlResponseParser
{
public:
    CMainIdParser();
};
