// CBlogPostListItem: One post of a page of posts. content holds the post text without a leading style
// block.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one post of a list page. CBlogPostListParser fills a single record of this type field by
// field and appends it to the posts of the result at each "post" end. Clear returns the record to
// its initial state, so that it can serve for another post.
class CBlogPostListItem : public CApiRecord
{
public:
    // A field missing here would keep its old value through a Clear: a visit_cnt of 7 would then
    // show up on a later post whose answer has no such element.
    void Clear() override
    {
        post_seq = 0;
        smenu_seq = 0;
        lmenu_seq = 0;
        lmenu_name.Empty();
        id.Empty();
        doc_seq.Empty();
        title.Empty();
        writer_id.Empty();
        writer_nm.Empty();
        visit_cnt = 0;
        write_dt.Empty();
        write_ip = 0;
        open = 0;
        group_no = 0;
        scrap_yn = 0;
        search_yn = 0;
        rss_open = 0;
        trackback_yn = 0;
        value.Empty();
        comment_cnt = 0;
        trackback_cnt = 0;
        secret_yn = 0;
        scrap_cnt = 0;
        notice_yn = 0;
        answer_seq.Empty();
        answer_order.Empty();
        answer_indent.Empty();
        comment_auth = 0;
        scrap_auth = 0;
        master_id = 0;
        recent_scrap_dt.Empty();
        inverse_date.Empty();
        org_open = 0;
        content.Empty();
        attach_flag.Empty();
        mobile_yn = 0;
    }

    int post_seq = 0;
    int smenu_seq = 0;
    int lmenu_seq = 0;
    CString lmenu_name;
    CString id;
    CString doc_seq;
    CString title;
    CString writer_id;
    CString writer_nm;
    int visit_cnt = 0;
    CString write_dt;
    int write_ip = 0;
    // A number here but text in CBlogPostResult, as are org_open and mobile_yn, so code moving
    // values between the two records has to convert them.
    int open = 0;
    int group_no = 0;
    int scrap_yn = 0;
    int search_yn = 0;
    int rss_open = 0;
    int trackback_yn = 0;
    CString value;
    int comment_cnt = 0;
    int trackback_cnt = 0;
    int secret_yn = 0;
    int scrap_cnt = 0;
    int notice_yn = 0;
    CString answer_seq;
    CString answer_order;
    CString answer_indent;
    int comment_auth = 0;
    int scrap_auth = 0;
    int master_id = 0;
    CString recent_scrap_dt;
    CString inverse_date;
    int org_open = 0;
    // Set through CleanContent, so it can be empty although the answer held a text.
    CString content;
    CString attach_flag;
    int mobile_yn = 0;
};
