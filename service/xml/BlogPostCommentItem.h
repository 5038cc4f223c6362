// CBlogPostCommentItem: One comment under a blog post.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one comment, first as the record CBlogPostParser fills, then as an element of the comments
// list in CBlogPostResult. Clear brings each field back to its initial value.
class CBlogPostCommentItem : public CApiRecord
{
public:
    void Clear() override
    {
        comment_seq = 0;
        post_seq = 0;
        id.Empty();
        writer_id.Empty();
        writer_nm.Empty();
        content.Empty();
        write_ip.Empty();
        homepage_url.Empty();
        anony_passwd.Empty();
        write_dt.Empty();
        comment_indent.Empty();
        upper_comment_seq = 0;
        inverse_date.Empty();
        is_new.Empty();
        secret_yn.Empty();
    }

    int comment_seq = 0;
    int post_seq = 0;
    CString id;
    CString writer_id;
    CString writer_nm;
    CString content;
    CString write_ip;
    CString homepage_url;
    CString anony_passwd;
    CString write_dt;
    CString comment_indent;
    int upper_comment_seq = 0;
    CString inverse_date;
    // Filled from the element "new", a C++ keyword that could not serve as the field's name.
    CString is_new;
    // Text here but a number in CBlogPostResult, so the parser handles this element with a branch
    // of its own.
    CString secret_yn;
};
