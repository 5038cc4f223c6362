#include "screens/blog/BlogPostSummaryRow.h"

#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextBox.h"
#include "ui/TextFormats.h"

namespace {

constexpr int kTitleTop = 15;
constexpr int kTitleWidth = 450;
constexpr int kTitleHeight = 39;
constexpr int kTitleStripImage = 702;
constexpr COLORREF kTitleStripBackground = 0;
constexpr int kTitleMarginLeft = 16;
constexpr int kTitleMarginRight = 50;
constexpr int kFrameTopImage = 746;
constexpr int kFrameMiddleImage = 746;
constexpr int kFrameBottomImage = 744;
constexpr COLORREF kFrameBackground = 0xFFFFFF;
constexpr int kSummaryX = 16;
constexpr int kSummaryTop = 28; // below the title
constexpr int kSummaryWidth = 421;
constexpr int kSummaryHeight = 63;
constexpr int kSummaryLineSpacing = 15;
constexpr int kFrameExtra = 28; // the frame is at least this much higher than the summary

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
    auto* title = m_controls.Add(new CLabel);
    title->SetImage(GetSourceImage(kTitleStripImage, kTitleStripBackground));
    title->m_transparent = 1;
    m_titleStyle = MakeTransparentStyle(kWhiteText, kMiddle);
    m_titleStyle.m_marginLeft = kTitleMarginLeft;
    m_titleStyle.m_marginRight = kTitleMarginRight;
    title->SetTextStyle(&m_titleStyle);
    title->m_font = GetTableFont(&CFontTable::GetFont20);
    title->m_text = m_title;
    title->Create(kTitleId, 0, kTitleTop, kTitleWidth, kTitleHeight);
    AddChild(title);

    auto* frame = m_controls.Add(new CTextBox);
    frame->SetImages(GetSourceImage(kFrameTopImage, kFrameBackground),
                     GetSourceImage(kFrameMiddleImage, kFrameBackground),
                     GetSourceImage(kFrameBottomImage, kFrameBackground));
    frame->SetTextStyle(GetTableFont(&CFontTable::GetFont24), kDarkText, 0, 0, kMiddle);
    frame->Create(kFrameId, 0, kTitleHeight + kTitleTop, GetWidth(), 1);
    AddChild(frame);

    auto* summary = m_controls.Add(new CLabel);
    summary->SetStyle(GetTableFont(&CFontTable::GetFont24), kDarkText, kMiddle, 1, 0, kSummaryLineSpacing, 0);
    summary->m_transparent = 1;
    summary->m_text = m_summary;
    summary->Create(kSummaryId, kSummaryX, kTitleHeight + kSummaryTop, kSummaryWidth, kSummaryHeight);
    AddChild(summary);

    frame->FitHeight(kSummaryHeight + kFrameExtra, 0);
    // The row grows to its frame.
    m_rect.bottom = m_rect.top + frame->m_rect.bottom;
    return true;
}
