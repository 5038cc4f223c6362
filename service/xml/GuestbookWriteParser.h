// CGuestbookWriteParser: the answer to a guestbook entry written into CGuestbookWriteResult.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CGuestbookWriteParser : public CXmlResponseParser
{
public:
    CGuestbookWriteParser();
};
