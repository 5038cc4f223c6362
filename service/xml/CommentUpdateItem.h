// CCommentUpdateItem: one new comment on a post of the member's. The news screen reads it
// through the service view first, then through the view that fits the commented post; all
// views answer from this one record, and copying copies all nineteen fields.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogGuestbookCommentView.h"
#include "service/xml/BlogPostCommentView.h"
#include "service/xml/ClubBoardCommentView.h"
#include "service/xml/CommentServiceView.h"
#include "service/xml/HomeBoardCommentView.h"
#include "service/xml/HomeGuestbookCommentView.h"

// Combines the views of a new comment in one object that owns the data. CCommentUpdateListParser
// writes the public fields, and readers get them through the getters of whichever view they hold.
// CApiRecord is a virtual base of the blog post view, and C++ allows no static_cast from a virtual
// base down to this class, so code holding only a record pointer needs dynamic_cast.
class CCommentUpdateItem : public CCommentServiceView,
                           public CClubBoardCommentView,
                           public CHomeBoardCommentView,
                           public CBlogPostCommentView,
                           public CHomeGuestbookCommentView,
                           public CBlogGuestbookCommentView
{
public:
    // One override serves all record views, so a call through any of them resets the whole
    // comment, including fields that view does not show.
    void Clear() override;

    // Each getter reads its field at the moment of the call, so a view held across a Clear gives
    // empty texts and zeros. One override also answers every view that declares the same
    // signature. A view added with another pure virtual method needs its override here, or the
    // class turns abstract and can no longer be a list element.
    CString GetCommentGsvc() const override { return comment_gsvc; }
    CString GetCommentSvc() const override { return comment_svc; }
    CString GetCommentId() const override { return comment_id; }
    CString GetCommentName() const override { return comment_name; }
    CString GetCommentSvcText() const override { return comment_svc_text; }
    CString GetCommentContent() const override { return comment_content; }
    CString GetCommentWriteDt() const override { return comment_write_dt; }
    CString GetCommentClubId() const override { return comment_club_id; }
    int GetCommentBoardNo() const override { return comment_board_no; }
    CString GetCommentBoardType() const override { return comment_board_type; }
    int GetCommentItemSeq() const override { return comment_item_seq; }
    int GetCommentItemReplySeq() const override { return comment_item_reply_seq; }
    int GetCommentPostSeq() const override { return comment_post_seq; }
    CString GetCommentTid() const override { return comment_tid; }
    int GetCommentParentReplySeq() const override { return comment_parent_reply_seq; }
    CString GetCommentHomeId() const override { return comment_home_id; }
    int GetCommentCommentSeq() const override { return comment_comment_seq; }
    int GetCommentUpperCommentSeq() const override { return comment_upper_comment_seq; }
    int GetCommentYear() const override { return comment_year; }

    // The fields are public because the parser fills them through member pointers.
    CString comment_id;
    CString comment_name;
    CString comment_gsvc;
    CString comment_svc;
    CString comment_svc_text;
    CString comment_content;
    CString comment_write_dt;
    CString comment_club_id;
    // An int field reads 0 both when the answer sent 0 and when it sent nothing.
    int comment_board_no = 0;
    CString comment_board_type;
    int comment_item_seq = 0;
    int comment_item_reply_seq = 0;
    int comment_post_seq = 0;
    CString comment_tid;
    int comment_parent_reply_seq = 0;
    CString comment_home_id;
    int comment_comment_seq = 0;
    int comment_upper_comment_seq = 0;
    int comment_year = 0;
};
