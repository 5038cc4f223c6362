// CGuestbookArg: a member's home-page guestbook as a birthday line opens it (NAVKIND_FROM_CONTENT,
// at the year the line names). Clear keeps the kind, so a reused argument gets its kind set for
// every opening. The program reads it as the guestbook's opening (app/LaunchOpenings.h).
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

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
    }

    CString m_ownerId;
    CString m_ownerName; // may be empty
    int m_year = 0;      // the guestbook year to show
};
