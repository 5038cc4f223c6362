// CPhotoBackResult: what the photo item hands back to the screen it goes back to (kind 18): the
// photo it showed, with its picture, and the list it was opened from (the album's folder and
// page, or the friends' updates' friend and page, and that the update is to be selected again).
// In the kit because the album (the photo item) and the home area (the friends' updates) both
// take it; a plain result struct, handed back through CScreenReturn, once the photo item is
// converted (the second wave of the typed ways back).
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

// The kind the photo item's result carries (the photo comments read the same number as their
// EPhotoCommentsKind::WithPhoto).
enum class EPhotoBackKind : int
{
    HandedBack = 18,
};

class CPhotoBackResult : public CNavArg
{
public:
    void Clear() override { *this = CPhotoBackResult(); }

    CString m_ownerId;
    CString m_ownerName;
    CString m_folderNo;
    CString m_itemNo;
    CString m_folderName;
    CString m_photoTitle;
    CString m_photoText;
    CString m_pictureUrl;
    std::vector<BYTE> m_picture; // the photo's downloaded picture; empty when none had come
    int m_page = 1;              // the album list's page the photo was opened from
    CString m_listFolderNo;      // the folder of the album list the photo was opened from
    CString m_ieumId;            // the friends' updates' friend
    int m_ieumPage = 1;          // and page
    bool m_reselect = false;     // the friends' updates select the update again
};
