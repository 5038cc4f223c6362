// CBlogPhotoArg: a blog's photo: the thumbnail screen opened from the blog home (NAVKIND_BLOG), a
// page of the blog's photo list and a photo on it between the thumbnail screen and the photo
// viewer (62 and 63), one picture of a post from the post detail (65); the viewer hands it back
// marked as returned. Clear resets the owner, the page (1), the per-page text, the returned mark,
// the owner home id and the menu; the post, the picture, the owner name, the photo index and the
// embedded photo record keep what was stored last, as does the kind.
#pragma once

#include "ui/NavArg.h"

#include "service/xml/BlogPhotoItem.h"

#include "platform/CString.h"

class CBlogPhotoArg : public CNavArg
{
public:
    CBlogPhotoArg() { CBlogPhotoArg::Clear(); }
    ~CBlogPhotoArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_page = 1;
        m_perPage.Empty();
        m_returned = 0;
        m_ownerHomeId.Empty();
        m_menuNo.Empty();
        m_menuName.Empty();
    }

    CString m_ownerId; // the blog owner's (blog) id
    int m_page = 1;    // of the photo list, 15 photos a page
    CString m_perPage; // the "perpage" value of the photo list call
    CString m_spare1;
    CString m_postNo; // 65: the post the picture belongs to
    CString m_spare2;
    CString m_postTitle; // 65: the post's title
    CString m_ownerName;
    int m_returned = 0;    // 1 when the viewer hands the argument back
    int m_photoIndex = 0;  // of the photo within its page (0 to 14)
    CString m_pictureUrl;  // 65: the picture's address
    CString m_ownerHomeId; // the blog owner's home page id
    CString m_menuNo;      // the photo list's "lmenuno" value
    CString m_menuName;    // the photo list's menu name
    CBlogPhotoItem m_photoItem;
};
