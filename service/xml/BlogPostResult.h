// CBlogPostResult: One blog post with its next and previous posts and a page of its comments.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogPostCommentItem.h"

// Gathers all that CBlogPostParser reads from one answer: the post's own fields, three values each
// for the next and the previous post, the paging numbers of the comments and the comments
// themselves. The groups share one flat record, so the prefixes next_ and prev_ are what keeps
// equal element names apart. Clear resets all groups together.
class CBlogPostResult : public CApiRecord
{
public:
    // The parser writes a field only when its element arrives, so a field not reset here could
    // show the value of the post read before.
    void Clear() override
    {
        post_seq = 0;
        smenu_seq = 0;
        lmenu_seq = 0;
        id.Empty();
        doc_seq.Empty();
        title.Empty();
        writer_id.Empty();
        writer_nm.Empty();
        visit_cnt = 0;
        write_dt.Empty();
        write_ip.Empty();
        open.Empty();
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
        master_id.Empty();
        recent_scrap_dt.Empty();
        inverse_date.Empty();
        org_open.Empty();
        content.Empty();
        attach_flag.Empty();
        mobile_yn.Empty();
        open_kr.Empty();
        video_attached.Empty();
        next_smenu_seq = 0;
        next_post_seq = 0;
        next_title.Empty();
        prev_smenu_seq = 0;
        prev_post_seq = 0;
        prev_title.Empty();
        commenttotalcount = 0;
        commentotalpage = 0;
        commentpageno = 0;
        commentperpage = 0;
        // Needed because the parser only appends: without it, a second page of 20 comments read
        // into the same record would follow the first 20.
        comments.RemoveAll();
    }

    int post_seq = 0;
    int smenu_seq = 0;
    int lmenu_seq = 0;
    CString id;
    CString doc_seq;
    CString title;
    CString writer_id;
    CString writer_nm;
    int visit_cnt = 0;
    CString write_dt;
    CString write_ip;
    CString open;
    int group_no = 0;
    int scrap_yn = 0;
    int search_yn = 0;
    int rss_open = 0;
    int trackback_yn = 0;
    CString value;
    int comment_cnt = 0;
    int trackback_cnt = 0;
    // A number, unlike the secret_yn of a comment, which is text.
    int secret_yn = 0;
    int scrap_cnt = 0;
    int notice_yn = 0;
    CString answer_seq;
    CString answer_order;
    CString answer_indent;
    int comment_auth = 0;
    int scrap_auth = 0;
    CString master_id;
    CString recent_scrap_dt;
    CString inverse_date;
    CString org_open;
    CString content;
    CString attach_flag;
    CString mobile_yn;
    CString open_kr;
    CString video_attached;
    // Stays 0, with an empty title, when the answer names no next post; the prev_ fields behave
    // alike.
    int next_smenu_seq = 0;
    int next_post_seq = 0;
    CString next_title;
    int prev_smenu_seq = 0;
    int prev_post_seq = 0;
    CString prev_title;
    // These four numbers come from elements of their own and are not computed from comments, so
    // use the list's own size to loop over it.
    int commenttotalcount = 0;
    int commentotalpage = 0;
    int commentpageno = 0;
    int commentperpage = 0;
    // Holds copies in the order in which the "comment" elements end, independent of the parser's
    // working record.
    CSimpleArray<CBlogPostCommentItem> comments;
};
