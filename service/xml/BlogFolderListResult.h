// CBlogFolderListResult: The folders of a blog menu, one page of them.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogFolderRecord.h"

// Keeps the menu's name and paging values once, beside the list of folders on this page. Clear
// resets both parts together, so folders of one page never stand under the numbers of another.
class CBlogFolderListResult : public CApiRecord
{
public:
    void Clear() override
    {
        lmenu_nm.Empty();
        lmenu_totalview_yn.Empty();
        totalcount = 0;
        totalpage = 0;
        pageno = 0;
        perpage = 0;
        folders.RemoveAll();
    }

    CString lmenu_nm;
    CString lmenu_totalview_yn;
    // Sent by the service, not computed from folders, which holds a single page.
    int totalcount = 0;
    int totalpage = 0;
    int pageno = 0;
    int perpage = 0;
    CSimpleArray<CBlogFolderRecord> folders;
};
