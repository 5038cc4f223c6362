/*
 * Breaks the text into lines once, at creation, and makes a label for each, so that painting only
 * draws the scaled background and then the labels. The row owns the labels while the child list
 * merely points to them, so that list is emptied before the labels are deleted.
 */
#include "ui/CommentBodyRow.h"

#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/TextWrapping.h"

namespace {

constexpr int kImageRow = 746;
constexpr int kLineHeight = 40;
constexpr int kTextWidth = 430;

} // namespace

CCommentBodyRow::~CCommentBodyRow()
{
    m_children.RemoveAll();
    m_lineLabels.DeleteAll();
}

bool CCommentBodyRow::OnCreate()
{
    const HFONT font = GetTableFont(&CFontTable::GetFont24);
    CSimpleArray<CString> lines;
    const int count = WrapTextLines(font, m_text, kTextWidth, &lines);
    // Three lines give 3 * 40 + 32 = 152: the labels run from 21 to 141, which leaves 11 pixels
    // below the last. With the height set first, AddChild need not grow the row for them.
    m_rect.bottom = m_rect.top + count * kLineHeight + 32;
    m_textStyle = MakeTransparentStyle(0x1C1B1A, DT_VCENTER);
    for (int i = 0; i < count; ++i) {
        auto* label = m_lineLabels.Add(new CLabel);
        label->SetTextStyle(&m_textStyle);
        label->m_font = font;
        label->m_transparent = 1;
        label->m_text = lines[i];
        label->Create(i + 1, 10, 21 + kLineHeight * i, kTextWidth, kLineHeight);
        AddChild(label);
    }
    return true;
}

void CCommentBodyRow::Release()
{
    CContainer::Release();
    m_lineLabels.DeleteAll();
}

void CCommentBodyRow::ScaleBackground()
{
    if (CImage* source = GetSourceImage(kImageRow, 0)) {
        source->ScaleTo(&m_background, GetWidth(), GetHeight());
    }
}

void CCommentBodyRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    m_background.Draw(dc, x, y, 0);
    CContainer::Paint(dc, clip, x, y);
}
