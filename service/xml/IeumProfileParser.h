// CIeumProfileParser: a friend's profile into CIeumProfileResult; each element fills the
// field of its own name.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CIeumProfileParser : public CXmlResponseParser
{
public:
    CIeumProfileParser();
};
