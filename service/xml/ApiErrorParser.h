// CApiErrorParser: the service's error answer into CApiErrorInfo.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CApiErrorParser : public CXmlResponseParser
{
public:
    CApiErrorParser();
};
