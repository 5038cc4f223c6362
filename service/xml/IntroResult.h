// CIntroResult: the start summary: new-item counts, friends' birthdays, relation requests.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/IntroBirthdayItem.h"
#include "service/xml/IntroContactItem.h"

// Collects what CIntroParser reads: counts as plain numbers, birthdays and requests as lists. The
// parser appends to the lists, so without Clear a second answer's entries would follow those of
// the first.
class CIntroResult : public CApiRecord
{
public:
    void Clear() override
    {
        update_visitbook_total_cnt = 0;
        update_blog_visitbook_total_cnt = 0;
        update_comment_total_cnt = 0;
        update_onedegree_total_cnt = 0;
        // From here on 0 can mean either a count of 0 or an element that was not read.
        birthday_ieum_total_cnt = 0;
        birthday_ieum_cnt = 0;
        birthdays.RemoveAll();
        contact_total_cnt = 0;
        contact_cnt = 0;
        contacts.RemoveAll();
    }

    int update_visitbook_total_cnt = 0;
    int update_blog_visitbook_total_cnt = 0;
    int update_comment_total_cnt = 0;
    int update_onedegree_total_cnt = 0;
    int birthday_ieum_total_cnt = 0;
    // The service's own count, which need not equal the size of birthdays.
    int birthday_ieum_cnt = 0;
    CSimpleArray<CIntroBirthdayItem> birthdays;
    int contact_total_cnt = 0;
    int contact_cnt = 0;
    CSimpleArray<CIntroContactItem> contacts;
};
