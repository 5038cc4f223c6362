// CBlogPostArg: opens a blog post (kind 54 by deep link, 56 from a notification) or a friend's
// blog guestbook (kind 54 with the sender's name in text 3).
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
        m_post.Empty();
        m_text3.Empty();
        m_text4.Empty();
        m_text5.Empty();
    }

    CString m_ownerId;
    CString m_post;
    CString m_text3;
    CString m_text4;
    CString m_text5;
};
