// CBoardListArg: the diary list a notification line or a deep link names (NAVKIND_DIARY_LIST), and
// what a screen hands back to a diary list or to the friends' updates: the folder chosen on the
// diary folder screen, a list going back. Clear empties every text and resets the values, the
// page to 1.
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
        m_itemNo.Empty();
        m_page = 1;
        m_restore = 0;
        m_folderNo.Empty();
        m_folderName.Empty();
        m_folderNew = 0;
        m_folderSecret = 0;
        m_folderOpen = 0;
    }

    CString m_ownerId;
    CString m_ownerName;
    CString m_itemNo;  // the item to show or start from
    int m_page = 1;    // 1-based
    int m_restore = 0; // 1 when the list hands the argument back to the friends' updates
    CString m_folderNo;
    CString m_folderName; // "전체보기" when the list shows every folder
    // The chosen folder's values, as the diary folder list reports them.
    int m_folderNew = 0;
    int m_folderSecret = 0;
    int m_folderOpen = 0;
};
