// CBlogRecentImageItem: One recent picture post of a blog's main page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one recent picture post entirely as text. The menu, folder and post numbers are strings
// too, so an absent number is an empty text and not 0; Clear empties all nine fields.
class CBlogRecentImageItem : public CApiRecord
{
public:
    void Clear() override
    {
        lmenu_seq.Empty();
        smenu_seq.Empty();
        post_seq.Empty();
        title.Empty();
        file_link.Empty();
        file_nm.Empty();
        fid.Empty();
        image.Empty();
        file_type.Empty();
    }

    CString lmenu_seq;
    CString smenu_seq;
    CString post_seq;
    CString title;
    CString file_link;
    CString file_nm;
    CString fid;
    CString image;
    CString file_type;
};
