// CBoardListArg: opens a list of posts (a diary list, kind 35, and others). Clear empties every
// text and resets the values, the third to 1.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CBoardListArg : public CNavArg
{
public:
    CBoardListArg() { CBoardListArg::Clear(); }
    ~CBoardListArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_ownerName.Empty();
        m_item.Empty();
        m_text4.Empty();
        m_text5.Empty();
        m_text6.Empty();
        m_text7.Empty();
        m_value1 = 0;
        m_value2 = 0;
        m_value3 = 1;
        m_value4 = 0;
        m_folder.Empty();
        m_folderName.Empty();
        m_value5 = 0;
        m_value6 = 0;
        m_value7 = 0;
    }

    CString m_ownerId;
    CString m_ownerName;
    CString m_item;
    CString m_text4;
    CString m_text5;
    CString m_text6;
    CString m_text7;
    int m_value1 = 0;
    int m_value2 = 0;
    int m_value3 = 1;
    int m_value4 = 0;
    CString m_folder;
    CString m_folderName; // "전체보기" when the list shows every folder
    int m_value5 = 0;
    int m_value6 = 0;
    int m_value7 = 0;
};
