// The form of the blog write screen, built from its draft.
#include "screens/blog/BlogWriteScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/PhotoSourcePopup.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/CheckBoxRow.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextBox.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

// Lays out the page as a title bar over a scrolling panel of rows: menu, folder, title, content,
// photo and the private option. Rebuild drops the controls and has BuildForm make them afresh from
// the draft, the photos and the private flag, which live in the screen and so outlast the
// controls. Taps run the screen's own methods, which open pickers, text input or the photo popup,
// while the check box writes its flag directly. ShowPhotoButtons can also refresh the photo row
// alone, without a rebuild. Each control is handed to m_controls, and the parents only link to it.
constexpr int kRowWidth = 480;
constexpr int kRowHeight = 70;
constexpr int kRowGap = 10; // under a grown box
constexpr RECT kCaptionRect{22, 25, 127, 51};
constexpr RECT kFieldRect{135, 10, 465, 60};
constexpr RECT kFieldMargins{15, 8, 15, 8};
constexpr int kFieldImage = 254;
constexpr RECT kArrowRect{436, 32, 457, 53};
constexpr CImagePair kArrowImages{230, 231};
constexpr COLORREF kArrowBackground = 0xEBF8EC;
constexpr int kContentImages[] = {259, 258, 257};
constexpr int kContentMinHeight = 49;
constexpr int kContentMargin = 15;
constexpr int kNoPhotoImage = 1005;
constexpr int kDeleteImage = 1008;
constexpr CImagePair kDecorateImages{1006, 1007};
constexpr int kDeleteLeft = 347;
constexpr int kDeleteSize = 43;
constexpr int kDecorateLeft = 398;
constexpr int kDecorateWidth = 79;
constexpr int kDecorateHeight = 50;
// Measured from the photo's bottom edge up to the tops of both buttons, not to their bottoms.
constexpr int kButtonsAbovePhotoBottom = 50;
constexpr int kPrivateLeft = 14;
constexpr int kPrivateHeight = 81;
constexpr RECT kPrivateCaptionRect{71, 25, 221, 51};
constexpr RECT kPrivateBoxRect{13, 14, 58, 59};
constexpr int kPanelShorter = 81;
constexpr COLORREF kHintColor = 0xE9E1D3;
constexpr const char16_t* kFieldHint = u"작성해주세요.";
constexpr const char16_t* kContentHint = u"작성해주세요";

CImage* RawImage(int id)
{
    return GetSourceImage(id, kUndecodedColor);
}

HFONT Font24()
{
    return GetTableFont(&CFontTable::GetFont24);
}

// The caption goes into the row at once, so callers add only their own control. The row starts 70
// high; a caller whose box may be taller calls FitRowTo afterwards.
CContainer* AddRow(CControlList& controls, CVerticalPanel& panel, const char16_t* caption)
{
    auto* row = controls.Add(new CContainer);
    row->CreateAutoId(0, 0, kRowWidth, kRowHeight);
    row->m_postPaint = &DrawBottomSeparator;
    panel.AppendChild(row);
    AddTextLabel(controls, row, 0, kCaptionRect, caption, Font24(), kDarkText, kLeftLine);
    return row;
}

// The box's rectangle is relative to the row, so its bottom already includes the space above it. A
// photo box from 10 to 203 makes the row 213 high; a content box at its minimum, from 10 to 59,
// makes it 69.
void FitRowTo(CContainer& row, const CControl& box)
{
    row.m_rect.bottom = row.m_rect.top + box.m_rect.bottom + kRowGap;
}

} // namespace

// The order matters: the children are unlinked before DeleteAll destroys them, or the screen would
// keep pointers to dead controls. The title bar and photo row members point at destroyed controls
// until BuildForm sets them again, so nothing may use them in between.
void CBlogWriteScreen::Rebuild()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    BuildForm();
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CBlogWriteScreen::BuildForm()
{
    // Both styles are set before any row is added, because AddFieldRow picks one of them for its
    // text.
    m_fieldStyle.Set(kDarkText, kLeftLine, true, 0);
    m_fieldStyle.m_transparent = 1;
    m_hintStyle.Set(kHintColor, kLeftLine, true, 0);
    m_hintStyle.m_transparent = 1;

    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, u"블로그 쓰기", &kCancelButtonImages, &kSaveButtonImages);
    SetBackTitleActions(*m_titleBar, [this] { Register(); });
    AddChild(m_titleBar);
    // The scroll area starts at the title bar's bottom edge, so the title bar has to be set up
    // first.
    CVerticalPanel* panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                                           RECT{0, m_titleBar->m_rect.bottom, GetWidth(), GetHeight()});
    panel->m_rect.bottom -= kPanelShorter;
    AddFieldRow(*panel, ID_MENU_FIELD, u"메뉴", m_draft.menuName, true, [this] { OpenMenuPicker(); });
    AddFieldRow(*panel, ID_FOLDER_FIELD, u"폴더", m_draft.folderName, true, [this] { OpenFolderPicker(); });
    AddFieldRow(*panel, ID_TITLE_FIELD, u"제목", m_draft.title, false,
                [this] { OpenTextInput(u"제목 입력", m_draft.title, &CBlogWriteScreen::TakeTitle); });
    AddContentRow(*panel);
    AddPhotoRow(*panel);
    AddPrivateRow(*panel);
}

// The field and its optional arrow share one id and one action, so a tap on either does the same.
void CBlogWriteScreen::AddFieldRow(CVerticalPanel& panel, int id, const char16_t* caption,
                                   const CString& text, bool arrow, const std::function<void()>& tapped)
{
    CContainer* row = AddRow(m_controls, panel, caption);
    const bool empty = text.IsEmpty();
    auto* field = m_controls.Add(new CTextButton);
    CImage* image = RawImage(kFieldImage);
    field->SetImages(image, image, nullptr, nullptr);
    // The hint is only displayed and never enters the draft, so an empty title still reaches the
    // text input as empty.
    field->m_caption = empty ? CString(kFieldHint) : text;
    field->m_font = Font24();
    field->SetTextStyles(empty ? m_hintStyle : m_fieldStyle, nullptr, nullptr, nullptr);
    field->Place(id, kFieldRect.left, kFieldRect.top, kFieldRect.right - kFieldRect.left,
                 kFieldRect.bottom - kFieldRect.top);
    field->m_clicked.Set(tapped);
    // Relative to the field and worked out from its size, hence after Place: a field of 330 by 50
    // gives a caption area from 15, 8 to 315, 42.
    field->m_captionRect =
        RECT{kFieldMargins.left, kFieldMargins.top, field->GetWidth() - kFieldMargins.right,
             field->GetHeight() - kFieldMargins.bottom};
    row->AddChild(field);
    if (arrow) {
        auto* mark = m_controls.Add(new CImageButton);
        mark->SetImages(GetSourceImage(kArrowImages.normal, kArrowBackground),
                        GetSourceImage(kArrowImages.pressed, kArrowBackground), nullptr, nullptr);
        mark->CreateFromRect(id, &kArrowRect);
        mark->m_clicked.Set(tapped);
        row->AddChild(mark);
    }
}

void CBlogWriteScreen::AddContentRow(CVerticalPanel& panel)
{
    CContainer* row = AddRow(m_controls, panel, u"내용");
    const bool empty = m_draft.content.IsEmpty();
    auto* box = m_controls.Add(new CTextBox);
    box->SetImages(GetSourceImage(kContentImages[0], kScreenGrey),
                   GetSourceImage(kContentImages[1], kScreenGrey),
                   GetSourceImage(kContentImages[2], kScreenGrey));
    box->SetTextStyle(Font24(), empty ? kHintColor : kDarkText, kContentMargin, kContentMargin, DT_WORDBREAK);
    // As in the field rows, the hint stands in for empty content on screen only; the tap passes on
    // the draft's own text.
    box->SetText(empty ? kContentHint : m_draft.content.GetString());
    box->Create(ID_CONTENT_FIELD, kFieldRect.left, kFieldRect.top, kFieldRect.right - kFieldRect.left,
                kContentMinHeight);
    // The height depends on the text and the width, so this follows SetText and Create. The row is
    // fitted last, from the height reached here.
    box->FitHeight(kContentMinHeight, 0);
    box->m_clicked.Set(
        [this] { OpenTextInput(u"내용 입력", m_draft.content, &CBlogWriteScreen::TakeContent); });
    row->AddChild(box);
    FitRowTo(*row, *box);
}

void CBlogWriteScreen::AddPhotoRow(CVerticalPanel& panel)
{
    m_photoRow = AddRow(m_controls, panel, u"사진첨부");
    m_photoButton = m_controls.Add(new CImageButton);
    m_photoButton->Create(ID_PHOTO_BUTTON, kFieldRect.left, kFieldRect.top, kPhotoWidth, kPhotoHeight);
    m_photoButton->m_clicked.Set(
        [this] { ShowPhotoSourcePopup(m_box, [this](EPhotoSource source) { TakePhotoSource(source); }); });
    m_photoRow->AddChild(m_photoButton);
    // With the photo from 10 to 203, both buttons start at 153. The delete button, 347 to 390
    // across, lies over the photo, whose right edge is 393; the decorate button starts beside it
    // at 398.
    const int photoBottom = m_photoButton->m_rect.bottom;
    m_deleteButton =
        AddPictureButton(m_controls, m_photoRow, ID_PHOTO_DELETE,
                         RECT{kDeleteLeft, photoBottom - kButtonsAbovePhotoBottom, kDeleteLeft + kDeleteSize,
                              photoBottom - kButtonsAbovePhotoBottom + kDeleteSize},
                         CImagePair{kDeleteImage, kDeleteImage});
    m_deleteButton->m_clicked.Bind(*this, &CBlogWriteScreen::RemovePhotosShown);
    m_decorateButton = AddPictureButton(m_controls, m_photoRow, ID_PHOTO_DECORATE,
                                        RECT{kDecorateLeft, photoBottom - kButtonsAbovePhotoBottom,
                                             kDecorateLeft + kDecorateWidth,
                                             photoBottom - kButtonsAbovePhotoBottom + kDecorateHeight},
                                        kDecorateImages);
    m_decorateButton->m_clicked.Bind(*this, &CBlogWriteScreen::OpenDecorate);
    FitRowTo(*m_photoRow, *m_photoButton);
    // Comes last because it uses the row and all three buttons.
    ShowPhotoButtons();
}

// To be called whenever the photos or the decoded picture change. Before the form is first built
// there is no photo button and the call does nothing; the one check is enough because AddPhotoRow
// sets the row and the other buttons along with it.
void CBlogWriteScreen::ShowPhotoButtons()
{
    if (m_photoButton == nullptr) {
        return;
    }
    // Both are needed: without a photo or without its decoded picture, the placeholder image
    // appears and the delete and decorate buttons are hidden.
    const bool shown = !m_photos.empty() && m_photoPicture != nullptr;
    CImage* picture = shown ? m_photoPicture.get() : RawImage(kNoPhotoImage);
    m_photoButton->SetImages(picture, picture, nullptr, nullptr);
    m_deleteButton->m_visible = shown ? 1 : 0;
    m_decorateButton->m_visible = shown ? 1 : 0;
    m_photoRow->Invalidate();
}

void CBlogWriteScreen::AddPrivateRow(CVerticalPanel& panel)
{
    // A plain container rather than AddRow, since the check box row draws its own caption and this
    // row has no separator.
    auto* holder = m_controls.Add(new CContainer);
    holder->CreateAutoId(kPrivateLeft, 0, kRowWidth, kPrivateHeight);
    panel.AppendChild(holder);
    auto* row = m_controls.Add(new CCheckBoxRow);
    row->SetCaption(u"비공개", kPrivateCaptionRect.left, kPrivateCaptionRect.top,
                    kPrivateCaptionRect.right - kPrivateCaptionRect.left,
                    kPrivateCaptionRect.bottom - kPrivateCaptionRect.top);
    row->SetImages(2, 3, 4);
    row->SetBoxRect(kPrivateBoxRect.left, kPrivateBoxRect.top, kPrivateBoxRect.right - kPrivateBoxRect.left,
                    kPrivateBoxRect.bottom - kPrivateBoxRect.top);
    // Restores the member's choice after a rebuild; the handler below keeps the flag current, so
    // no rebuild is needed on a toggle.
    row->m_initialChecked = m_private ? 1 : 0;
    row->m_toggled.Set([this](bool checked) { m_private = checked; });
    CreateFormRowControl(row, ID_PRIVATE_ROW, 0, 0, kRowWidth, kPrivateHeight);
    holder->AddChild(row);
}
