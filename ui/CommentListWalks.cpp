/*
 * Walks the rows from top to bottom and relies on their order alone to tell which replies belong
 * to a comment: the reply rows directly after it.
 */
#include "ui/CommentListWalks.h"

#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentReplyRow.h"

bool CheckRepliesUnder(CCommentListPanel& panel, const CCommentEntryRow& comment)
{
    bool under = false;
    for (POSITION at = panel.m_rows.GetHeadPosition(); at != nullptr;) {
        CControl* row = panel.m_rows.GetNext(at);
        if (row == &comment) {
            under = true;
            continue;
        }
        if (!under) {
            continue;
        }
        auto* reply = dynamic_cast<CCommentReplyRow*>(row);
        if (reply == nullptr) {
            break; // the next comment
        }
        // The 0 keeps the reply from hearing this as a click, so one tap on the comment's box does
        // not set off a report from each reply.
        reply->SetChecked(comment.IsChecked() ? 1 : 0, 0);
        reply->Invalidate();
    }
    return under;
}

// Comments and replies are searched as one range of indexes, and the first match from the top
// wins. A reply that was never given an index holds -1.
CControl* FindCommentRow(const CCommentListPanel& panel, int index)
{
    for (POSITION at = panel.m_rows.GetHeadPosition(); at != nullptr;) {
        CControl* row = panel.m_rows.GetNext(at);
        if (const auto* comment = dynamic_cast<const CCommentEntryRow*>(row)) {
            if (comment->GetIndex() == index) {
                return row;
            }
        } else if (const auto* reply = dynamic_cast<const CCommentReplyRow*>(row)) {
            if (reply->GetIndex() == index) {
                return row;
            }
        }
    }
    return nullptr;
}
