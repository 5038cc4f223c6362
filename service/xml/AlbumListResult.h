// CAlbumListResult: one page of album photos with the album's folder groups.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/AlbumGroupItem.h"
#include "service/xml/AlbumPhotoItem.h"
#include "service/xml/ApiRecord.h"

// Holds one answer's worth of album data: paging numbers, album texts, and the groups and photos
// as two separate lists held by value. Clear puts it back to its freshly built state, so one
// object can serve answer after answer.
class CAlbumListResult : public CApiRecord
{
public:
    void Clear() override
    {
        tot_num = 0;
        tot_page = 0;
        p_page = 0;
        p_bo_num = 0;
        bo_title.Empty();
        folder_auth.Empty();
        folder_str.Empty();
        group_cnt = 0;
        groups.RemoveAll();
        photos.RemoveAll();
    }

    int tot_num = 0;
    int tot_page = 0;
    int p_page = 0;
    int p_bo_num = 0;
    CString bo_title;
    CString folder_auth;
    CString folder_str;
    // Stored apart from the list: nothing in this class keeps it equal to the size of groups.
    int group_cnt = 0;
    CSimpleArray<CAlbumGroupItem> groups;
    CSimpleArray<CAlbumPhotoItem> photos;
};
