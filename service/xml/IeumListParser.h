// CIeumListParser: the friend list into CIeumListResult. A group is appended at the end of its
// "default" element and a friend at the end of its "onedegree_door_img" element, so fields
// after those fill the next entry.
#pragma once

#include "service/xml/IeumGroup.h"
#include "service/xml/IeumListItem.h"
#include "service/xml/XmlResponseParser.h"

class CIeumListParser : public CXmlResponseParser
{
public:
    CIeumListParser();

private:
    CIeumGroup m_group;
    CIeumListItem m_friend;
};
