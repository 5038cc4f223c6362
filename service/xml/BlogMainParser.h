// CBlogMainParser: a blog's main page into CBlogMainResult.
//
// The answer comes in sections, each opened by its own element ("profile", "yard_index",
// "recent_images", "recent_posts", "recent_comments", "lmenus"). The section stays until the
// next section element starts; end tags do not change it. A few element names mean different
// fields in different sections (an "image" of the profile or of a recent picture, a "title" of
// a picture or of a post ...); in a section where such an element means nothing its text is
// dropped. The other elements fill the same field wherever they stand.
#pragma once

#include "service/xml/BlogMainMenuItem.h"
#include "service/xml/BlogRecentCommentItem.h"
#include "service/xml/BlogRecentImageItem.h"
#include "service/xml/BlogRecentPostItem.h"
#include "service/xml/XmlResponseParser.h"

#include <functional>

class CBlogMainResult;

class CBlogMainParser : public CXmlResponseParser
{
public:
    enum class Section
    {
        None,
        Profile,
        HomeIndex,
        RecentImages,
        RecentPosts,
        RecentComments,
        Menus,
    };

    CBlogMainParser();

    Section GetSection() const { return m_section; }

protected:
    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override;

private:
    // A row whose field depends on the section; a null target drops the text.
    void AddRouted(const char* name, std::function<CString*(Section)> target);
    CBlogMainResult& Result() const;

    CBlogRecentImageItem m_image;
    CBlogRecentPostItem m_post;
    CBlogRecentCommentItem m_comment;
    CBlogMainMenuItem m_menu;
    Section m_section = Section::None;
};
