// CContactSaveArg: opens the blog contact form with kind 91 from the blog owner's profile: the
// owner's member id and blog id.
#pragma once

#include "shell/NavKinds.h"
#include "ui/NavArg.h"

#include "platform/CString.h"

class CContactSaveArg : public CNavArg
{
public:
    CContactSaveArg() = default;
    ~CContactSaveArg() override = default;

    void Clear() override
    {
        m_displayName.Empty();
        m_memberId.Empty();
        m_text3.Empty();
        m_blogId.Empty();
    }

    CString m_displayName;
    CString m_memberId; // the friend's member id
    CString m_text3;
    CString m_blogId; // the blog owner's blog id (the blog contact form)
};
