/*
 * Builds a row of a title strip and a framed summary from two strings copied at construction, then
 * sets its own height from the frame. The controls are made in OnCreate and owned by m_controls,
 * which is emptied on re-creation, release and destruction alike.
 */
#include "screens/blog/BlogPostSummaryRow.h"

#include "screens/common/CommentHeaderFrame.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextBox.h"
#include "ui/TextFormats.h"

namespace {

constexpr int kSummaryX = 16;
constexpr int kSummaryTop = 28; // below the title
constexpr int kSummaryWidth = 421;
constexpr int kSummaryHeight = 63;
constexpr int kSummaryLineSpacing = 15;
constexpr int kFrameExtra = 28; // the frame is at least this much higher than the summary
constexpr POINT kTitleAt{15, 0};

} // namespace

CBlogPostSummaryRow::~CBlogPostSummaryRow()
{
    m_controls.DeleteAll();
}

void CBlogPostSummaryRow::Release()
{
    CContainer::Release();
    m_controls.DeleteAll();
}

bool CBlogPostSummaryRow::OnCreate()
{
    m_controls.DeleteAll();
    CTextBox* frame =
        AddCommentHeaderFrame(m_controls, *this, m_titleStyle, m_title, kTitleId, kFrameId, kTitleAt);

    auto* summary = m_controls.Add(new CLabel);
    summary->SetStyle(GetTableFont(&CFontTable::GetFont24), kDarkText, kMiddle, 1, 0, kSummaryLineSpacing, 0);
    summary->m_transparent = 1;
    summary->m_text = m_summary;
    summary->Create(kSummaryId, kSummaryX, kCommentHeaderTitleHeight + kSummaryTop, kSummaryWidth,
                    kSummaryHeight);
    AddChild(summary);

    // The minimum is 63 + 28 = 91.
    frame->FitHeight(kSummaryHeight + kFrameExtra, 0);
    // The row grows to its frame.
    m_rect.bottom = m_rect.top + frame->m_rect.bottom;
    return true;
}
