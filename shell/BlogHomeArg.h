// CBlogHomeArg: opens a member's blog home: NAVKIND_BLOG by id (a deep link among others),
// NAVKIND_BY_ID from a main-id answer; the blog home also takes NAVKIND_FROM_CONTENT and 66. The
// kind is the opener's: Clear keeps it.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CBlogHomeArg : public CNavArg
{
public:
    CBlogHomeArg() = default;
    ~CBlogHomeArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_ownerName.Empty();
        m_ownerHomeId.Empty();
        m_backValue = 0;
    }

    CString m_ownerId; // the blog owner's member id or blog id
    CString m_ownerName;
    CString m_ownerHomeId; // the blog owner's home page id
    int m_backValue = 0;   // copied by the blog home with the owner id
};
