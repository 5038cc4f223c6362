/*
 * Builds and paints one domain row. Setup keeps the domain and mode, OnCreate makes the child
 * controls from them, and Paint reads the check box each time, so the shade needs no state of its
 * own. Clicks on the button or the box just invalidate the row to bring the shade up to date; the
 * button's click also goes on to the owner.
 */
#include "screens/writing/forms/AddressRow.h"

#include "shell/ImageResourceStore.h"
#include "ui/ControlDrawing.h"
#include "ui/FontTable.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextFormats.h"

namespace {

// A COLORREF holds red in its low byte: red DE, green D7, blue D1.
constexpr COLORREF kCheckedShade = 0xD1D7DE;
constexpr int kPressedImage = 176;
constexpr int kUncheckedImage = 2;
constexpr int kCheckedImage = 3;
constexpr int kPressedCheckImage = 4;
constexpr int kCheckBoxMargin = 10;

CImage* GetResourceImage(int id, COLORREF color)
{
    return CImageResourceStore::GetInstance()->GetImage(id, color);
}

} // namespace

bool CAddressRow::Setup(int id, LPCWSTR domain, int mode)
{
    // Domain and mode are stored before Create because OnCreate reads both; a null domain becomes
    // an empty string.
    m_domain = domain != nullptr ? CString(domain) : CString();
    m_mode = mode;
    return Create(id, 0, 0, kWidth, kHeight);
}

bool CAddressRow::OnCreate()
{
    m_button.SetImages(nullptr, GetResourceImage(kPressedImage, kScreenGrey), nullptr, nullptr);
    m_button.Create(kButtonId, 0, 0, kWidth, kHeight);
    // m_chosen comes last: its handler belongs to the owner and may leave the screen, so nothing
    // here touches the row afterwards.
    m_button.m_clicked.Set([this] {
        Invalidate();
        m_chosen.Call();
    });
    AddChild(&m_button);
    m_label.m_text = m_domain;
    m_label.m_transparent = 1;
    m_label.SetStyle(CFontTable::GetInstance()->GetFont24(), kDarkText, kLeftLine, 1, 0, 0, 0);
    m_label.Create(kLabelId, 26, 22, 400, 24);
    AddChild(&m_label);
    if (m_mode == ADDRESS_ROW_WITH_CHECK_BOX) {
        CImage* pressed = GetResourceImage(kPressedCheckImage, kUndecodedColor);
        m_checkBox.SetImages(GetResourceImage(kUncheckedImage, kUndecodedColor),
                             GetResourceImage(kCheckedImage, kUndecodedColor), pressed, pressed);
        m_checkBox.SetChecked(0, 0);
        // Centred in the 71-pixel row: 13 above, 45 for the box, 13 below. To the right, 421 + 45
        // = 466 leaves 14 of the 480 pixels, so a margin of 10 fits on these sides.
        m_checkBox.Create(kCheckBoxId, 421, 13, 45, 45);
        m_checkBox.SetTouchMargin(kCheckBoxMargin);
        // A checked row is shaded.
        m_checkBox.m_clicked.Set([this] { Invalidate(); });
        AddChild(&m_checkBox);
    }
    return true;
}

void CAddressRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const RECT area{x, y, x + GetWidth(), y + GetHeight()};
    // The mode is tested first, since a plain row never sets its check box up.
    const bool checked = m_mode == ADDRESS_ROW_WITH_CHECK_BOX && m_checkBox.IsChecked();
    FillSolidRect(dc, &area, checked ? kCheckedShade : kScreenGrey);
    // The background goes down before the children, which would otherwise be covered; the
    // separator follows on the row's last pixel line, y + 70.
    CContainer::Paint(dc, clip, x, y);
    DrawSeparatorLine(dc, x, y + GetHeight() - 1, GetWidth());
}

void CAddressRow::SetFocus(bool pressed)
{
    m_label.m_textColor = pressed ? kWhiteText : kDarkText;
    Invalidate();
}
