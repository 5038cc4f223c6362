// Walks over the rows of comment lists (CCommentListPanel with CCommentEntryRow and
// CCommentReplyRow rows), which every comment screen shares: a comment's check box carried to the
// replies under it, and the rows of a panel by index.
#pragma once

class CCommentEntryRow;
class CCommentListPanel;
class CControl;

// Sets the check box of every reply row that follows the comment row in the panel, up to the next
// comment row, to the comment row's state; false when the row is not one of the panel's.
bool CheckRepliesUnder(CCommentListPanel& panel, const CCommentEntryRow& comment);

// The panel's comment or reply row that holds the entry index, or null.
CControl* FindCommentRow(const CCommentListPanel& panel, int index);
