#include "screens/album/PhotoUploadScreen.h"
#include "screens/album/AlbumFolderScreen.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/common/PhotoSourcePopup.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/EditFieldRow.h"
#include "ui/MessageBoxes.h"
#include "ui/PhotoAttachRow.h"
#include "ui/TitleBar.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/KitOpenings.h"
#include "screens/writing/WritingOpenings.h"

#include "platform/File.h"

#include <utility>

namespace {

constexpr const char16_t* kFailureText =
    u"%d 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";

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
     .when = &CPhotoWriteForm::StoredNothing},
    kAnswers[0],
    kAnswers[1],
};

constexpr int kTitleMaxChars = 50;
// The album list registers itself under this id.

} // namespace

CPhotoUploadScreen::CPhotoUploadScreen(SPhotoUploadOpening opening) : CTypedScreen(std::move(opening))
{}

CString CPhotoUploadScreen::GetPhotoPath() const
{
    return m_attached.GetSize() > 0 ? m_attached[0] : CString();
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

void CPhotoUploadScreen::OnOpening(const SPhotoUploadOpening& opening)
{
    if (!opening.ownerId.IsEmpty()) {
        m_ownerId = opening.ownerId;
    }
    TakePhoto(opening.photoPath);
    RequestFolders();
}

void CPhotoUploadScreen::OnShownAgain()
{
    Rebuild(true);
}

void CPhotoUploadScreen::TakePicked(const SPhotoPicked& picked)
{
    if (!picked.ownerId.IsEmpty()) {
        m_ownerId = picked.ownerId;
    }
    TakePhoto(picked.photoPath);
    // Back from the form's own picker the folder list is not asked for again, as it is when a
    // picture opens the form: the default folder it would choose would take the place of the
    // folder the member chose on this form, and the photo would go into another folder than the
    // one they picked. The form keeps its folder.
    Rebuild(true);
}

void CPhotoUploadScreen::TakePhoto(const CString& path)
{
    // A photo the device cannot decode is refused, and the form keeps the photo it had.
    if (!path.IsEmpty() && AttachChosenPhoto(path)) {
        m_title = GetBaseName(path);
    }
}

void CPhotoUploadScreen::OnTitleInput(const CInputResult& input)
{
    if (input.m_code == INPUT_RESULT_CONFIRMED) {
        m_title = input.m_text;
    }
    Rebuild(true);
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
    if (m_attached.GetSize() == 0) {
        // Nothing to upload: the member picks a photo first.
        ShowPhotoPopup();
        return;
    }
    // No call is made for a picture that cannot be uploaded, so no service failure is told.
    if (!AcceptPhotosToRegister(m_attached)) {
        return;
    }
    CString path;
    switch (m_picture.Prepare(m_attached[0], path)) {
    case CUploadPicture::PREPARED:
        break;
    case CUploadPicture::PREPARED_UNREADABLE:
        ShowPhotoRefused();
        return;
    case CUploadPicture::PREPARED_NOT_WRITTEN:
        ShowErrorNotice(kRegisterFailedText);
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
    CString itemNo;
    itemNo.Format(u"%d", m_postRequest.GetPost().item_seq);
    ReplaceWith(SPhotoItemOpening<EPhotoItemKind::FromUpload>{
        .key = {.ownerId = m_ownerId, .folderNo = m_folderNo, .itemNo = itemNo}});
}

void CPhotoUploadScreen::OnUploadArrived()
{
    // The scaled copy served its one upload, whatever the answer.
    m_picture.DeleteCopy();
}

// Commands.

void CPhotoUploadScreen::OpenTitleInput()
{
    m_results.OpenForResult(SLineInputOpening{.handBack = EHandBack::ToOpener,
                                              .title = u"제목입력",
                                              .lines = EInputLines::One,
                                              .initialText = m_title,
                                              .maxChars = kTitleMaxChars},
                            [this](const CInputResult& input) { OnTitleInput(input); });
}

void CPhotoUploadScreen::OpenFolders()
{
    // Left without a choice (the folder screen's back button), the form is built again as it was,
    // its owner kept.
    m_results.OpenForResult(
        SAlbumFolderOpening{.kind = EAlbumFolderKind::ForUpload, .ownerId = m_ownerId},
        [this](const SAlbumFolderChosen& folder) {
            if (!folder.folderNo.IsEmpty()) {
                m_folderNo = folder.folderNo;
            }
            if (!folder.folderName.IsEmpty()) {
                m_folderName = folder.folderName;
            }
            Rebuild(true);
        },
        LeftWithoutChoice<SAlbumFolderLeft>());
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
    m_box.Show({u"사진 올리기를 취소하시겠습니까? 작성 중이던 게시물을 잃게 됩니다.", u"사진 올리기 취소"},
               EBoxButtons::YesNo, [this](EBoxAnswer answer) {
                   if (answer == EBoxAnswer::Yes) {
                       GoBackToAlbumList();
                   }
               });
}

void CPhotoUploadScreen::AskRemovePhoto()
{
    m_box.Show(
        {u"첨부 사진을 삭제하시겠습니까? (삭제 후 사진 첨부 영역을 터치하면 다른 사진 첨부가 가능합니다.)",
         u"첨부 사진 삭제"},
        EBoxButtons::YesNo, [this](EBoxAnswer answer) {
            if (answer == EBoxAnswer::Yes) {
                RemovePhoto();
            }
        });
}

void CPhotoUploadScreen::GoBackToAlbumList()
{
    const SAlbumListOpening album{
        .kind = EAlbumListKind::FromUpload, .ownerId = m_ownerId, .folderNo = m_folderNo};
    if (HandBackToRegistered<SAlbumListReceiver>(album) == 0) {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

void CPhotoUploadScreen::RemovePhoto()
{
    m_title.Empty();
    m_attached.RemoveAll();
    Rebuild(false);
}

void CPhotoUploadScreen::OpenPicker()
{
    OpenPhotoPicker(EPhotoPickerKind::ForUpload, m_ownerId, 1,
                    [this](const SPhotoPicked& picked) { TakePicked(picked); });
}

void CPhotoUploadScreen::TakeCameraPicture()
{
    CString path;
    if (!TakeCameraPhoto(path, u"사진촬영") || !AcceptChosenPhoto(path)) {
        return;
    }
    ReplaceWith(SPhotoUploadOpening{.ownerId = m_ownerId, .photoPath = path});
}

// The form.

void CPhotoUploadScreen::BuildForm()
{
    AddTitleBar(ID_TITLE_BAR, u"사진올리기");
    CVerticalPanel* panel = AddPanel(ID_SCROLL_VIEW, ID_PANEL);
    CPhotoAttachRow* photos = AddPhotoRow(*panel, ID_PHOTO_ROW, nullptr, 0);
    // The photo: another takes its place.
    photos->m_photoTapped.Set([this](int /*index*/) { ShowPhotoPopup(); });
    photos->m_photoRemoved.Set([this](int /*index*/, int /*bottom*/) { AskRemovePhoto(); });
    photos->m_actionTapped.Set([this](int /*index*/) { OpenDecorate(); });
    AddHintedFieldRow(*panel, ID_TITLE_ROW, u"제목", m_title, m_title.IsEmpty())
        ->m_tapped.Bind(*this, &CPhotoUploadScreen::OpenTitleInput);
    AddHintedFieldRow(*panel, ID_FOLDER_ROW, u"폴더", m_folderName, m_folderNo.IsEmpty(), true)
        ->m_tapped.Bind(*this, &CPhotoUploadScreen::OpenFolders);
    AddPrivateRow(*panel, ID_PRIVATE_ROW);
}

CPage* CreatePhotoUploadScreen(SPhotoUploadOpening opening)
{
    return new CPhotoUploadScreen(std::move(opening));
}
