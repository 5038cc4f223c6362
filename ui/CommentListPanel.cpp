/*
 * Stacks rows by taking the panel's current height as the top of the next one, and later reads the
 * ticked boxes back as entry indexes. OnCreate adds the caption, so it has to run before the first
 * row is appended for the rows to start below it. The rows stand both among the children, for
 * painting and pen input, and in m_rows, for walks that must not meet the caption.
 */
#include "ui/CommentListPanel.h"

#include "ui/CommentEntryRow.h"
#include "ui/CommentReplyRow.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"
#include "ui/RowText.h"

namespace {

bool IsRowChecked(CControl* row)
{
    if (row->m_id == CCommentEntryRow::kRowId) {
        const auto* comment = dynamic_cast<CCommentEntryRow*>(row);
        return comment != nullptr && comment->IsChecked();
    }
    if (row->m_id == CCommentReplyRow::kRowId) {
        const auto* reply = dynamic_cast<CCommentReplyRow*>(row);
        return reply != nullptr && reply->IsChecked();
    }
    return false;
}

int GetRowIndex(CControl* row)
{
    if (const auto* comment = dynamic_cast<CCommentEntryRow*>(row)) {
        return comment->GetIndex();
    }
    const auto* reply = dynamic_cast<CCommentReplyRow*>(row);
    return reply != nullptr ? reply->GetIndex() : -1;
}

} // namespace

CCommentListPanel::~CCommentListPanel()
{
    // The caption label is a member: the child list must not outlive it.
    m_children.RemoveAll();
}

bool CCommentListPanel::OnCreate()
{
    StyleRowLabel(m_captionLabel, &CFontTable::GetFont20, kScreenGrey, DT_VCENTER, 0);
    m_captionLabel.m_text = m_caption;
    // The text starts 16 pixels in from the strip's rounded end; a margin taking it 16 pixels out
    // of the label would cut its first characters off.
    m_captionLabel.m_marginLeft = kCaptionIndent;
    m_captionLabel.SetImage(GetSourceImage(713, kScreenGrey));
    // Without a caption the label is still a child but has no height, so PaintChild passes over
    // it. Its bottom edge, which the panel grows to hold, is then 20 instead of 59.
    m_captionLabel.Create(kCaptionId, 0, 20, 450, m_caption.IsEmpty() ? 0 : 39);
    AddChild(&m_captionLabel);
    m_postPaint = &DrawCommentListBottomLine;
    return true;
}

void CCommentListPanel::Release()
{
    m_rows.RemoveAll();
    CContainer::Release();
}

bool CCommentListPanel::AppendRow(CControl* row)
{
    if (row == nullptr) {
        return false;
    }
    const int height = row->GetHeight();
    // A row 150 high appended to a panel of 59 goes from 59 to 209, and the panel becomes 209
    // high. The row needs its final height by now: growing later would not move the rows below it.
    row->m_rect.top = GetHeight();
    row->m_rect.bottom = row->m_rect.top + height;
    // This comes before AddChild, which then finds that the row fits; the other way round the
    // height would be added twice.
    m_rect.bottom += height;
    m_rows.AddTail(row);
    return AddChild(row);
}

bool CCommentListPanel::GetCheckedIndexes(CSimpleArray<int>& indexes) const
{
    if (m_rows.IsEmpty()) {
        return false;
    }
    for (POSITION at = m_rows.GetHeadPosition(); at != nullptr;) {
        CControl* row = m_rows.GetNext(at);
        if (IsRowChecked(row)) {
            indexes.Add(GetRowIndex(row));
        }
    }
    // Also true when no box is ticked, in which case nothing was added to the array.
    return true;
}

void DrawCommentListBottomLine(CControl* panel, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    if (CImage* line = GetSourceImage(744, kScreenGrey)) {
        line->Draw(dc, x, y + panel->GetHeight() - GetImageSize(line).cy, 0);
    }
}
