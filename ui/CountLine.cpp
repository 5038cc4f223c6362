/*
 * Holds a caption label and a count label at fixed places in one line. SetTexts may be called
 * before or after Setup, since it writes straight into the labels, which are members and exist as
 * long as the line does. Setup gives the labels their fonts and colours before it creates the
 * line, and OnCreate gives them their places and makes them children.
 */
#include "ui/CountLine.h"

#include "ui/Palette.h"
#include "ui/RowParts.h"

namespace {

constexpr COLORREF kCaptionColor = 0x737270;
constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

} // namespace

CCountLine::CCountLine()
{
    SetTexts(CString(), CString());
}

CCountLine::~CCountLine()
{
    // The labels are members: the child list must not outlive them.
    m_children.RemoveAll();
}

void CCountLine::SetTexts(const CString& caption, const CString& countText)
{
    m_caption = caption;
    m_countText = countText;
    m_captionLabel.m_text = caption;
    m_countLabel.m_text = countText;
}

bool CCountLine::Setup(int id, int /*unused*/, int x, int y)
{
    StyleRowLabel(m_captionLabel, &CFontTable::GetFont24, kCaptionColor, kFormat, 1);
    StyleRowLabel(m_countLabel, &CFontTable::GetFont24, kLinkBlue, kFormat, 1);
    return Create(id, x, y, 480, 21);
}

bool CCountLine::OnCreate()
{
    m_captionLabel.Create(kCaptionId, 13, 21, 120, 22);
    m_countLabel.Create(kCountId, 125, 21, 50, 22);
    return AddChildren(*this, {&m_captionLabel, &m_countLabel});
}
