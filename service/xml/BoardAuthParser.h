// CBoardAuthParser: the access check of a home page post into CBoardAuthResult.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CBoardAuthParser : public CXmlResponseParser
{
public:
    CBoardAuthParser();
};
