// CHomeMainResult: the main data of a member's home page. Copying copies every field and both
// lists entry by entry (the guestbook screen keeps a copy this way).
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/HomeNewsItem.h"
#include "service/xml/HomeStoryItem.h"

// No copy operation is declared here, so a new field is copied without further work, but it has to
// be added to Clear by hand. Left out there, it would keep the previous answer's value whenever
// the next answer lacks the element.
class CHomeMainResult : public CApiRecord
{
public:
    void Clear() override
    {
        hp_title.Empty();
        door_img.Empty();
        propyl_type.Empty();
        to_visit = 0;
        tot_visit = 0;
        ma_name.Empty();
        ma_com.Empty();
        visit_bopen = 0;
        photo_bopen = 0;
        diary_bopen = 0;
        new_photo_cnt = 0;
        new_visitbook_cnt = 0;
        new_diary_cnt = 0;
        total_photo_cnt = 0;
        total_visitbook_cnt = 0;
        total_diary_cnt = 0;
        photo_story_bopen = 0;
        photo_story_type = 0;
        photo_story_cnt = 0;
        // The parser appends to the lists and never replaces them, so without these two RemoveAll
        // calls a second answer's entries would follow the first's.
        stories.RemoveAll();
        update_news_cnt = 0;
        news.RemoveAll();
    }

    CString hp_title;
    CString door_img;
    CString propyl_type;
    int to_visit = 0;
    int tot_visit = 0;
    CString ma_name;
    CString ma_com;
    int visit_bopen = 0;
    int photo_bopen = 0;
    int diary_bopen = 0;
    int new_photo_cnt = 0;
    int new_visitbook_cnt = 0;
    int new_diary_cnt = 0;
    int total_photo_cnt = 0;
    int total_visitbook_cnt = 0;
    int total_diary_cnt = 0;
    int photo_story_bopen = 0;
    int photo_story_type = 0;
    // The answer's own figure, as is update_news_cnt; loops over stories or news should use the
    // list's length.
    int photo_story_cnt = 0;
    CSimpleArray<CHomeStoryItem> stories;
    int update_news_cnt = 0;
    CSimpleArray<CHomeNewsItem> news;
};
