// CDataOnlyParser: the answer of deletes and replies, which carries no data. Only the root is
// recognised; the parse's one effect is the clear of the record at the document start.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CDataOnlyParser : public CXmlResponseParser
{
public:
    CDataOnlyParser();
};
