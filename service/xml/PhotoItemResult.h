// CPhotoItemResult: one album photo with its comments.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/PhotoCommentItem.h"

// Keeps a photo's own data, its source and scrap fields and the comments that came with it.
// CPhotoItemParser writes the single fields directly and appends each comment after gathering it
// separately, so Clear has to reset both kinds before the record takes another photo.
class CPhotoItemResult : public CApiRecord
{
public:
    void Clear() override
    {
        board_nm.Empty();
        tot_page = 0;
        page_no = 0;
        tot_coms = 0;
        photoreplycnt = 0;
        bo_title.Empty();
        bo_more.Empty();
        bo_msg.Empty();
        w_name.Empty();
        w_time.Empty();
        // As 0 stands for no neighbour, a cleared record offers neither a next nor a previous
        // photo.
        bo_n_no = 0;
        bo_p_no = 0;
        narration_flag.Empty();
        img_url.Empty();
        img_main.Empty();
        level_id.Empty();
        scrap_bopen.Empty();
        img_format.Empty();
        source_yn.Empty();
        source_id.Empty();
        source_title.Empty();
        source_type.Empty();
        comments.RemoveAll();
        openscrap_yn.Empty();
    }

    CString board_nm;
    int tot_page = 0;
    int page_no = 0;
    // The service's comment count, stored apart from the list; it need not equal the size of
    // comments.
    int tot_coms = 0;
    int photoreplycnt = 0;
    CString bo_title;
    CString bo_more;
    CString bo_msg;
    // The photo's writer.
    CString w_name;
    // Year, month, day, hour and minute as 4+2+2+2+2 digits.
    CString w_time;
    // The next and the previous photo's numbers, 0 for none.
    int bo_n_no = 0;
    int bo_p_no = 0;
    CString narration_flag;
    CString img_url;
    CString img_main;
    CString level_id;
    CString scrap_bopen;
    CString img_format;
    // Kept as the text received, not turned into a bool; empty means that no value was read.
    CString source_yn;
    CString source_id;
    CString source_title;
    CString source_type;
    CSimpleArray<CPhotoCommentItem> comments;
    CString openscrap_yn;
};
