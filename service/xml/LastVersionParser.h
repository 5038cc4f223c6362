// CLastVersionParser: the version check answer into CFourStringResult: the application
// id, the last version, the package address and whether the update is required. With several
// "updateinfo" blocks the last one's values stay.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CLastVersionParser : public CXmlResponseParser
{
public:
    CLastVersionParser();
};
