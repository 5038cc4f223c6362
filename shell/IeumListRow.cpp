/*
 * Builds one friend row out of member controls and passes taps on to the screen. Setup copies the
 * friend and creates the row; OnCreate then places the parts, fills in texts and pictures and
 * disables the buttons that cannot be used. Button taps arrive in OnCommand and are matched by
 * child id, while the picture reports through its own callback.
 */
#include "shell/IeumListRow.h"

#include "ui/ControlDrawing.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"

namespace {

constexpr COLORREF kButtonBackground = kScreenGrey;
constexpr UINT kLabelFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS;
constexpr int kImagePlaceholder = 653;
constexpr WCHAR kHiddenPhone[] = u"비공개";

// Normal, pressed, selected and disabled pictures of an action button.
void SetActionImages(CImageButton& button, int normal, int pressed, int disabled)
{
    // The selected state reuses the normal picture, so only three ids are needed.
    button.SetImages(GetSourceImage(normal, kButtonBackground), GetSourceImage(pressed, kButtonBackground),
                     GetSourceImage(normal, kButtonBackground), GetSourceImage(disabled, kButtonBackground));
}

} // namespace

CIeumListRow::~CIeumListRow()
{
    // The children are members: the child list must not outlive them.
    m_children.RemoveAll();
}

bool CIeumListRow::Setup(int id, const CIeumListItem& item)
{
    // Copied before Create, because OnCreate reads the names, the picture address and the phone
    // text from m_item.
    m_item = item;
    return Create(id, 0, 0, 480, 112);
}

bool CIeumListRow::OnCreate()
{
    m_rowButton.Create(kRowButtonId, 0, 0, 480, 112);
    m_nameLabel.Create(kNameId, 139, 19, 98, 26);
    // Starts at the name label's right edge, 139 + 98 = 237, so the name label has to be created
    // first.
    m_secondLabel.Create(kSecondLineId, m_nameLabel.m_rect.right, 19, 200, 26);
    // The four buttons are 72 wide and 82 apart, which leaves gaps of 10; the last one ends at 458
    // of 480.
    m_homeButton.Create(kHomeId, 140, 51, 72, 51);
    m_messageButton.Create(kMessageId, 222, 51, 72, 51);
    m_callButton.Create(kCallId, 304, 51, 72, 51);
    m_saveButton.Create(kSaveId, 386, 51, 72, 51);
    CSimpleArray<CString> urls;
    urls.Add(m_item.onedegree_door_img);
    m_picture.Setup(kPictureId, 16, 10, 107, 92, 1, 1, 1, 107, 92, kSeparatorColor, urls, kImagePlaceholder);
    // Capturing this is sound because the grid is a member and goes away with the row.
    m_picture.m_cellChosen.Set(
        [this](const CWebImageGrid::CClickPosition& /*cell*/) { m_pictureTapped.Call(); });

    // The overrides are read only here, so a change made after creation does not reach the labels.
    m_nameLabel.m_text = m_nameOverride.IsEmpty() ? m_item.onedegree_nm : m_nameOverride;
    m_secondLabel.m_text = m_secondLineOverride.IsEmpty() ? m_item.onedegree_nicknm : m_secondLineOverride;
    DisableUnusableButtons();
    StyleRowLabel(m_nameLabel, &CFontTable::GetFont24, kDarkText, kLabelFormat, 1);
    StyleRowLabel(m_secondLabel, &CFontTable::GetFont24, 0x969593, kLabelFormat, 1);
    SetActionImages(m_homeButton, 268, 269, 267);
    SetActionImages(m_messageButton, 274, 275, 273);
    SetActionImages(m_callButton, 262, 263, 261);
    SetActionImages(m_saveButton, 601, 602, 600);
    return AddChildren(*this, {&m_rowButton, &m_nameLabel, &m_secondLabel, &m_homeButton, &m_callButton,
                               &m_messageButton, &m_saveButton, &m_picture});
}

void CIeumListRow::DisableUnusableButtons()
{
    // The phone field carries this fixed text in place of a number when the friend hides it, and
    // the comparison is exact.
    if (m_item.onedegree_hcellphone == kHiddenPhone) {
        m_callButton.m_state = WIDGET_DISABLED;
        m_messageButton.m_state = WIDGET_DISABLED;
    } else if (m_item.onedegree_concern.IsEmpty()) {
        m_saveButton.m_state = WIDGET_DISABLED;
    }
}

void CIeumListRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CContainer::Paint(dc, clip, x, y);
    // The separator takes the row's last pixel line, y + 111 for a height of 112, and is drawn
    // after the children so that they do not cover it.
    const int bottom = y + GetHeight() - 1;
    DrawLine(dc, POINT{x, bottom}, x + 480, bottom, kSeparatorColor, 1);
}

// The result points into the row itself, so it is valid only as long as the row is. A new button
// needs a case here, or its taps are dropped.
const CCommandCallback<>* CIeumListRow::FindPartTapped(int childId) const
{
    switch (childId) {
    case kCallId:
        return &m_callTapped;
    case kMessageId:
        return &m_messageTapped;
    case kHomeId:
        return &m_homeTapped;
    case kSaveId:
        return &m_saveTapped;
    default:
        return nullptr; // the row itself: nothing to open (the picture calls its function itself)
    }
}

void CIeumListRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (const CCommandCallback<>* tapped = FindPartTapped(sender->m_id); tapped != nullptr) {
        tapped->Call();
    }
}
