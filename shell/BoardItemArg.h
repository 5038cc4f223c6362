// CBoardItemArg: opens one post or photo. Clear resets only the item and the values, so a screen
// that refills the argument keeps the owner, the folder and most texts of the previous opening.
// Kinds filled by the shell: 5 (a photo comment reply), 12 (a photo by deep link), 60 (a blog
// comment reply).
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CBoardItemArg : public CNavArg
{
public:
    // Every text starts empty; then Clear.
    CBoardItemArg() { CBoardItemArg::Clear(); }
    ~CBoardItemArg() override = default;

    void Clear() override
    {
        m_item.Empty();
        m_value1 = 0;
        m_value2 = 0;
        m_value3 = 1;
        m_value4 = 1;
        m_value5 = 0;
        m_value6 = 0;
        m_value7 = 0;
        m_value8 = 0;
        m_text13 = u"0";
    }

    CString m_ownerId;
    CString m_folder;
    CString m_text3;
    CString m_item;
    CString m_text5;
    CString m_text6;
    int m_value1 = 0;
    int m_value2 = 0;
    CString m_text7;
    CString m_text8;
    CString m_text9;
    int m_value3 = 1;
    CString m_text10;
    CString m_text11;
    CString m_text12;
    int m_value4 = 1;
    int m_value5 = 0;
    int m_value6 = 0;
    int m_value7 = 0;
    int m_value8 = 0;
    CString m_text13;
    CString m_text14;
};
