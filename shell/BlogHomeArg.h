// CBlogHomeArg: opens a member's blog home: kind 54 by id (a deep link among others), 12 from a
// main-id answer; the blog home also takes 13 and 66. The kind is the opener's: Clear keeps it.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

#include <cstdint>

class CBlogHomeArg : public CNavArg
{
public:
    CBlogHomeArg() = default;
    ~CBlogHomeArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_text2.Empty();
        m_text3.Empty();
        m_rowRef = 0;
        m_backValue = 0;
    }

    CString m_ownerId; // the blog owner's member id or main id
    CString m_text2;
    CString m_text3;
    std::intptr_t m_rowRef = 0; // a value of the opener's own; no screen reads it
    int m_backValue = 0;        // copied by the blog home with the owner id
};
