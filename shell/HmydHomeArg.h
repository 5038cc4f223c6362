// CHmydHomeArg: opens a member's home page. Kinds 6, 10, 11 and 92 (a deep link) name the owner;
// for 12, 13, 16, 35, 37 and 49 an empty owner id means the member's own page.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

#include <cstdint>

class CHmydHomeArg : public CNavArg
{
public:
    CHmydHomeArg() { CHmydHomeArg::Clear(); }
    ~CHmydHomeArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_text2.Empty();
        m_value = 0;
        m_text3.Empty();
        m_text4.Empty();
        m_number = 0;
    }

    CString m_ownerId;
    CString m_text2;
    std::intptr_t m_value = 0; // may carry an address
    CString m_text3;
    CString m_text4;
    int m_number = 0;
};
