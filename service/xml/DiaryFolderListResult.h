// CDiaryFolderListResult: A home page's diary folders; total_view is a flag.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/DiaryFolderListItem.h"

class CDiaryFolderListResult : public CApiRecord
{
public:
    void Clear() override
    {
        total_view = 0;
        folder_cnt = 0;
        folders.RemoveAll();
    }

    int total_view = 0;
    int folder_cnt = 0;
    CSimpleArray<CDiaryFolderListItem> folders;
};
