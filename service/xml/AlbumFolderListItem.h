// CAlbumFolderListItem: one photo album folder of a home page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Clear gives each field its initial value again. A field added here needs a line there too, or a
// parser that fills one item repeatedly could carry an old value into the next folder.
class CAlbumFolderListItem : public CApiRecord
{
public:
    void Clear() override
    {
        board_no.Empty();
        board_nm.Empty();
        board_item_cnt = 0;
        board_new_cnt = 0;
        board_bopen = 0;
        board_isgroup = 0;
        board_groupno = 0;
        board_isline = 0;
    }

    CString board_no;
    CString board_nm;
    int board_item_cnt = 0;
    int board_new_cnt = 0;
    int board_bopen = 0;
    int board_isgroup = 0;
    int board_groupno = 0;
    int board_isline = 0;
};
