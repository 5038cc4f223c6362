// CBlogMenuListParser: a blog's menus into CBlogMenuListResult; each "lmenu" end appends a menu.
#pragma once

#include "service/xml/BlogMenuRecord.h"
#include "service/xml/XmlResponseParser.h"

class CBlogMenuListParser : public CXmlResponseParser
{
public:
    CBlogMenuListParser();

private:
    CBlogMenuRecord m_menu;
};
