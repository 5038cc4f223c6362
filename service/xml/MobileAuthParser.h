// CMobileAuthParser: the mobile authentication answer into a CFourStringResult: id, carrier,
// name and e-mail.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CMobileAuthParser : public CXmlResponseParser
{
public:
    CMobileAuthParser();
};
