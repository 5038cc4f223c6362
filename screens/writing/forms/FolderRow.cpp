/*
 * Builds and paints one row of a folder list. A derived row supplies the entry, name, scope text,
 * margin and button id through virtual methods, and OnCreate turns them into labels and a button.
 * The name is fitted first, because the scope label is placed from the name label's right edge.
 * After that the row changes through SetFocus, which recolours the two text labels, while a tap
 * passes the entry to the list's callback.
 */
#include "screens/writing/forms/FolderRow.h"

#include "ui/ControlDrawing.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/MainWindow.h"
#include "ui/MeasuringDC.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextFormats.h"
#include "ui/TextMeasure.h"

namespace {

constexpr int kImagePressedRow = 176;
constexpr int kImageFolder = 679;
constexpr int kImageAllFolders = 683;
constexpr RECT kIconRect{19, 22, 51, 50};

int MeasureWidth(const CString& text)
{
    // An empty text counts as 0 wide, so a row without a scope gives its name the full room.
    return text.IsEmpty() ? 0 : GetTextWidth(GetMainWindow(), GetTableFont(&CFontTable::GetFont24), text);
}

} // namespace

// Values 1 and 2 share one text, as do 3 and 4. An unknown value gives an empty text, which as a
// row's scope means no scope label is created.
CString GetHomeScopeText(int openScope, bool dashed)
{
    switch (openScope) {
    case 0:
        return dashed ? CString(u"-비공개") : CString(u"(비공개)");
    case 1:
    case 2:
        return dashed ? CString(u"-전체공개") : CString(u"(전체공개)");
    case 3:
    case 4:
        return dashed ? CString(u"-이음공개") : CString(u"(이음공개)");
    default:
        return CString();
    }
}

CFolderRow::~CFolderRow()
{
    m_children.RemoveAll();
}

CString CFolderRow::FitName(const CString& scope) const
{
    CString name = GetName();
    const int margin = GetNameMargin();
    if (margin < 0) {
        return name;
    }
    name.Trim();
    const int scopeWidth = MeasureWidth(scope);
    if (MeasureWidth(name) + scopeWidth <= GetWidth() - margin) {
        return name;
    }
    CString fitted = name;
    CMeasuringDC dc(GetTableFont(&CFontTable::GetFont24));
    // The cut starts from the name's own x: in a row 480 wide with a scope 100 wide and a margin
    // of 10, the name gets 480 - 55 - 100 - 10 = 315 pixels.
    FitTextToWidth(dc, name, &fitted, GetWidth() - kNameX - scopeWidth - margin);
    return fitted;
}

bool CFolderRow::OnCreate()
{
    const RECT whole{0, 0, GetWidth(), GetHeight()};
    m_backgroundLabel.CreateFromRectAutoId(&whole);
    m_backgroundLabel.m_backgroundColor = kScreenGrey;
    m_rowButton.SetImages(nullptr, GetSourceImage(kImagePressedRow, kScreenGrey), nullptr, nullptr);
    m_rowButton.CreateFromRect(TakeButtonId(), &whole);
    // The entry is asked for at the tap, not stored when the row is created.
    m_rowButton.m_clicked.Set([this] { m_tapped.Call(*GetEntry()); });
    m_iconLabel.CreateFromRectAutoId(&kIconRect);
    m_iconLabel.SetImage(GetSourceImage(IsShowAll() ? kImageAllFolders : kImageFolder, kUndecodedColor));
    m_iconLabel.m_transparent = 1;

    const CString scope = GetScopeText();
    m_nameLabel.m_text = FitName(scope);
    StyleRowLabel(m_nameLabel, &CFontTable::GetFont24, kDarkText, kLeftLine, 0);
    m_nameLabel.CreateAutoId(kNameX, 0, MeasureWidth(m_nameLabel.m_text), GetHeight());
    AddChildren(*this, {&m_backgroundLabel, &m_rowButton, &m_iconLabel, &m_nameLabel});
    if (!scope.IsEmpty()) {
        m_scopeLabel.m_text = scope;
        StyleRowLabel(m_scopeLabel, &CFontTable::GetFont24, kScopeText, kLeftLine, 0);
        // Needs the name label's rectangle, so that label must be created first: a name 200 wide
        // ends at 255 and the scope starts at 261.
        m_scopeLabel.CreateAutoId(m_nameLabel.m_rect.right + kScopeGap, 0, MeasureWidth(scope), GetHeight());
        AddChild(&m_scopeLabel);
    }
    return true;
}

void CFolderRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CContainer::Paint(dc, clip, x, y);
    // Drawn after the children, since the background label covers the whole row and would hide the
    // line.
    DrawSeparatorLine(dc, x, y + GetHeight() - 1, GetWidth());
}

void CFolderRow::SetFocus(bool pressed)
{
    if (!FollowsPress()) {
        return;
    }
    m_nameLabel.m_textColor = pressed ? kWhiteText : kDarkText;
    m_scopeLabel.m_textColor = pressed ? kWhiteText : kScopeText;
    Invalidate();
}
