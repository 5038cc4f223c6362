// CBlogImageResultParser: the blog picture host's answer to an upload of one file into
// CBlogImageResult.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CBlogImageResultParser : public CXmlResponseParser
{
public:
    CBlogImageResultParser();
};
