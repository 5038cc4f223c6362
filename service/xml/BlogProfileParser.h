// CBlogProfileParser: the profile of a blog's owner into CBlogProfileResult.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CBlogProfileParser : public CXmlResponseParser
{
public:
    CBlogProfileParser();
};
