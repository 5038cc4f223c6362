// CDiaryItemParser: one diary entry into CDiaryItemResult. The entry's comments are
// recognised but not kept (the comment page call reads them).
#pragma once

#include "service/xml/XmlResponseParser.h"

class CDiaryItemParser : public CXmlResponseParser
{
public:
    CDiaryItemParser();
};
