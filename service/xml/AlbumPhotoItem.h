// CAlbumPhotoItem: one photo of an album page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Carries one photo's values, all as text except the reply count. Clear returns every field to its
// initial state, so a reused object cannot pass an old title or message to the next photo.
class CAlbumPhotoItem : public CApiRecord
{
public:
    void Clear() override
    {
        board_no.Empty();
        pph_no.Empty();
        pph_title.Empty();
        pph_date.Empty();
        pph_data.Empty();
        pph_thumbnail_url.Empty();
        pph_msg.Empty();
        reply_cnt = 0;
    }

    CString board_no;
    CString pph_no;
    CString pph_title;
    CString pph_date;
    CString pph_data;
    CString pph_thumbnail_url;
    CString pph_msg;
    int reply_cnt = 0;
};
