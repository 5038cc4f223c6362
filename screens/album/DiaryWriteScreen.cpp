#include "screens/album/DiaryWriteScreen.h"

#include "screens/album/CameraConfirmScreen.h"
#include "screens/album/DiaryFolderScreen.h"
#include "screens/album/PhotoPickerScreen.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/PageControls.h"
#include "screens/common/PhotoSourcePopup.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/forms/InputResult.h"
#include "screens/writing/pickers/DatePickResult.h"
#include "shell/Application.h"
#include "shell/DateTimeText.h"
#include "shell/NavKinds.h"
#include "shell/PhoneServices.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/CheckBoxRow.h"
#include "ui/EditFieldRow.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageFileName.h"
#include "ui/ImagePreviewRow.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/MessageBoxes.h"
#include "ui/Palette.h"
#include "ui/PhotoAttachRow.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "platform/File.h"

#include <algorithm>

namespace {

bool StoredNothing(const CApiRequest& request)
{
    auto& upload = const_cast<CPhotoUploadRequest&>(static_cast<const CPhotoUploadRequest&>(request));
    return upload.GetUpload().attachments.GetSize() == 0;
}

constexpr const char16_t* kWriteFailedText = kRegisterFailedText;

// The folders: any failure asks the member to check the login. A block notice cancels first.
constexpr SAnswerRow kFolderAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = u"로그인을 확인하세요.",
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};
// The entry and the picture: any failure is a failed registration; the form stays, and no entry
// goes out without its picture.
constexpr AnswerTable kWriteAnswers = kRegisterAnswers;
constexpr AnswerTable kUploadAnswers = kRegisterUploadAnswers<&StoredNothing>;

constexpr int kFieldRowHeight = 109;
constexpr int kPhotoRowHeight = 216;
constexpr int kPrivateRowHeight = 81;
constexpr int kFieldImages[] = {1042, 1041, 1040};
constexpr RECT kCaptionRect{13, 15, 163, 41};
constexpr RECT kFieldBoxRect{15, 50, 465, 100};
constexpr RECT kPhotoCaptionRect{13, 23, 83, 49};
constexpr RECT kPhotoArea{110, 14, 370, 209};

void MoveControlTo(CControl& control, int top)
{
    const int height = control.GetHeight();
    control.m_rect.top = top;
    control.m_rect.bottom = top + height;
}
constexpr RECT kPrivateCaptionRect{71, 25, 221, 51};
constexpr RECT kPrivateBoxRect{13, 14, 58, 59};
constexpr int kCheckImages[] = {2, 4, 3};
constexpr int kFieldMargin = 15;
constexpr int kPanelShorter = 81;
constexpr int kSpacerWidth = 150;
constexpr int kSpacerHeight = 73;
constexpr int kHandwritingWidth = 425;
constexpr int kPreviewBelowCaption = 35; // the page's top under the caption's
constexpr COLORREF kHintColor = 0xE9E1D3;
constexpr const char16_t* kHint = u"터치하세요";
constexpr const char16_t* kHandwritingHint =
    u"터치하시면 손글씨 작성 보드로 이동합니다.작성된 내용은 이미지로 저장됩니다.";
constexpr int kOpenScopePrivate = 0;
constexpr int kOpenScopeAll = 1;
constexpr int kOpenScopeFolder = 4;

int RectWidth(const RECT& rect)
{
    return rect.right - rect.left;
}
int RectHeight(const RECT& rect)
{
    return rect.bottom - rect.top;
}

CString TodayText()
{
    CString text;
    FormatCurrentTime(text, kDateTimeWithWeekday);
    return text;
}

// The number the digits of the text make (0 without digits).
int ReadNumber(const CString& text)
{
    int number = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const WCHAR c = text[i];
        if (c < u'0' || c > u'9') {
            break;
        }
        number = number * 10 + (c - u'0');
    }
    return number;
}

void DeleteMadePicture(const CString& path)
{
    if (!path.IsEmpty()) {
        DeleteFileW(path.GetString());
    }
}

} // namespace

CDiaryWriteScreen::CDiaryWriteScreen(int mode)
    : m_mode(mode == MODE_HANDWRITING ? MODE_HANDWRITING : MODE_TYPED)
{}

CDiaryWriteScreen::~CDiaryWriteScreen()
{
    m_controls.DeleteAll();
    DeleteMadePicture(m_handwritingPath);
}

void CDiaryWriteScreen::Release()
{
    CScreen::Release();
    DeleteForm();
}

CString CDiaryWriteScreen::LabelFolder(const CString& name, int scope)
{
    switch (scope) {
    case 0:
        return name + u" (비공개)";
    case 1:
        return name + u" (전체공개)";
    case 4:
        return name + u" (이음공개)";
    default:
        return name + u" ";
    }
}

int CDiaryWriteScreen::GetOpenScope() const
{
    if (m_private) {
        return kOpenScopePrivate;
    }
    return m_folderScope == 1 ? kOpenScopeAll : kOpenScopeFolder;
}

// Opening and the children's answers.

void CDiaryWriteScreen::OnArgs(CNavArg* argument)
{
    const EPendingChild child = m_pending;
    m_pending = CHILD_NONE;
    if (const auto* list = dynamic_cast<const CBoardListArg*>(argument);
        list != nullptr && list->m_kind == NavKind(EDiaryWriteKind::Opened)) {
        m_ownerId = list->m_ownerId;
    }
    if (argument != nullptr && m_folderNo.IsEmpty() && child == CHILD_NONE) {
        RequestFolders();
        return;
    }
    TakeChildResult(child, argument);
    Rebuild();
}

void CDiaryWriteScreen::TakeChildResult(EPendingChild child, CNavArg* argument)
{
    switch (child) {
    case CHILD_CONTENT:
        if (m_mode == MODE_TYPED) {
            const auto* input = dynamic_cast<const CInputResult*>(argument);
            if (input != nullptr && input->m_code == INPUT_RESULT_CONFIRMED) {
                m_content = input->m_text;
            }
            break;
        }
        [[fallthrough]];
    case CHILD_HANDWRITING:
        if (const auto* picture = dynamic_cast<const CPicturePathArg*>(argument)) {
            KeepMadePicture(m_handwritingPath, picture->m_path);
        }
        break;
    case CHILD_FOLDER:
        if (const auto* folder = dynamic_cast<const CBoardListArg*>(argument);
            folder != nullptr && folder->m_kind == NAVKIND_DIARY_FOLDER_CHOSEN &&
            !folder->m_folderNo.IsEmpty()) {
            m_folderNo = folder->m_folderNo;
            m_folderScope = folder->m_folderOpen;
            m_folderName = LabelFolder(folder->m_folderName, m_folderScope);
        }
        break;
    case CHILD_CAMERA:
        if (const auto* picture = dynamic_cast<const CPhotoPathArg*>(argument);
            picture != nullptr && !picture->m_path.IsEmpty()) {
            // One photo at most: the new one takes the place of the one before.
            m_attached.RemoveAll();
            m_attached.Add(picture->m_path);
        }
        break;
    case CHILD_PICKER:
        if (const auto* item = dynamic_cast<const CBoardItemArg*>(argument)) {
            if (item->m_photoPath.IsEmpty()) {
                m_popupAfterBuild = true;
            } else {
                m_attached.RemoveAll();
                m_attached.Add(item->m_photoPath);
            }
        }
        break;
    case CHILD_DECORATE:
        if (const CString decorated = m_decoration.TakeAnswer(argument);
            !decorated.IsEmpty() && m_attached.GetSize() > 0) {
            m_attached.SetAtIndex(0, decorated);
        }
        break;
    case CHILD_DATE:
        if (const auto* date = dynamic_cast<const CDatePickResult*>(argument);
            date != nullptr && date->m_code == DATE_PICK_CHOSEN) {
            SYSTEMTIME time{};
            if (date->m_date.GetSystemTime(&time)) {
                FormatDateTime(&time, m_dateText, kDateTimeWithWeekday);
            }
        }
        break;
    default:
        break;
    }
}

void CDiaryWriteScreen::KeepMadePicture(CString& slot, const CString& path)
{
    if (path.IsEmpty()) {
        return;
    }
    // A picture made before for the same place is no longer used.
    if (!slot.IsEmpty() && slot != path) {
        DeleteMadePicture(slot);
    }
    slot = path;
}

void CDiaryWriteScreen::DeleteForm()
{
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_privateRow = nullptr;
    m_spacer = nullptr;
}

void CDiaryWriteScreen::Rebuild()
{
    RemoveAllChildren();
    DeleteForm();
    BuildForm();
    GetScreenManager()->CompleteTransition();
    Invalidate();
    if (m_popupAfterBuild) {
        m_popupAfterBuild = false;
        ShowPhotoPopup();
    }
}

// The calls.

void CDiaryWriteScreen::RequestFolders()
{
    m_folderRequest.SetOwnerId(m_ownerId);
    m_calls.Submit(m_folderRequest, kFolderAnswers, &CDiaryWriteScreen::OnFolders);
}

void CDiaryWriteScreen::OnFolders()
{
    const CSimpleArray<CDiaryFolderListItem>& folders = m_folderRequest.GetFolders().folders;
    if (folders.GetSize() > 0 && !folders[0].folder_no.IsEmpty()) {
        m_folderNo = folders[0].folder_no;
        m_folderScope = folders[0].folder_bopen;
        m_folderName = LabelFolder(folders[0].folder_nm, m_folderScope);
    }
    Rebuild();
}

void CDiaryWriteScreen::Submit()
{
    const bool typed = m_mode == MODE_TYPED;
    if (typed ? m_content.IsEmpty() : m_handwritingPath.IsEmpty()) {
        ShowErrorNotice(u"내용을 입력하세요.");
        return;
    }
    if (m_folderName.IsEmpty() || m_folderNo.IsEmpty()) {
        ShowErrorNotice(u"폴더를 선택하세요.");
        return;
    }
    m_attachNames.RemoveAll();
    m_attachSizes.RemoveAll();
    // The handwriting is the page the composer made last; a typed entry's picture is its photo.
    if (!typed) {
        Upload(m_handwritingPath);
    } else if (m_attached.GetSize() > 0) {
        Upload(m_attached[0]);
    } else {
        Post();
    }
}

void CDiaryWriteScreen::Upload(const CString& picture)
{
    // The entry's picture goes as it is, whatever its size.
    if (!FileExists(picture.GetString())) {
        ShowErrorNotice(kWriteFailedText);
        return;
    }
    m_uploadRequest.RemoveFiles();
    m_uploadRequest.AddFile(picture.GetString());
    m_uploadRequest.SetMyId(ReadSettingValue(u"TidOrivoMe"));
    m_calls.Submit(m_uploadRequest, kUploadAnswers, &CDiaryWriteScreen::OnUploaded);
}

void CDiaryWriteScreen::OnUploaded()
{
    const CSimpleArray<CUploadAttachItem>& stored = m_uploadRequest.GetUpload().attachments;
    for (int i = 0; i < stored.GetSize(); ++i) {
        m_attachNames.Add(stored[i].attachnm);
        m_attachSizes.Add(stored[i].attachsize);
    }
    Post();
}

void CDiaryWriteScreen::Post()
{
    m_writeRequest.SetOwnerId(ReadSettingValue(u"TidOrivoMe"));
    m_writeRequest.SetFolderNo(m_folderNo);
    m_writeRequest.SetText(m_mode == MODE_TYPED ? m_content : CString());
    m_writeRequest.SetAttachNames(m_attachNames);
    m_writeRequest.SetAttachSizes(m_attachSizes);
    const CString year = m_dateText.Mid(0, 4);
    const CString month = m_dateText.Mid(5, 2);
    const CString day = m_dateText.Mid(8, 2);
    m_writeRequest.SetDate(year.GetString(), month.GetString(), day.GetString());
    m_writeRequest.SetOpenScope(GetOpenScope());
    m_calls.Submit(m_writeRequest, kWriteAnswers, &CDiaryWriteScreen::OnWritten);
}

void CDiaryWriteScreen::OnWritten()
{
    ShowMessageBox(&CDiaryWriteScreen::OnWrittenNoticeClosed, m_link.GetUserValue(),
                   u"등록이 완료되었습니다.", kNoticeTitle, MSGBOX_BUTTONS_OK);
}

void CDiaryWriteScreen::OnWrittenNoticeClosed(int /*result*/, void* link)
{
    auto* self = CLiveLink::FindAs<CDiaryWriteScreen>(link);
    if (self == nullptr) {
        return;
    }
    self->m_listArg.Clear();
    self->m_listArg.m_kind = NavKind(EDiaryListKind::Written);
    self->m_listArg.m_ownerId = self->m_ownerId;
    self->m_listArg.m_folderNo = self->m_folderNo;
    self->m_listArg.m_folderName = self->m_folderName;
    GetScreenManager()->GoBack(0, &self->m_listArg);
}

// Commands.

void CDiaryWriteScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b)
{
    if (sender == nullptr) {
        return;
    }
    switch (sender->m_id) {
    case ID_TITLE_BAR:
        if (code == TITLEBAR_LEFT) {
            GetScreenManager()->GoBack(0, nullptr);
        } else if (code == TITLEBAR_RIGHT) {
            Submit();
        }
        break;
    case ID_DATE_ROW:
        if (code == CEditFieldRow::kTappedCode) {
            OpenDate();
        }
        break;
    case ID_CONTENT_ROW:
        if (code == CEditFieldRow::kTappedCode) {
            OpenContent();
        }
        break;
    case ID_HANDWRITING_PICTURE:
        m_pending = CHILD_HANDWRITING;
        GetScreenManager()->OpenScreen(NewTouchContentScreen({m_handwritingPath}), nullptr);
        break;
    case ID_FOLDER_ROW:
        // The row reports a tap once: the first one opens the folders.
        if (code == CEditFieldRow::kTappedCode) {
            OpenFolders();
        }
        break;
    case ID_PHOTO_ROW:
        // The empty area or the photo: another photo takes the place of the one there.
        if (code == CPhotoAttachRow::kTappedCode) {
            ShowPhotoPopup();
        } else if (code == CPhotoAttachRow::kRemovedCode) {
            OnPhotoRemoved(static_cast<int>(a), static_cast<int>(b));
        } else if (code == CPhotoAttachRow::kActionCode) {
            OpenDecorate();
        }
        break;
    case ID_PRIVATE_ROW:
        m_private = a != 0;
        break;
    default:
        break;
    }
}

void CDiaryWriteScreen::OnPhotoRemoved(int index, int photoRowBottom)
{
    if (index < 0 || index >= m_attached.GetSize()) {
        return;
    }
    // The photo row laid itself out again without the photo; the rows under it move up to its new
    // foot, the form ends with them and shows from its top.
    m_attached.RemoveAt(index);
    if (m_privateRow == nullptr || m_spacer == nullptr || m_panel == nullptr || m_scrollView == nullptr) {
        return;
    }
    MoveControlTo(*m_privateRow, photoRowBottom);
    MoveControlTo(*m_spacer, m_privateRow->m_rect.bottom);
    m_panel->m_rect.bottom = m_spacer->m_rect.bottom;
    m_scrollView->ScrollTo(0);
    Invalidate();
}

void CDiaryWriteScreen::OpenDate()
{
    m_pending = CHILD_DATE;
    SDatePickOpening start;
    if (!m_dateText.IsEmpty()) {
        SYSTEMTIME time{};
        time.wYear = static_cast<WORD>(ReadNumber(m_dateText.Mid(0, 4)));
        time.wMonth = static_cast<WORD>(ReadNumber(m_dateText.Mid(5, 2)));
        time.wDay = static_cast<WORD>(ReadNumber(m_dateText.Mid(8, 2)));
        // A day that does not convert leaves the date unset: the picker starts at today.
        start.date.SetSystemTime(time);
    }
    GetScreenManager()->OpenScreen(NewDatePickerScreen(1, start), nullptr);
}

void CDiaryWriteScreen::OpenContent()
{
    m_pending = CHILD_CONTENT;
    if (m_mode == MODE_TYPED) {
        GetScreenManager()->OpenScreen(
            NewTextInputScreen(this, u"내용입력", 0, 0, m_content.GetString(), -1, 0, 1), nullptr);
    } else {
        GetScreenManager()->OpenScreen(NewComposeViewScreen(), nullptr);
    }
}

void CDiaryWriteScreen::OpenFolders()
{
    m_pending = CHILD_FOLDER;
    m_listArg.Clear();
    m_listArg.m_ownerId = m_ownerId;
    GetScreenManager()->OpenScreen(new CDiaryFolderScreen, &m_listArg);
}

void CDiaryWriteScreen::OpenDecorate()
{
    if (m_attached.GetSize() == 0) {
        return;
    }
    m_pending = CHILD_DECORATE;
    m_decoration.Open(m_attached[0]);
}

void CDiaryWriteScreen::ShowPhotoPopup()
{
    ShowPhotoSourcePopup(&CDiaryWriteScreen::OnPhotoChoice, m_link.GetUserValue());
}

void CDiaryWriteScreen::OnPhotoChoice(int result, void* link)
{
    auto* self = CLiveLink::FindAs<CDiaryWriteScreen>(link);
    if (self == nullptr) {
        return;
    }
    if (result == 0) {
        self->m_pending = CHILD_PICKER;
        GetScreenManager()->OpenScreen(
            new CPhotoPickerScreen(0, {.origin = EPhotoPickerKind::ForDiary, .ownerId = self->m_ownerId}),
            nullptr);
    } else if (result == 1) {
        self->TakeCameraPicture();
    }
}

void CDiaryWriteScreen::TakeCameraPicture()
{
    CString path;
    if (!TakeCameraPhoto(path, kNoticeTitle)) {
        return;
    }
    m_pending = CHILD_CAMERA;
    GetScreenManager()->OpenScreen(new CCameraConfirmScreen({.picturePath = path}), nullptr);
}

// The form.

void CDiaryWriteScreen::BuildForm()
{
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, u"다이어리쓰기", &kCancelButtonImages, &kSaveButtonImages);
    AddChild(m_titleBar);
    CVerticalPanel* panel = AddPanel();
    AddDateRow(*panel);
    AddContentRow(*panel);
    AddFolderRow(*panel);
    if (m_mode == MODE_TYPED) {
        AddPhotoRow(*panel);
    }
    AddPrivateRow(*panel);
    CLabel* spacer = AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kSpacerWidth, kSpacerHeight}, u"",
                                  nullptr, kDarkText, kLeftLine);
    spacer->m_transparent = 0;
    spacer->m_backgroundColor = kScreenGrey;
    panel->AppendChildWithGap(spacer, -1);
    m_spacer = spacer;
}

CVerticalPanel* CDiaryWriteScreen::AddPanel()
{
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                             RECT{0, m_titleBar->m_rect.bottom, GetWidth(), GetHeight()}, &m_scrollView);
    m_panel->m_rect.bottom -= kPanelShorter;
    return m_panel;
}

namespace {

CEditFieldRow* AddFieldRow(CControlList& controls, CVerticalPanel& panel, int id, const char16_t* caption,
                           const CString& text, bool hint, int width, bool arrow = false)
{
    auto* row = controls.Add(new CEditFieldRow);
    if (arrow) {
        SetFormRowArrow(row);
    }
    row->SetCaption(caption, kCaptionRect.left, kCaptionRect.top, RectWidth(kCaptionRect),
                    RectHeight(kCaptionRect));
    row->SetImages(kFieldImages[0], kFieldImages[1], kFieldImages[2]);
    row->SetBoxRect(kFieldBoxRect.left, kFieldBoxRect.top, RectWidth(kFieldBoxRect),
                    RectHeight(kFieldBoxRect));
    row->SetText(text, GetTableFont(&CFontTable::GetFont24), hint ? kHintColor : kDarkText, kFieldMargin,
                 kLeftLine);
    CreateFormRowControl(row, id, 0, 0, width, kFieldRowHeight);
    panel.AppendChildWithGap(row, -1);
    return row;
}

} // namespace

void CDiaryWriteScreen::AddDateRow(CVerticalPanel& panel)
{
    if (m_dateText.IsEmpty()) {
        m_dateText = TodayText();
    }
    AddFieldRow(m_controls, panel, ID_DATE_ROW, u"날짜", m_dateText, false, GetWidth());
}

void CDiaryWriteScreen::AddContentRow(CVerticalPanel& panel)
{
    if (m_mode == MODE_TYPED) {
        const bool empty = m_content.IsEmpty();
        AddFieldRow(m_controls, panel, ID_CONTENT_ROW, u"내용", empty ? CString(kHint) : m_content, empty,
                    GetWidth());
        return;
    }
    if (m_handwritingPath.IsEmpty()) {
        AddFieldRow(m_controls, panel, ID_CONTENT_ROW, u"내용", kHandwritingHint, true, GetWidth());
        return;
    }
    auto* row = m_controls.Add(new CImagePreviewRow);
    row->SetCaption(u"내용", kCaptionRect.left, kCaptionRect.top, RectWidth(kCaptionRect),
                    RectHeight(kCaptionRect));
    row->LoadImage(m_handwritingPath, kHandwritingWidth);
    // The row holds the whole page under its caption.
    CImage page{CImageFileName(m_handwritingPath)};
    SIZE size{};
    page.GetSize(&size);
    const int pageHeight = size.cx > 0 ? kHandwritingWidth * size.cy / size.cx : 0;
    const int height = std::max(kFieldRowHeight, kCaptionRect.top + kPreviewBelowCaption + pageHeight +
                                                     CImagePreviewRow::kBandBelow);
    CreateFormRowControl(row, ID_CONTENT_ROW, 0, 0, GetWidth(), height);
    panel.AppendChildWithGap(row, -1);
}

void CDiaryWriteScreen::AddFolderRow(CVerticalPanel& panel)
{
    AddFieldRow(m_controls, panel, ID_FOLDER_ROW, u"폴더", m_folderName, false, GetWidth(), true);
}

void CDiaryWriteScreen::AddPhotoRow(CVerticalPanel& panel)
{
    auto* row = m_controls.Add(new CPhotoAttachRow);
    row->SetCaption(u"사진", kPhotoCaptionRect.left, kPhotoCaptionRect.top, RectWidth(kPhotoCaptionRect),
                    RectHeight(kPhotoCaptionRect));
    row->SetArea(kPhotoArea.left, kPhotoArea.top, RectWidth(kPhotoArea), RectHeight(kPhotoArea));
    row->SetMode(CPhotoAttachRow::kModeNoAdd);
    row->SetRebuildOnRemove(1);
    if (m_attached.GetSize() > 0) {
        row->SetPhotos(m_attached);
    }
    CreateFormRowControl(row, ID_PHOTO_ROW, 0, 0, GetWidth(), kPhotoRowHeight);
    panel.AppendChildWithGap(row, -1);
}

void CDiaryWriteScreen::AddPrivateRow(CVerticalPanel& panel)
{
    auto* row = m_controls.Add(new CCheckBoxRow);
    row->SetCaption(u"비공개", kPrivateCaptionRect.left, kPrivateCaptionRect.top,
                    RectWidth(kPrivateCaptionRect), RectHeight(kPrivateCaptionRect));
    row->SetImages(kCheckImages[0], kCheckImages[1], kCheckImages[2]);
    row->SetBoxRect(kPrivateBoxRect.left, kPrivateBoxRect.top, RectWidth(kPrivateBoxRect),
                    RectHeight(kPrivateBoxRect));
    row->m_initialChecked = m_private ? 1 : 0;
    CreateFormRowControl(row, ID_PRIVATE_ROW, 0, 0, GetWidth(), kPrivateRowHeight);
    panel.AppendChildWithGap(row, -1);
    m_privateRow = row;
}

CPage* CreateDiaryWriteScreen(int mode)
{
    return new CDiaryWriteScreen(mode);
}
