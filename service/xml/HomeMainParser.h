// CHomeMainParser: a home page's main data into CHomeMainResult, with its photo stories and
// update news as lists.
#pragma once

#include "service/xml/HomeNewsItem.h"
#include "service/xml/HomeStoryItem.h"
#include "service/xml/XmlResponseParser.h"

class CHomeMainParser : public CXmlResponseParser
{
public:
    CHomeMainParser();

private:
    CHomeStoryItem m_story;
    CHomeNewsItem m_news;
};
