// CBoardItemArg: opens one post or photo. Clear resets only the item, the picture and the list
// values, so a screen that refills the argument keeps the owner, the folder and most texts of the
// previous opening. Kinds filled by the shell: NAVKIND_COMMENT_NEWS (a photo comment reply),
// NAVKIND_BY_ID (a photo by deep link), NAVKIND_BLOG_COMMENT_REPLY (a blog comment reply).
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"
#include "platform/Types.h"

class CBoardItemArg : public CNavArg
{
public:
    // Every text starts empty; then Clear.
    CBoardItemArg() { CBoardItemArg::Clear(); }
    ~CBoardItemArg() override = default;

    void Clear() override
    {
        m_itemNo.Empty();
        m_photoBytes = nullptr;
        m_photoSize = 0;
        m_page = 1;
        m_listNumber = 1;
        m_pageGiven = 0;
        m_uploadMark = 0;
    }

    CString m_ownerId;    // the member or blog owner whose board is meant
    CString m_folderNo;   // the folder (board) number; "0" or empty: every folder
    CString m_itemNo;     // the item (photo or post) number
    CString m_folderName; // the folder's (board's) name: a list's filter label, a photo list's title
    const BYTE* m_photoBytes = nullptr; // not owned: a downloaded picture's bytes, with m_photoSize
    int m_photoSize = 0;
    CString m_photoPath;  // a picture file's path or a picture's address
    CString m_photoTitle; // a photo's or a post's title
    CString m_photoText;  // a photo's text or a post's summary
    int m_page = 1;       // 1-based
    CString m_ownerName;
    CString m_listFolderNo; // the folder of the list the item was opened from
    // The opener's list context: the friends' updates' ieum id, the blog screens' owner home id.
    CString m_listText;
    int m_listNumber = 1; // the opener's list page
    int m_pageGiven = 0;  // 1 when m_page and the picture are to be used
    int m_uploadMark = 0; // 1 when the photo upload screen opened the phone album picker
};
