// CBlogCommentItem: One comment of a page of a post's comments. The answer's paging values arrive in
// the first comment of the page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Carries one comment together with the paging numbers of the page it came on. The numbers start
// at 0 and Clear sets them back to 0, so an element that was absent cannot be told from one that
// sent 0.
class CBlogCommentItem : public CApiRecord
{
public:
    void Clear() override
    {
        // The paging values are reset with the rest; otherwise a reused object would show the page
        // values on later comments too.
        totalcount = 0;
        totalpage = 0;
        pageno = 0;
        perpage = 0;
        comment_seq = 0;
        post_seq = 0;
        lmenu_seq = 0;
        smenu_seq = 0;
        title.Empty();
        id.Empty();
        writer_id.Empty();
        writer_nm.Empty();
        content.Empty();
        homepage_url.Empty();
        anony_passwd.Empty();
        write_dt.Empty();
        comment_indent = 0;
        upper_comment_seq = 0;
        inverse_date.Empty();
        is_new.Empty();
        secret_yn = 0;
    }

    // Read these four from the first comment of a page; a 0 in a later one does not mean an empty
    // list.
    int totalcount = 0;
    int totalpage = 0;
    int pageno = 0;
    int perpage = 0;
    int comment_seq = 0;
    int post_seq = 0;
    int lmenu_seq = 0;
    int smenu_seq = 0;
    CString title;
    CString id;
    CString writer_id;
    CString writer_nm;
    CString content;
    CString homepage_url;
    CString anony_passwd;
    CString write_dt;
    int comment_indent = 0;
    int upper_comment_seq = 0;
    CString inverse_date;
    CString is_new;
    int secret_yn = 0;
};
