// CPhotoPostParser: the answer to a photo post into CPhotoPostResult: the new item's number,
// or the service's error elements.
#pragma once

#include "service/xml/XmlResponseParser.h"

class CPhotoPostParser : public CXmlResponseParser
{
public:
    CPhotoPostParser();
};
