// CBlogFolderArg: opens the folder selection of a blog menu, and the blog mode of the photo album
// launch's photo list (its menu number, menu name and page). The same texts as CBlogBoardArg in
// another order, the page after the owner name and 0 after Clear. Clear keeps the kind.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CBlogFolderArg : public CNavArg
{
public:
    CBlogFolderArg() { CBlogFolderArg::Clear(); }
    ~CBlogFolderArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_menuNo.Empty();
        m_menuName.Empty();
        m_folderNo.Empty();
        m_folderName.Empty();
        m_ownerName.Empty();
        m_page = 0;
        m_ownerHomeId.Empty();
    }

    CString m_ownerId;  // the blog owner's (blog) id
    CString m_menuNo;   // the blog menu ("lmenu") number
    CString m_menuName; // the menu's name
    CString m_folderNo; // the folder ("smenu") number
    CString m_folderName;
    CString m_ownerName;
    int m_page = 0;
    CString m_ownerHomeId; // the blog owner's home page id
};
