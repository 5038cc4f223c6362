// CBlogBoardArg: a board of a blog (a menu, one of its folders or all of them, and a page of its
// posts), which opens the post list: NAVKIND_BLOG from the blog home and its menus, 65 from a
// post; the folder selection screen hands one back with kind 64. Clear asks for the first page of
// the whole menu and keeps the kind, which the opener sets for every opening.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CBlogBoardArg : public CNavArg
{
public:
    CBlogBoardArg() { CBlogBoardArg::Clear(); }
    ~CBlogBoardArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_menuNo.Empty();
        m_menuName.Empty();
        m_folderNo.Empty();
        m_folderName.Empty();
        m_page = 1;
        m_ownerName.Empty();
        m_ownerHomeId.Empty();
    }

    CString m_ownerId;  // the blog owner's (blog) id
    CString m_menuNo;   // the blog menu ("lmenu") number
    CString m_menuName; // the menu's name: the list's title
    CString m_folderNo; // the folder ("smenu") number; empty or "0": the whole menu
    CString m_folderName;
    int m_page = 1; // of the post list, from 1
    CString m_ownerName;
    CString m_ownerHomeId; // the blog owner's home page id
};
