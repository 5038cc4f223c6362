// CHomeNewsItem: One update of a home page; update_news_type is the board kind (1 diary, 2 photo, 0 other).
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CHomeNewsItem : public CApiRecord
{
public:
    void Clear() override
    {
        update_news_seq.Empty();
        update_news_type = 0;
        update_news_folder_no.Empty();
        update_news_title.Empty();
    }

    CString update_news_seq;
    int update_news_type = 0;
    CString update_news_folder_no;
    CString update_news_title;
};
