// CBlogPostArg: opens a blog post (NAVKIND_BLOG by deep link, NAVKIND_BLOG_POST from a
// notification) or a friend's blog guestbook (NAVKIND_BLOG with the sender's name as the owner
// name); the blog write screen hands one back with the blog id and the new post's number.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CBlogPostArg : public CNavArg
{
public:
    CBlogPostArg() { CBlogPostArg::Clear(); }
    ~CBlogPostArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_postNo.Empty();
        m_ownerName.Empty();
        m_ownerHomeId.Empty();
        m_menuNo.Empty();
    }

    CString m_ownerId; // the blog id
    CString m_postNo;
    CString m_ownerName;
    CString m_ownerHomeId; // the blog owner's home page id
    CString m_menuNo;      // the menu a new post goes to
};
