// CGuestbookArg: opens a member's home-page guestbook or a blog guestbook. The kind says why
// (13: a notification, with the year; 3, 5, 6, 36, 49, 91 may ask for the writing screen at
// once); Clear keeps it, so a reused argument gets its kind set for every opening.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CHomeMainResult;

class CGuestbookArg : public CNavArg
{
public:
    CGuestbookArg() = default;
    ~CGuestbookArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_ownerName.Empty();
        m_year = 0;
        m_page = 0;
        m_writeAtOnce = 0;
        m_text3.Empty();
        m_homeData = nullptr;
    }

    CString m_ownerId;
    CString m_ownerName; // may be empty
    int m_year = 0;      // the guestbook year to show
    int m_page = 0;      // 0-based
    int m_writeAtOnce = 0;
    CString m_text3;                       // handed to the blog guestbook (kind 91)
    CHomeMainResult* m_homeData = nullptr; // not owned: the opener's loaded home page data, copied
};
