// CBlogPostListParser: one page of the posts of a blog menu or folder into
// CBlogPostListResult; each "post" end appends a post.
#pragma once

#include "service/xml/BlogPostListItem.h"
#include "service/xml/XmlResponseParser.h"

class CBlogPostListParser : public CXmlResponseParser
{
public:
    CBlogPostListParser();

    // The text of a post's "content": a text holding "P {" is a style block followed by the
    // post, so only what follows the text's first "}" is kept (nothing without a "}"); any
    // other text stays as it is.
    static CString CleanContent(const CString& text);

private:
    CBlogPostListItem m_post;
};
