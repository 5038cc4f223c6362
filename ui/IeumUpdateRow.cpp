/*
 * Makes its child controls on the heap from the row's stored values and reports any command from
 * them as one tap. The kind, name, time and highlight must be set before OnCreate, which reads
 * them once; later changes do not reach the labels. m_created owns the controls while the child
 * list only points to them, so the list has to let go before they are deleted.
 */
#include "ui/IeumUpdateRow.h"

#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"

namespace {

constexpr COLORREF kTextColor = kDarkText;
constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

// The icon of an update kind; unknown kinds have none.
int GetKindImage(int kind)
{
    switch (kind) {
    case 1:
        return 763;
    case 2:
        return 762;
    case 3:
        return 760;
    default:
        return -1;
    }
}

} // namespace

CIeumUpdateRow::~CIeumUpdateRow()
{
    m_children.RemoveAll();
    m_created.DeleteAll();
}

bool CIeumUpdateRow::OnCreate()
{
    auto* button = m_created.Add(new CImageButton);
    if (m_highlighted != 0) {
        SetButtonImagePair(*button, 697, 698, 0);
    } else {
        SetButtonImagePair(*button, 699, 700, 0);
    }
    button->Create(kButtonId, 15, 0, 450, 70);

    auto* icon = m_created.Add(new CLabel);
    const int kindImage = GetKindImage(m_kind);
    // An unknown kind still gets its icon label, but with no image.
    icon->SetImage(kindImage >= 0 ? GetSourceImage(kindImage, 0) : nullptr);
    icon->m_transparent = 1;
    icon->Create(kIconId, 26, 26, 67, 27);

    auto* name = m_created.Add(new CLabel);
    StyleRowLabel(*name, &CFontTable::GetFont24, kTextColor, kFormat, 1);
    name->m_text = m_name;
    name->Create(kNameId, 100, 0, 210, 70);

    auto* time = m_created.Add(new CLabel);
    StyleRowLabel(*time, &CFontTable::GetFont20, kTextColor, kFormat, 0);
    time->m_text = m_timeText;
    time->Create(kTimeId, 320, 0, 210, 70);
    return AddChildren(*this, {button, icon, name, time});
}

void CIeumUpdateRow::Release()
{
    // The base class goes first, while the controls it may still reach are alive.
    CContainer::Release();
    m_created.DeleteAll();
}

void CIeumUpdateRow::OnCommand(CControl* /*sender*/, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    m_tapped.Call();
}
