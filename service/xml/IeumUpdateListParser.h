// CIeumUpdateListParser: the friends' news list into CIeumUpdateListResult.
#pragma once

#include "service/xml/FourStringResult.h"
#include "service/xml/XmlResponseParser.h"

class CIeumUpdateListParser : public CXmlResponseParser
{
public:
    CIeumUpdateListParser();

private:
    CFourStringResult m_entry;
};
