/*
 * Builds a row of picture, labels and buttons and reports taps as a part code. Setup styles the
 * children and creates the row; OnCreate then places them, reading the picture's address and
 * m_extraButtons, so both must be set beforehand. Taps arrive by two paths, the picture's through
 * its own cell callback and the buttons' through OnCommand, and both end in m_tapped.
 */
#include "ui/NotifyPostRow.h"

#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"

namespace {

constexpr int kImageAction = 596;
constexpr int kImageActionPressed = 597;
constexpr int kImagePlaceholder = 214;
constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

} // namespace

CNotifyPostRow::CNotifyPostRow()
{
    SetTexts(CString(), CString());
}

CNotifyPostRow::~CNotifyPostRow()
{
    // The children are members: the child list must not outlive them.
    m_children.RemoveAll();
}

void CNotifyPostRow::SetTexts(const CString& caption, const CString& second)
{
    m_caption = caption;
    m_captionLabel.m_text = caption;
    // An empty second text still gives "[]", which the constructor leaves in the count label until
    // Setup empties it.
    m_countText.Format(u"[%s]", static_cast<LPCWSTR>(second));
    m_countLabel.m_text = m_countText;
}

bool CNotifyPostRow::Setup(int id, int /*unused*/, int x, int y)
{
    // Only the labels are emptied, while m_caption and m_countText keep their values. SetTexts
    // must therefore follow Setup for its texts to show.
    m_captionLabel.m_text.Empty();
    m_countLabel.m_text.Empty();
    StyleRowLabel(m_captionLabel, &CFontTable::GetFont26, kDarkText, kFormat, 1);
    StyleRowLabel(m_countLabel, &CFontTable::GetFont26, kDarkText, kFormat, 1);
    SetButtonImagePair(m_actionButton, kImageAction, kImageActionPressed, kUndecodedColor);
    return Create(id, x, y, 480, 123);
}

bool CNotifyPostRow::OnCreate()
{
    CSimpleArray<CString> urls;
    urls.Add(m_imageUrl);
    m_picture.Setup(kPictureId, 16, 12, 67, 57, 1, 1, 1, 67, 57, 0xFFFFFF, urls, kImagePlaceholder);
    m_picture.m_cellChosen.Set(
        [this](const CWebImageGrid::CClickPosition& /*cell*/) { m_tapped.Call(NOTIFYPOST_PICTURE); });
    m_rowButton.Create(kRowButtonId, 16, 0, 450, 75);
    m_captionLabel.Create(kCaptionId, 115, 42, 73, 26);
    // Starts at the caption label's right edge, 115 + 73 = 188, so the count follows the caption.
    m_countLabel.Create(kCountId, m_captionLabel.m_rect.right, 42, 120, 26);
    m_actionButton.Create(kActionId, 304, 37, 154, 33);
    bool added =
        AddChildren(*this, {&m_picture, &m_rowButton, &m_captionLabel, &m_countLabel, &m_actionButton});
    if (m_extraButtons != 0) {
        const int extraY = m_actionButton.m_rect.bottom + 21;
        m_firstExtra.Create(kFirstExtraId, 196, extraY, 125, 51);
        m_secondExtra.Create(kSecondExtraId, 333, extraY, 125, 51);
        // AddChildren stands first so that the extra buttons are added even if an earlier child
        // failed.
        added = AddChildren(*this, {&m_firstExtra, &m_secondExtra}) && added;
    }
    return added;
}

void CNotifyPostRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // The two extra buttons have no case below, so both are reported with this code.
    ENotifyPostCode code = NOTIFYPOST_OTHER;
    switch (sender->m_id) {
    case kRowButtonId:
        code = NOTIFYPOST_ROW;
        break;
    case kActionId:
        code = NOTIFYPOST_ACTION;
        break;
    default:
        break;
    }
    m_tapped.Call(code);
}
