// CBlogThumbnailParser: one page of a blog's picture thumbnails into CBlogThumbnailResult.
// A "group" end appends a group, an "image" end a picture; the pictures of all groups go to
// one list.
#pragma once

#include "service/xml/BlogPhotoItem.h"
#include "service/xml/BlogThumbGroupItem.h"
#include "service/xml/XmlResponseParser.h"

class CBlogThumbnailParser : public CXmlResponseParser
{
public:
    CBlogThumbnailParser();

private:
    CBlogPhotoItem m_image;
    CBlogThumbGroupItem m_group;
};
