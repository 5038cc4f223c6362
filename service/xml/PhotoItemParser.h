// CPhotoItemParser: one photo with its comments into CPhotoItemResult. A comment is appended
// at the end of its w_id. The first w_name of an answer is the photo's writer, every later one
// the writer of the comment it stands in; w_time always goes to the photo.
#pragma once

#include "service/xml/PhotoCommentItem.h"
#include "service/xml/XmlResponseParser.h"

class CPhotoItemParser : public CXmlResponseParser
{
public:
    CPhotoItemParser();

protected:
    void OnBeginDocument() override;

private:
    CPhotoCommentItem m_comment;
    // Set until the photo's writer has been read.
    bool m_firstWriter = true;
};
