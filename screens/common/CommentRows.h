// The rows of a comment list (a comment with its replies under it), which the comment screens
// build alike from their own answers: what a row shows and which button it carries is the data,
// the rows and their placing are the same.
#pragma once

#include "ui/RowPart.h"

#include "platform/CString.h"

#include <functional>

class CCommentListPanel;
class CControl;
class CControlList;

struct SCommentRow
{
    static constexpr int kDefaultMode = -1; // the row's own default: no button

    bool reply = false; // a reply under the comment before it, else a comment
    CString name;
    CString date;
    CString text;
    int marked = 0; // a secret entry's mark
    int index = 0;  // the entry's place in the answer
    int mode = kDefaultMode;
    // What a tap on the row does, given the row and the part tapped; none: the row reports its
    // taps to its parent.
    std::function<void(CControl& row, ERowPart part)> tapped{};
};

// Creates the row into the control list and appends it under the panel's last row.
CControl* AppendCommentRow(CControlList& controls, CCommentListPanel& panel, const SCommentRow& row);

// The page a written comment leads to: the page after the shown one when it opened a new page
// (the shown page the last one, the tapped row the page's last or none), else the shown one. The
// total grows by the comment when it lands on the shown page's end.
int GetCommentPageAfterWrite(int page, int totalPages, int totalComments, int lastTappedRow, int perPage,
                             int* newTotal);
