/*
 * Turns row data into a reply or comment control appended to the panel, and works out which page
 * to show after a comment is written. Both kinds of row take the same data through different
 * setters, so a new field needs handling in both branches.
 */
#include "screens/common/CommentRows.h"

#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentReplyRow.h"
#include "ui/ControlList.h"

namespace {

constexpr int kRowTop = 15;
constexpr int kRowWidth = 450;
constexpr int kCommentRowHeight = 20;

} // namespace

CControl* AppendCommentRow(CControlList& controls, CCommentListPanel& panel, const SCommentRow& row)
{
    if (row.reply) {
        auto* reply = controls.Add(new CCommentReplyRow);
        reply->SetName(row.name);
        reply->SetDate(row.date);
        reply->SetMarked(row.marked);
        reply->SetText(row.text);
        reply->SetIndex(row.index);
        if (row.mode != SCommentRow::kDefaultMode) {
            reply->SetMode(row.mode);
        }
        if (row.tapped) {
            // The callback is copied into the handler because the row data is the caller's and may
            // be gone by the time of a tap.
            reply->m_tapped.Set([reply, tapped = row.tapped](ERowPart part) { tapped(*reply, part); });
        }
        reply->Create(CCommentReplyRow::kRowId, 0, kRowTop, kRowWidth, 0);
        panel.AppendRow(reply);
        return reply;
    }
    auto* comment = controls.Add(new CCommentEntryRow);
    comment->SetWriterName(row.name);
    comment->SetSubText(CString());
    comment->SetDate(row.date);
    comment->SetMarked(row.marked);
    comment->SetBodyText(row.text);
    comment->SetIndex(row.index);
    if (row.mode != SCommentRow::kDefaultMode) {
        comment->SetMode(row.mode);
    }
    if (row.tapped) {
        comment->m_tapped.Set([comment, tapped = row.tapped](ERowPart part) { tapped(*comment, part); });
    }
    comment->Create(CCommentEntryRow::kRowId, 0, kRowTop, kRowWidth, kCommentRowHeight);
    panel.AppendRow(comment);
    return comment;
}

int GetCommentPageAfterWrite(int page, int totalPages, int totalComments, int lastTappedRow, int perPage,
                             int* newTotal)
{
    int total = totalComments;
    // Elsewhere in the list the total stays as it was. With perPage 10, page 3 of 3 and 30
    // comments, no tapped row gives 31; 31 / 10 is 3 with 1 left over, so page 4 follows. From 24
    // comments the total becomes 25, 25 / 10 is 2, and page 3 stays. perPage must not be zero.
    if (page == totalPages && (lastTappedRow == perPage - 1 || lastTappedRow == -1)) {
        ++total;
    }
    if (newTotal != nullptr) {
        *newTotal = total;
    }
    // The new comment opened a page of its own.
    if (total / perPage == totalPages && total % perPage != 0) {
        return page + 1;
    }
    return page;
}
