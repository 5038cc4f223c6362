// CBlogMenuArg: a place in a blog's menus: the owner, a menu, one of its folders (or all of them)
// and a page. Two arguments carry it, each a type of its own (BlogBoardArg.h, BlogFolderArg.h):
// the board that opens the post list, whose Clear asks for page 1, and the folder selection's,
// whose Clear sets page 0. Clear empties every text and keeps the kind, which the opener sets for
// every opening.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

template <int kClearedPage>
class CBlogMenuArg : public CNavArg
{
public:
    CBlogMenuArg() { CBlogMenuArg::Clear(); }
    ~CBlogMenuArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_menuNo.Empty();
        m_menuName.Empty();
        m_folderNo.Empty();
        m_folderName.Empty();
        m_page = kClearedPage;
        m_ownerName.Empty();
        m_ownerHomeId.Empty();
    }

    CString m_ownerId;  // the blog owner's (blog) id
    CString m_menuNo;   // the blog menu ("lmenu") number
    CString m_menuName; // the menu's name: the list's title
    CString m_folderNo; // the folder ("smenu") number; empty or "0": the whole menu
    CString m_folderName;
    int m_page = kClearedPage; // of the post list, from 1
    CString m_ownerName;
    CString m_ownerHomeId; // the blog owner's home page id
};
