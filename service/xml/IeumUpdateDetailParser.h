// CIeumUpdateDetailParser: one friend's news into CIeumUpdateDetailResult; a post is appended
// at the end of its "bbs_info" element.
#pragma once

#include "service/xml/IeumNewsPostItem.h"
#include "service/xml/XmlResponseParser.h"

class CIeumUpdateDetailParser : public CXmlResponseParser
{
public:
    CIeumUpdateDetailParser();

private:
    CIeumNewsPostItem m_post;
};
