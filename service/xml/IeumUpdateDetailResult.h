// CIeumUpdateDetailResult: One friend's news: who the friend is and one page of their new posts.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/IeumNewsPostItem.h"

class CIeumUpdateDetailResult : public CApiRecord
{
public:
    void Clear() override
    {
        response_no.Empty();
        ie_name.Empty();
        ie_relation.Empty();
        hometype.Empty();
        main_id.Empty();
        tot_count = 0;
        count = 0;
        tot_page = 0;
        page = 0;
        news.RemoveAll();
    }

    CString response_no;
    CString ie_name;
    CString ie_relation;
    CString hometype;
    CString main_id;
    int tot_count = 0;
    int count = 0;
    int tot_page = 0;
    int page = 0;
    CSimpleArray<CIeumNewsPostItem> news;
};
