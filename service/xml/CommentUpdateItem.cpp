/*
 * Resets the one record that stands behind all comment views.
 */
#include "service/xml/CommentUpdateItem.h"

// Overrides Clear for each view at once, so a field left out here would carry over into the next
// comment.
void CCommentUpdateItem::Clear()
{
    comment_id.Empty();
    comment_name.Empty();
    comment_gsvc.Empty();
    comment_svc.Empty();
    comment_svc_text.Empty();
    comment_content.Empty();
    comment_write_dt.Empty();
    comment_club_id.Empty();
    comment_board_no = 0;
    comment_board_type.Empty();
    comment_item_seq = 0;
    comment_item_reply_seq = 0;
    comment_post_seq = 0;
    comment_tid.Empty();
    comment_parent_reply_seq = 0;
    comment_home_id.Empty();
    comment_comment_seq = 0;
    comment_upper_comment_seq = 0;
    comment_year = 0;
}
