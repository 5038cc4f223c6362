// CBlogCommentListParser: one page of a blog post's comments into CBlogCommentListResult.
// A comment is appended at the end of its "secret_yn" element. The paging values have no field
// of the result: they fill the comment being read, so they arrive in the page's first comment.
#pragma once

#include "service/xml/BlogCommentItem.h"
#include "service/xml/XmlResponseParser.h"

class CBlogCommentListParser : public CXmlResponseParser
{
public:
    CBlogCommentListParser();

private:
    CBlogCommentItem m_comment;
};
