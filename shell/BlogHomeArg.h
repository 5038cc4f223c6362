// CBlogHomeArg: a member's blog home as a deep link opens it (NAVKIND_BLOG, by id). The kind is
// the opener's: Clear keeps it. The program reads it as the blog home's opening
// (app/LaunchOpenings.h).
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CBlogHomeArg : public CNavArg
{
public:
    CBlogHomeArg() = default;
    ~CBlogHomeArg() override = default;

    void Clear() override { m_ownerId.Empty(); }

    CString m_ownerId; // the blog owner's member id or blog id
};
