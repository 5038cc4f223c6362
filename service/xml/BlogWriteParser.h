// CBlogWriteParser: the answer of a blog post or comment write into CBlogWriteResult.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CBlogWriteParser : public CXmlResponseParser
{
public:
    CBlogWriteParser();
};
