// CAlbumFolderListResult: the photo album folders of a home page.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/AlbumFolderListItem.h"
#include "service/xml/ApiRecord.h"

// Holds the page's own values beside its list of folders. Clear empties both, so folders from an
// earlier answer do not mix with those of the next.
class CAlbumFolderListResult : public CApiRecord
{
public:
    void Clear() override
    {
        board_cnt = 0;
        tot_view.Empty();
        video_menu.Empty();
        folders.RemoveAll();
    }

    int board_cnt = 0;
    CString tot_view;
    CString video_menu;
    CSimpleArray<CAlbumFolderListItem> folders;
};
