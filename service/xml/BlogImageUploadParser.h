// CBlogImageUploadParser: the blog picture host's answer to an upload of several files into
// CBlogImageUploadResult. The names and sizes come numbered 1 to 10; the end of a name appends
// the entry, so a size belongs to the name that follows it.
#pragma once

#include "service/xml/BlogImageAttachItem.h"
#include "service/xml/XmlResponseParser.h"

class CBlogImageUploadParser : public CXmlResponseParser
{
public:
    CBlogImageUploadParser();

private:
    CBlogImageAttachItem m_attach;
};
