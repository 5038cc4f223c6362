// CHmydHomeArg: opens a member's home page. Kinds 6, 10, 11 and 92 (a deep link) name the owner;
// for 12, 13, 16, 35, 37 and 49 an empty owner id means the member's own page.
//
// The records an opener hands on travel as typed pointers, null unless the opener set them, so
// a receiver checks them instead of reading an address out of a number.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CHomeMainResult;

class CHmydHomeArg : public CNavArg
{
public:
    CHmydHomeArg() { CHmydHomeArg::Clear(); }
    ~CHmydHomeArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_text2.Empty();
        m_homeData = nullptr;
        m_backArg = nullptr;
        m_text3.Empty();
        m_text4.Empty();
        m_number = 0;
    }

    CString m_ownerId;
    CString m_text2;
    // Not owned: the opener's loaded home-page data (the contact screen reads it); must outlive
    // the opened screen's OnArgs.
    const CHomeMainResult* m_homeData = nullptr;
    // Not owned: what the home page hands back when the member leaves it (kind 11: the friend
    // request the opener showed); lives as long as the opener.
    CNavArg* m_backArg = nullptr;
    CString m_text3;
    CString m_text4;
    int m_number = 0;
};
