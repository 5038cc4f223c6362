// CPhotoReplyListParser: a page of a photo's comments into CPhotoReplyListResult. A comment is
// appended at the end of its w_time.
#pragma once

#include "service/xml/PhotoReplyItem.h"
#include "service/xml/XmlResponseParser.h"

class CPhotoReplyListParser : public CXmlResponseParser
{
public:
    CPhotoReplyListParser();

private:
    CPhotoReplyItem m_comment;
};
