#include "screens/album/PhotoUploadScreen.h"
#include "screens/common/PhotoSourcePopup.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/CheckBoxRow.h"
#include "ui/EditFieldRow.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageFileName.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/MessageBoxes.h"
#include "ui/Palette.h"
#include "ui/PhotoAttachRow.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "screens/common/AnswerHandling.h"

#include "platform/File.h"

namespace {

constexpr const char16_t* kFailureText =
    u"%d 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";

// An upload answered without the name of a stored picture stored nothing: no entry may name it.
bool StoredNothing(const CApiRequest& request)
{
    auto& upload = const_cast<CPhotoUploadRequest&>(static_cast<const CPhotoUploadRequest&>(request));
    return upload.GetUpload().attachments.GetSize() == 0;
}

// Every call: the status named; the form stays as it was and nothing is pending.
constexpr SAnswerRow kAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kFailureText,
     .textChoice = EBoxText::RowTextWithStatus},
};
// The upload: an answer naming no stored picture fails as well.
constexpr SAnswerRow kUploadAnswers[] = {
    {.statuses = ANSWER_200,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableSpacedText,
     .textChoice = EBoxText::RowText,
     .when = &StoredNothing},
    kAnswers[0],
    kAnswers[1],
};

constexpr int kPhotoRowHeight = 216;
constexpr RECT kPhotoArea{110, 14, 370, 209};
constexpr int kFieldRowHeight = 109;
constexpr int kPrivateRowHeight = 81;
constexpr int kFieldImages[] = {1042, 1041, 1040};
constexpr RECT kCaptionRect{13, 15, 163, 41};
constexpr RECT kFieldBoxRect{15, 50, 465, 100};
constexpr RECT kPrivateCaptionRect{71, 25, 221, 51};
constexpr RECT kPrivateBoxRect{13, 14, 58, 59};
constexpr int kCheckImages[] = {2, 4, 3};
constexpr int kFieldMargin = 15;
constexpr COLORREF kHintColor = 0xE9E1D3;
constexpr const char16_t* kHint = u"터치하세요";
constexpr int kTitleMaxChars = 50;
constexpr int kYes = 1;
// The album list registers itself under this id.
constexpr int kAlbumListScreenId = 16;

int RectWidth(const RECT& rect)
{
    return rect.right - rect.left;
}
int RectHeight(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

CPhotoUploadScreen::CPhotoUploadScreen() = default;

CPhotoUploadScreen::~CPhotoUploadScreen()
{
    m_controls.DeleteAll();
}

void CPhotoUploadScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
}

SIZE CPhotoUploadScreen::GetUploadSize(SIZE picture)
{
    return CUploadPicture::GetUploadSize(picture);
}

CString CPhotoUploadScreen::GetBaseName(const CString& path)
{
    const int slash = path.ReverseFind(u'\\');
    CString name = path.Mid(slash + 1);
    const int dot = name.ReverseFind(u'.');
    return dot >= 0 ? name.Left(dot) : name;
}

// Opening and the children's answers.

void CPhotoUploadScreen::OnArgs(CNavArg* argument)
{
    const EWaitingFor waiting = m_waiting;
    m_waiting = WAIT_NONE;
    if (waiting == WAIT_DECORATE) {
        TakeDecorated(m_decoration.TakeAnswer(argument));
        Rebuild(true);
        return;
    }
    if (argument == nullptr) {
        Rebuild(true);
        return;
    }
    if (waiting == WAIT_TITLE) {
        if (const auto* input = dynamic_cast<const CInputResult*>(argument)) {
            OnTitleInput(*input);
            return;
        }
    }
    const auto* item = dynamic_cast<const CBoardItemArg*>(argument);
    if (item == nullptr) {
        Rebuild(true);
        return;
    }
    switch (item->m_kind) {
    case NAVKIND_ALBUM_FOLDER_CHOSEN:
        if (!item->m_folderNo.IsEmpty()) {
            m_folderNo = item->m_folderNo;
        }
        if (!item->m_folderName.IsEmpty()) {
            m_folderName = item->m_folderName;
        }
        Rebuild(true);
        break;
    case NAVKIND_PHOTO_PICKED:
    case NavKind(EPhotoUploadKind::PhotoTaken):
        if (!item->m_ownerId.IsEmpty()) {
            m_ownerId = item->m_ownerId;
        }
        m_uploadMark = item->m_uploadMark;
        TakePhoto(item->m_photoPath);
        if (waiting == WAIT_PICKER) {
            // Back from the picker: the form keeps its folder and texts.
            Rebuild(true);
        } else {
            RequestFolders();
        }
        break;
    case NAVKIND_PICKER_FOLDER:
        if (item->m_photoPath.IsEmpty()) {
            m_popupAfterBuild = true;
        } else {
            TakePhoto(item->m_photoPath);
        }
        Rebuild(true);
        break;
    default:
        // Nothing this form takes: the change that brought the argument ends here (the screen
        // below stays, or the form as it was), so that no change waits for a build that never
        // comes and leaves the pen dropped.
        EndPendingTransition(EPending::Cancel);
        break;
    }
}

void CPhotoUploadScreen::TakePhoto(const CString& path)
{
    if (path.IsEmpty()) {
        return;
    }
    m_photoPath = path;
    m_attached.RemoveAll();
    m_attached.Add(path);
    m_title = GetBaseName(path);
}

void CPhotoUploadScreen::OpenDecorate()
{
    if (m_attached.GetSize() == 0) {
        return;
    }
    m_waiting = WAIT_DECORATE;
    m_decoration.Open(m_attached[0]);
}

void CPhotoUploadScreen::TakeDecorated(const CString& path)
{
    if (path.IsEmpty()) {
        return;
    }
    m_photoPath = path;
    m_attached.RemoveAll();
    m_attached.Add(path);
}

void CPhotoUploadScreen::OnTitleInput(const CInputResult& input)
{
    if (input.m_code == INPUT_RESULT_CONFIRMED) {
        m_title = input.m_text;
    }
    Rebuild(true);
}

void CPhotoUploadScreen::Rebuild(bool complete)
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    BuildForm();
    if (complete) {
        GetScreenManager()->CompleteTransition();
    }
    Invalidate();
    if (m_popupAfterBuild) {
        m_popupAfterBuild = false;
        ShowPhotoPopup();
    }
}

// The calls.

void CPhotoUploadScreen::RequestFolders()
{
    m_folderRequest.SetOwnerId(m_ownerId);
    m_calls.Submit(m_folderRequest, kAnswers, &CPhotoUploadScreen::OnFolders);
}

void CPhotoUploadScreen::OnFolders()
{
    const CSimpleArray<CAlbumFolderListItem>& folders = m_folderRequest.GetFolders().folders;
    for (int i = 0; i < folders.GetSize(); ++i) {
        if (folders[i].board_isgroup == 0) {
            m_folderName = folders[i].board_nm;
            m_folderNo = folders[i].board_no;
            m_folderOpen = folders[i].board_bopen;
            break;
        }
    }
    Rebuild(true);
}

void CPhotoUploadScreen::Upload()
{
    if (m_photoPath.IsEmpty()) {
        // Nothing to upload: the member picks a photo first.
        ShowPhotoPopup();
        return;
    }
    CString path;
    if (!m_picture.Prepare(m_photoPath, path)) {
        ShowErrorNotice(kServiceUnavailableSpacedText, nullptr, nullptr);
        return;
    }
    m_uploadRequest.RemoveFiles();
    m_uploadRequest.AddFile(path.GetString());
    m_uploadRequest.SetMyId(m_ownerId);
    m_calls.Submit(m_uploadRequest, kUploadAnswers, &CPhotoUploadScreen::OnUploaded,
                   {.arrived = &CPhotoUploadScreen::OnUploadArrived});
}

void CPhotoUploadScreen::OnUploaded()
{
    const CUploadAttachItem& stored = m_uploadRequest.GetUpload().attachments[0];
    m_attachName = stored.attachnm;
    m_attachSize.Format(u"%d", stored.attachsize);
    Post();
}

void CPhotoUploadScreen::Post()
{
    m_postRequest.SetOwnerId(m_ownerId);
    m_postRequest.SetFolderNo(m_folderNo);
    m_postRequest.SetTitle(m_title);
    m_postRequest.SetDescription(u" ");
    m_postRequest.SetAttachName(m_attachName);
    m_postRequest.SetAttachSize(m_attachSize);
    m_postRequest.SetOpenScope(m_privacy);
    m_calls.Submit(m_postRequest, kAnswers, &CPhotoUploadScreen::OnPosted);
}

void CPhotoUploadScreen::OnPosted()
{
    m_itemArg.Clear();
    m_itemArg.m_kind = NAVKIND_ALBUM_FROM_UPLOAD;
    m_itemArg.m_ownerId = m_ownerId;
    m_itemArg.m_folderNo = m_folderNo;
    m_itemArg.m_itemNo.Format(u"%d", m_postRequest.GetPost().item_seq);
    m_itemArg.m_uploadMark = m_uploadMark;
    GetScreenManager()->ReplaceTopScreen(NewPhotoItemScreen(), &m_itemArg);
}

void CPhotoUploadScreen::OnUploadArrived()
{
    // The scaled copy served its one upload, whatever the answer.
    m_picture.DeleteCopy();
}

// Commands.

void CPhotoUploadScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    switch (sender->m_id) {
    case ID_TITLE_BAR:
        if (code == TITLEBAR_LEFT) {
            AskCancel();
        } else if (code == TITLEBAR_RIGHT) {
            Upload();
        }
        break;
    case ID_PHOTO_ROW:
        OnPhotoRowCommand(code);
        break;
    case ID_TITLE_ROW:
        if (code == CEditFieldRow::kTappedCode) {
            m_waiting = WAIT_TITLE;
            GetScreenManager()->OpenScreen(
                NewLineInputScreen(this, u"제목입력", 1, 0, m_title.GetString(), kTitleMaxChars, 0, 1),
                nullptr);
        }
        break;
    case ID_FOLDER_ROW:
        if (code == CEditFieldRow::kTappedCode) {
            m_waiting = WAIT_FOLDER;
            GetScreenManager()->OpenScreen(
                NewAlbumFolderScreen({.kind = EAlbumFolderKind::ForUpload, .ownerId = m_ownerId}), nullptr);
        }
        break;
    case ID_PRIVATE_ROW:
        OnPrivateToggled(a != 0);
        break;
    default:
        break;
    }
}

void CPhotoUploadScreen::OnPhotoRowCommand(int code)
{
    if (code == CPhotoAttachRow::kTappedCode) {
        if (m_photoPath.IsEmpty()) {
            ShowPhotoPopup();
        }
    } else if (code == CPhotoAttachRow::kRemovedCode) {
        AskRemovePhoto();
    } else if (code == CPhotoAttachRow::kActionCode) {
        OpenDecorate();
    }
}

void CPhotoUploadScreen::OnPrivateToggled(bool checked)
{
    m_private = checked;
    if (checked) {
        m_privacy = kPrivate;
    } else {
        m_privacy = m_folderOpen == 1 || m_folderOpen == 2 ? kOpenToAll : kFolderScope;
    }
}

void CPhotoUploadScreen::AskCancel()
{
    m_question = QUESTION_CANCEL;
    ShowMessageBox(&CPhotoUploadScreen::OnBoxClosed, m_link.GetUserValue(),
                   u"사진 올리기를 취소하시겠습니까? 작성 중이던 게시물을 잃게 됩니다.", u"사진 올리기 취소",
                   MSGBOX_BUTTONS_YES_NO);
}

void CPhotoUploadScreen::AskRemovePhoto()
{
    m_question = QUESTION_REMOVE_PHOTO;
    ShowMessageBox(
        &CPhotoUploadScreen::OnBoxClosed, m_link.GetUserValue(),
        u"첨부 사진을 삭제하시겠습니까? (삭제 후 사진 첨부 영역을 터치하면 다른 사진 첨부가 가능합니다.)",
        u"첨부 사진 삭제", MSGBOX_BUTTONS_YES_NO);
}

void CPhotoUploadScreen::OnBoxClosed(int result, void* link)
{
    auto* self = CLiveLink::FindAs<CPhotoUploadScreen>(link);
    if (self == nullptr) {
        return;
    }
    const EQuestion question = self->m_question;
    self->m_question = QUESTION_NONE;
    if (result != kYes) {
        return;
    }
    if (question == QUESTION_CANCEL) {
        self->m_itemArg.Clear();
        self->m_itemArg.m_kind = NAVKIND_ALBUM_FROM_UPLOAD;
        self->m_itemArg.m_ownerId = self->m_ownerId;
        self->m_itemArg.m_folderNo = self->m_folderNo;
        if (GetScreenManager()->GoBackToRegistered(kAlbumListScreenId, &self->m_itemArg) == 0) {
            GetScreenManager()->GoBack(0, nullptr);
        }
    } else if (question == QUESTION_REMOVE_PHOTO) {
        self->m_photoPath.Empty();
        self->m_title.Empty();
        self->m_attached.RemoveAll();
        self->Rebuild(false);
    }
}

void CPhotoUploadScreen::ShowPhotoPopup()
{
    ShowPhotoSourcePopup(&CPhotoUploadScreen::OnPhotoChoice, m_link.GetUserValue());
}

void CPhotoUploadScreen::OnPhotoChoice(int result, void* link)
{
    auto* self = CLiveLink::FindAs<CPhotoUploadScreen>(link);
    if (self == nullptr) {
        return;
    }
    if (result == 0) {
        self->m_waiting = WAIT_PICKER;
        GetScreenManager()->OpenScreen(
            NewPhotoPickerScreen(
                {.origin = EPhotoPickerKind::ForUpload, .ownerId = self->m_ownerId, .uploadMark = 1}),
            nullptr);
    } else if (result == 1) {
        self->TakeCameraPicture();
    }
}

void CPhotoUploadScreen::TakeCameraPicture()
{
    CString path;
    if (!TakeCameraPhoto(path, u"사진촬영")) {
        return;
    }
    m_itemArg.Clear();
    m_itemArg.m_kind = NavKind(EPhotoUploadKind::PhotoTaken);
    m_itemArg.m_ownerId = m_ownerId;
    m_itemArg.m_photoPath = path;
    m_itemArg.m_uploadMark = 0;
    GetScreenManager()->ReplaceTopScreen(new CPhotoUploadScreen, &m_itemArg);
}

// The form.

void CPhotoUploadScreen::BuildForm()
{
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, u"사진올리기", &kCancelButtonImages, &kSaveButtonImages);
    AddChild(m_titleBar);
    CVerticalPanel* panel = AddPanel();
    AddPhotoRow(*panel);
    AddTitleRow(*panel);
    AddFolderRow(*panel);
    AddPrivateRow(*panel);
}

CVerticalPanel* CPhotoUploadScreen::AddPanel()
{
    return AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                          RECT{0, m_titleBar->m_rect.bottom, GetWidth(), GetHeight()});
}

void CPhotoUploadScreen::AddPhotoRow(CVerticalPanel& panel)
{
    auto* row = m_controls.Add(new CPhotoAttachRow);
    row->SetArea(kPhotoArea.left, kPhotoArea.top, RectWidth(kPhotoArea), RectHeight(kPhotoArea));
    row->SetMode(CPhotoAttachRow::kModeNoAdd);
    row->SetRebuildOnRemove(0);
    if (!m_photoPath.IsEmpty() && m_attached.GetSize() > 0) {
        row->SetPhotos(m_attached);
    }
    CreateFormRowControl(row, ID_PHOTO_ROW, 0, 0, GetWidth(), kPhotoRowHeight);
    panel.AppendChildWithGap(row, -1);
}

void CPhotoUploadScreen::AddTitleRow(CVerticalPanel& panel)
{
    auto* row = m_controls.Add(new CEditFieldRow);
    row->SetCaption(u"제목", kCaptionRect.left, kCaptionRect.top, RectWidth(kCaptionRect),
                    RectHeight(kCaptionRect));
    row->SetImages(kFieldImages[0], kFieldImages[1], kFieldImages[2]);
    row->SetBoxRect(kFieldBoxRect.left, kFieldBoxRect.top, RectWidth(kFieldBoxRect),
                    RectHeight(kFieldBoxRect));
    const bool empty = m_title.IsEmpty();
    row->SetText(empty ? CString(kHint) : m_title, GetTableFont(&CFontTable::GetFont24),
                 empty ? kHintColor : kDarkText, kFieldMargin, kLeftLine);
    CreateFormRowControl(row, ID_TITLE_ROW, 0, 0, GetWidth(), kFieldRowHeight);
    panel.AppendChildWithGap(row, -1);
}

void CPhotoUploadScreen::AddFolderRow(CVerticalPanel& panel)
{
    auto* row = SetFormRowArrow(m_controls.Add(new CEditFieldRow));
    row->SetCaption(u"폴더", kCaptionRect.left, kCaptionRect.top, RectWidth(kCaptionRect),
                    RectHeight(kCaptionRect));
    row->SetImages(kFieldImages[0], kFieldImages[1], kFieldImages[2]);
    row->SetBoxRect(kFieldBoxRect.left, kFieldBoxRect.top, RectWidth(kFieldBoxRect),
                    RectHeight(kFieldBoxRect));
    const bool empty = m_folderNo.IsEmpty();
    row->SetText(empty ? CString(kHint) : m_folderName, GetTableFont(&CFontTable::GetFont24),
                 empty ? kHintColor : kDarkText, kFieldMargin, kLeftLine);
    CreateFormRowControl(row, ID_FOLDER_ROW, 0, 0, GetWidth(), kFieldRowHeight);
    panel.AppendChildWithGap(row, -1);
}

void CPhotoUploadScreen::AddPrivateRow(CVerticalPanel& panel)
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
}

CPage* CreatePhotoUploadScreen()
{
    return new CPhotoUploadScreen;
}
