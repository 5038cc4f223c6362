/*
 * Builds and rebuilds the rows of a form that carries one photo, and leads the member through
 * choosing and decorating it. The values (m_attached, m_private and those of the derived form)
 * outlive the controls: Rebuild deletes every control and has the derived BuildForm make them
 * again from the values. Answers from the picker and the decorator therefore change a value first
 * and rebuild afterwards. Within BuildForm the title bar has to be added before the panel, which
 * is placed under it.
 */
#include "screens/album/PhotoWriteForm.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/common/PageControls.h"
#include "screens/common/PhotoSourcePopup.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/CheckBoxRow.h"
#include "ui/EditFieldRow.h"
#include "ui/FontTable.h"
#include "ui/Palette.h"
#include "ui/PhotoAttachRow.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "service/api/PhotoUploadRequest.h"

#include <utility>

namespace {

constexpr int kPhotoRowHeight = 216;
constexpr int kPrivateRowHeight = 81;
constexpr int kFieldImages[] = {1042, 1041, 1040};
constexpr RECT kCaptionRect{13, 15, 163, 41};
// The rects here hold edges, not sizes: 15 to 465 and 50 to 100 make a box 450 wide and 50 high,
// inside a row 109 high.
constexpr RECT kFieldBoxRect{15, 50, 465, 100};
constexpr RECT kPhotoCaptionRect{13, 23, 83, 49};
constexpr RECT kPhotoArea{110, 14, 370, 209};
constexpr RECT kPrivateCaptionRect{71, 25, 221, 51};
constexpr RECT kPrivateBoxRect{13, 14, 58, 59};
constexpr int kCheckImages[] = {2, 4, 3};
constexpr int kFieldMargin = 15;
constexpr COLORREF kHintColor = 0xE9E1D3;
constexpr const char16_t* kHint = u"터치하세요";

int RectWidth(const RECT& rect)
{
    return rect.right - rect.left;
}
int RectHeight(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// Turns the rect's edges into the position and size the row takes: kCaptionRect becomes 13, 15,
// 150 wide, 26 high.
void SetCaptionIn(CFormRow& row, const char16_t* caption, const RECT& rect)
{
    row.SetCaption(caption, rect.left, rect.top, RectWidth(rect), RectHeight(rect));
}

} // namespace

static_assert(kCaptionRect.top == 15, "CPhotoWriteForm::kCaptionTop is the caption's top");

CPhotoWriteForm::CPhotoWriteForm() = default;

CPhotoWriteForm::~CPhotoWriteForm()
{
    // Not through DeleteForm: it is virtual, and by now the derived form's part is already
    // destroyed.
    m_controls.DeleteAll();
}

void CPhotoWriteForm::Release()
{
    CScreen::Release();
    // Virtual, so a form that keeps more pointers to its controls can forget them here too.
    DeleteForm();
}

// The request must be a CPhotoUploadRequest, as the cast does not check it. Const is cast away
// only to reach the answer; nothing is changed.
bool CPhotoWriteForm::StoredNothing(const CApiRequest& request)
{
    auto& upload = const_cast<CPhotoUploadRequest&>(static_cast<const CPhotoUploadRequest&>(request));
    return upload.GetUpload().attachments.GetSize() == 0;
}

void CPhotoWriteForm::Rebuild(bool completeTransition)
{
    // The children are taken off the screen before DeleteForm deletes them, so the screen holds no
    // deleted control while BuildForm runs.
    RemoveAllChildren();
    DeleteForm();
    BuildForm();
    if (completeTransition) {
        GetScreenManager()->CompleteTransition();
    }
    Invalidate();
    if (m_popupAfterBuild) {
        // Cleared before the popup shows, so one request gives one popup and later rebuilds give
        // none.
        m_popupAfterBuild = false;
        ShowPhotoPopup();
    }
}

void CPhotoWriteForm::DeleteForm()
{
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_privateRow = nullptr;
}

// The rows.

void CPhotoWriteForm::AddTitleBar(int id, const char16_t* title)
{
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(id, title, &kCancelButtonImages, &kSaveButtonImages);
    // Both actions call virtual functions, so the derived form decides what leaving and sending
    // do.
    m_titleBar->SetButtonActions([this] { LeaveForm(); }, [this] { SendForm(); });
    AddChild(m_titleBar);
}

CVerticalPanel* CPhotoWriteForm::AddPanel(int viewId, int panelId)
{
    // Reads the title bar's lower edge, so AddTitleBar must have run in the same build; after
    // DeleteForm m_titleBar is null.
    m_panel = AddScrollPanel(m_controls, *this, viewId, panelId,
                             RECT{0, m_titleBar->m_rect.bottom, GetWidth(), GetHeight()}, &m_scrollView);
    return m_panel;
}

void CPhotoWriteForm::SetRowCaption(CFormRow& row, const char16_t* caption)
{
    SetCaptionIn(row, caption, kCaptionRect);
}

CEditFieldRow* CPhotoWriteForm::AddFieldRow(CVerticalPanel& panel, int id, const char16_t* caption,
                                            const CString& text, bool hint, bool arrow)
{
    auto* row = m_controls.Add(new CEditFieldRow);
    if (arrow) {
        SetFormRowArrow(row);
    }
    SetRowCaption(*row, caption);
    row->SetImages(kFieldImages[0], kFieldImages[1], kFieldImages[2]);
    row->SetBoxRect(kFieldBoxRect.left, kFieldBoxRect.top, RectWidth(kFieldBoxRect),
                    RectHeight(kFieldBoxRect));
    row->SetText(text, GetTableFont(&CFontTable::GetFont24), hint ? kHintColor : kDarkText, kFieldMargin,
                 kLeftLine);
    CreateFormRowControl(row, id, 0, 0, GetWidth(), kFieldRowHeight);
    panel.AppendChildWithGap(row, -1);
    return row;
}

// none alone decides: when it is set the hint replaces the text, even a text that is not empty,
// and takes the hint colour.
CEditFieldRow* CPhotoWriteForm::AddHintedFieldRow(CVerticalPanel& panel, int id, const char16_t* caption,
                                                  const CString& text, bool none, bool arrow)
{
    return AddFieldRow(panel, id, caption, none ? CString(kHint) : text, none, arrow);
}

CPhotoAttachRow* CPhotoWriteForm::AddPhotoRow(CVerticalPanel& panel, int id, const char16_t* caption,
                                              int rebuildOnRemove)
{
    auto* row = m_controls.Add(new CPhotoAttachRow);
    if (caption != nullptr) {
        SetCaptionIn(*row, caption, kPhotoCaptionRect);
    }
    row->SetArea(kPhotoArea.left, kPhotoArea.top, RectWidth(kPhotoArea), RectHeight(kPhotoArea));
    row->SetMode(CPhotoAttachRow::kModeNoAdd);
    row->SetRebuildOnRemove(rebuildOnRemove);
    // Without a photo the row is still added, with its photo area left unset.
    if (m_attached.GetSize() > 0) {
        row->SetPhotos(m_attached);
    }
    CreateFormRowControl(row, id, 0, 0, GetWidth(), kPhotoRowHeight);
    panel.AppendChildWithGap(row, -1);
    return row;
}

void CPhotoWriteForm::AddPrivateRow(CVerticalPanel& panel, int id)
{
    auto* row = m_controls.Add(new CCheckBoxRow);
    SetCaptionIn(*row, u"비공개", kPrivateCaptionRect);
    row->SetImages(kCheckImages[0], kCheckImages[1], kCheckImages[2]);
    row->SetBoxRect(kPrivateBoxRect.left, kPrivateBoxRect.top, RectWidth(kPrivateBoxRect),
                    RectHeight(kPrivateBoxRect));
    // The tick comes from m_private at each build. An override of OnPrivateToggled that leaves
    // m_private alone gets the old tick back at the next rebuild.
    row->m_initialChecked = m_private ? 1 : 0;
    row->m_toggled.Set([this](bool checked) { OnPrivateToggled(checked); });
    CreateFormRowControl(row, id, 0, 0, GetWidth(), kPrivateRowHeight);
    panel.AppendChildWithGap(row, -1);
    m_privateRow = row;
}

// The photo.

void CPhotoWriteForm::AttachPhoto(const CString& path)
{
    // Emptying the list first keeps it at one photo, the one OpenDecorate reads at index 0. The
    // path must not refer to the list's own element, which is gone before Add reads it.
    m_attached.RemoveAll();
    m_attached.Add(path);
}

bool CPhotoWriteForm::AttachChosenPhoto(const CString& path)
{
    // The check comes before the list is touched, so a refused photo leaves the attached one in
    // place.
    if (!AcceptChosenPhoto(path)) {
        return false;
    }
    AttachPhoto(path);
    return true;
}

void CPhotoWriteForm::ShowPhotoPopup()
{
    // An answer that is neither source opens nothing and leaves the form as it stands.
    ShowPhotoSourcePopup(m_popupLife, [this](EPhotoSource source) {
        if (source == EPhotoSource::PhoneAlbum) {
            OpenPicker();
        } else if (source == EPhotoSource::Camera) {
            TakeCameraPicture();
        }
    });
}

// The picker can answer in two ways, told apart by the type of the result: SPhotoPicked goes to
// onPicked, SPhotoPickerLeft to OnPickerLeft.
void CPhotoWriteForm::OpenPhotoPicker(EPhotoPickerKind kind, const CString& ownerId, int uploadMark,
                                      CScreenResults::THandler<SPhotoPicked> onPicked)
{
    m_results.OpenForResult(SPhotoPickerOpening{.origin = kind, .ownerId = ownerId, .uploadMark = uploadMark},
                            std::move(onPicked),
                            // The first picker's back button: the member left without a photo.
                            [this](const SPhotoPickerLeft& /*left*/) { OnPickerLeft(); });
}

void CPhotoWriteForm::OnPickerLeft()
{
    // Must come before Rebuild, which looks at the request for the popup at its end.
    ShowPhotoPopupAfterBuild();
    Rebuild();
}

void CPhotoWriteForm::OpenDecorate()
{
    if (m_attached.GetSize() == 0) {
        return;
    }
    m_decoration.Open(m_results, m_attached[0], [this](const CString& decorated) {
        // Looked at again when the answer comes, as the list may have changed since the decorator
        // opened. An empty path means no new picture, and the photo stays.
        if (!decorated.IsEmpty() && m_attached.GetSize() > 0) {
            m_attached.SetAtIndex(0, decorated);
        }
        Rebuild();
    });
}
