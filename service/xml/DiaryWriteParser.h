// CDiaryWriteParser: the number of a diary entry just written into CDiaryWriteResult.
// Its document start neither clears the record nor empties the element stack, so parsed on its
// own it keeps an earlier number when the answer carries none; the diary write request clears
// the record before every answer. Every end tag closes the innermost open element.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CDiaryWriteParser : public CXmlResponseParser
{
public:
    CDiaryWriteParser();

protected:
    void OnBeginDocument() override {}
    void OnEndElement(LPCSTR name) override { PopId(); }
};
