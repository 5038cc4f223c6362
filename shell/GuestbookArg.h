// CGuestbookArg: opens a member's home-page guestbook or a blog guestbook. The kind says why
// (NAVKIND_FROM_CONTENT: with the year and page; the others may ask for the writing screen at
// once); Clear keeps it, so a reused argument gets its kind set for
// every opening. The opener's home page data travels as a shared copy.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

#include <memory>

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
        m_ownerHomeId.Empty();
        m_homeData.reset();
    }

    CString m_ownerId;
    CString m_ownerName; // may be empty
    int m_year = 0;      // the guestbook year to show
    int m_page = 0;      // 0-based
    int m_writeAtOnce = 0;
    CString m_ownerHomeId;                             // a blog guestbook's owner home page id
    std::shared_ptr<const CHomeMainResult> m_homeData; // the opener's loaded home page, or null
};
