#include "screens/album/PhotoItemScreen.h"

#include "screens/album/PhotoCommentsScreen.h"
#include "screens/album/SlideshowScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/PortraitWindow.h"
#include "shell/ScreenManager.h"
#include "ui/CountBadge.h"
#include "ui/Image.h"
#include "ui/MainWindow.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "service/api/RequestManager.h"

#include "platform/WideString.h"

#include <functional>
#include <utility>

namespace {

constexpr const char16_t* kDeleteTitle = u"삭제";
constexpr const char16_t* kNoAccessText = u"해당 게시물에 대한 접근권한이 없습니다.";
constexpr const char16_t* kCommentTitle = u"사진댓글 작성";

// Every call of the screen: the photo, its picture, a deletion and a comment. The service's
// answers that say why are shown in its words (the generic text without any); a blocked member
// sees the screen and the service-blocked screen over it. A photo the member may not see is told
// as such, and closing that box leaves the photo. The photo's place shows under that box (a
// pending change completes): met on the way back to the photo (from the viewer, the slideshow or
// the comments), a cancelled change would leave the screen above on top, and the box's way back
// would then lead to the photo again, refused again, box after box.
constexpr SAnswerRow kPhotoAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_403,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = kNoAccessText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::GoesBack,
     .block = EBlockNotice::NotExamined,
     .title = kDeleteTitle},
    {.statuses = ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503, .step = EAnswerStep::Box},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .textChoice = EBoxText::RowText},
};

bool IsCopyKind(EPhotoItemKind kind)
{
    switch (kind) {
    case EPhotoItemKind::FromIeumUpdates:
    case EPhotoItemKind::ById:
    case EPhotoItemKind::FromAlbumList:
    case EPhotoItemKind::FromUpload:
        return true;
    default:
        return false;
    }
}

} // namespace

CString FormatPhotoTime(const CString& time)
{
    CString hourText = time.Mid(8, 2);
    const int hour = _wtoi(hourText.GetString());
    const char16_t* half = u"오전";
    if (hour >= 12) {
        half = u"오후";
        hourText.Format(u"%d", hour == 12 ? 12 : hour - 12);
    }
    CString line;
    line.Format(u"%s-%s-%s %s %s:%s", time.Mid(0, 4).GetString(), time.Mid(4, 2).GetString(),
                time.Mid(6, 2).GetString(), half, hourText.GetString(), time.Mid(10, 2).GetString());
    return line;
}

CPhotoItemScreen::~CPhotoItemScreen()
{
    m_controls.DeleteAll();
}

void CPhotoItemScreen::Release()
{
    CScreen::Release();
    DropPicture();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_tabBar = nullptr;
    m_panel = nullptr;
}

// Opening and the children's answers.

void CPhotoItemScreen::OnOpening(const TPhotoItemOpening& opening)
{
    const SOpenedPhotoItem opened = std::visit([](const auto& kind) { return kind.Opened(); }, opening);
    m_kind = opened.kind;
    m_reloadInPlace = false;
    RequestNamedPhoto(TakeShown(opened));
}

void CPhotoItemScreen::OnShownAgain()
{
    if (std::exchange(m_viewerOpen, false)) {
        ReturnFromViewer();
    } else {
        ShowAgain();
    }
}

void CPhotoItemScreen::TakeSlideshowPhoto(const SSlideshowResult& shown)
{
    // The photo the show stopped at, as the opening kind takes a photo. The list the photo was
    // opened from stays (its folder and name, the friends' updates' friend and page): the back
    // button and the album tab still lead there; the show knows only the album it showed.
    SPhotoListPlace list = m_list;
    list.page = shown.page;
    RequestNamedPhoto(TakeShown(
        {.kind = m_kind, .key = shown.key, .shown = {.folderName = m_shown.folderName}, .list = list}));
}

void CPhotoItemScreen::TakeCommentedPhoto(const SPhotoBackResult& photo)
{
    SetPhotoKey(photo.key);
    m_shown.title = photo.shown.title;
    RequestNamedPhoto(!m_itemNo.IsEmpty());
}

void CPhotoItemScreen::RequestNamedPhoto(bool named)
{
    if (!named && m_itemNo.IsEmpty()) {
        // A photo the screen cannot name: the opening ends instead of waiting for nothing.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    RequestPhoto(m_itemNo);
}

void CPhotoItemScreen::ShowAgain()
{
    RemoveAllChildren();
    if (m_itemNo.IsEmpty()) {
        EndPendingTransition(EPending::Cancel);
        return;
    }
    switch (m_kind) {
    case EPhotoItemKind::FromAlbumList:
    case EPhotoItemKind::FromUpload:
        m_reloadInPlace = true;
        RequestPhoto(m_itemNo);
        break;
    case EPhotoItemKind::FromIeumUpdates:
    case EPhotoItemKind::ById:
    case EPhotoItemKind::FromComments:
        RequestPhoto(m_itemNo);
        break;
    default:
        // The photo as it was last shown.
        Build();
        EndPendingTransition(EPending::Complete);
        break;
    }
}

void CPhotoItemScreen::ReturnFromViewer()
{
    // The viewer may have left the phone turned: the photo is asked for again and its picture
    // sets the display and the window upright.
    m_reloadInPlace = false;
    RequestNamedPhoto(false);
}

bool CPhotoItemScreen::TakeShown(const SOpenedPhotoItem& opening)
{
    if (IsCopyKind(m_kind)) {
        SetPhotoKey(opening.key);
        m_shown.folderName = opening.shown.folderName;
        m_list = opening.list;
        return !m_itemNo.IsEmpty();
    }
    if (m_kind == EPhotoItemKind::FromComments) {
        SetPhotoKey(opening.key);
        m_shown.title = opening.shown.title;
        return !m_itemNo.IsEmpty();
    }
    return false;
}

SPhotoKey CPhotoItemScreen::GetPhotoKey() const
{
    return SPhotoKey{
        .ownerId = m_ownerId, .ownerName = m_ownerName, .folderNo = m_folderNo, .itemNo = m_itemNo};
}

void CPhotoItemScreen::SetPhotoKey(const SPhotoKey& key)
{
    SetOwner(key.ownerId, key.ownerName);
    m_folderNo = key.folderNo;
    m_itemNo = key.itemNo;
}

void CPhotoItemScreen::OnInputResult(const CInputResult& input)
{
    if (input.m_code != INPUT_RESULT_CONFIRMED) {
        RequestPhoto(m_itemNo);
        return;
    }
    // The entry stays on top until the service took the text.
    EndPendingTransition(EPending::Cancel);
    RequestCommentWrite(input.m_text);
}

// The calls.

void CPhotoItemScreen::RequestPhoto(const CString& itemId)
{
    m_photoRequest.SetOwnerId(m_ownerId);
    // "0" stands for every folder: the photo is asked for by itself.
    m_photoRequest.SetFolderNo(m_folderNo == u"0" ? CString() : m_folderNo);
    m_photoRequest.SetItemNo(itemId);
    m_requestedItem = itemId;
    m_calls.Submit(m_photoRequest, kPhotoAnswers, &CPhotoItemScreen::OnPhotoAnswer);
}

void CPhotoItemScreen::RequestPicture()
{
    m_pictureRequest.SetUrl(m_photoRequest.GetPhoto().img_url);
    // The photo shows with its picture: the change that opened it (or the step to the previous or
    // next photo, the shown one staying meanwhile) waits for it. A picture that never comes holds
    // the pen no longer than any call: the download gives up at its time-out, whose notice ends
    // the change (kPhotoAnswers).
    m_calls.Submit(m_pictureRequest, kPhotoAnswers, &CPhotoItemScreen::OnPictureAnswer);
}

void CPhotoItemScreen::DropPicture()
{
    m_pictureStep.Cancel();
    CRequestManager::GetInstance()->CancelRequest(&m_pictureRequest);
}

void CPhotoItemScreen::RequestDelete()
{
    m_deleteRequest.SetOwnerId(m_ownerId);
    m_deleteRequest.SetFolderNo(m_folderNo);
    m_deleteRequest.SetItemNo(m_itemNo);
    m_calls.Submit(m_deleteRequest, kPhotoAnswers, &CPhotoItemScreen::OnDeleted);
}

void CPhotoItemScreen::RequestCommentWrite(const CString& text)
{
    m_commentRequest.SetOwnerId(m_ownerId);
    m_commentRequest.SetFolderNo(m_folderNo);
    m_commentRequest.SetItemNo(m_itemNo);
    m_commentRequest.SetText(text);
    m_commentRequest.SetParentNo(CString());
    // Refused, the entry stays on top with the text, and what it sends again comes here again.
    m_calls.Submit(m_commentRequest, kPhotoAnswers, &CPhotoItemScreen::OnCommentWritten);
}

void CPhotoItemScreen::OnAnswerArrived(CApiRequest& request)
{
    if (request.GetStatus() != 200) {
        // A step that failed leaves the shown photo usable.
        m_stepping = false;
    }
}

void CPhotoItemScreen::OnDeleted()
{
    m_box.Show({u"삭제 되었습니다.", kDeleteTitle}, EBoxButtons::Ok,
               [](EBoxAnswer) { GetScreenManager()->GoBack(0, nullptr); });
}

void CPhotoItemScreen::OnPhotoAnswer()
{
    // The photo is taken, and shown, once its picture has come (OnPictureAnswer): a photo shown
    // before stays meanwhile, whole, and stays the screen's photo should the picture not come.
    m_pictureStep.Post([this] { RequestPicture(); });
}

void CPhotoItemScreen::OnPictureAnswer()
{
    TakePhoto();
    const CDownloadResult& download = m_pictureRequest.GetDownload();
    const BYTE* bytes = download.GetData();
    m_shown.picture.assign(bytes, bytes + (bytes != nullptr ? download.GetLength() : 0));
    Build();
    if (!m_reloadInPlace) {
        RestorePortraitWindow(GetMainWindow());
    }
    EndPendingTransition(EPending::Complete);
    Invalidate();
}

void CPhotoItemScreen::TakePhoto()
{
    m_photo = m_photoRequest.GetPhoto();
    m_nextPhoto = m_photo.bo_n_no;
    m_previousPhoto = m_photo.bo_p_no;
    m_itemNo = m_requestedItem;
    m_shown.title = m_photo.bo_title;
    m_shown.text = m_photo.bo_msg;
    m_shown.pictureUrl = m_photo.img_url;
}

void CPhotoItemScreen::OnCommentWritten()
{
    // The comments take the entry's place: going back from them returns here. They hand back the
    // photo they showed: when the member leaves them, and when their delete mode emptied its page
    // and went past them. The photo keeps its opening kind, so its back button still goes where the
    // opening says.
    m_results.ReplaceChildForResult(
        MakeCommentsOpening(), [this](const SPhotoCommentsLeft& left) { TakeCommentedPhoto(left.photo); },
        [this](const SPhotoCommentsDeleted& deleted) { TakeCommentedPhoto(deleted.photo); });
}

void CPhotoItemScreen::OpenComments()
{
    m_results.OpenForResult(
        MakeCommentsOpening(), [this](const SPhotoCommentsLeft& left) { TakeCommentedPhoto(left.photo); },
        [this](const SPhotoCommentsDeleted& deleted) { TakeCommentedPhoto(deleted.photo); });
}

SPhotoBackResult CPhotoItemScreen::MakeBack() const
{
    return SPhotoBackResult{.key = GetPhotoKey(), .shown = m_shown, .list = m_list};
}

SPhotoCommentsOpening CPhotoItemScreen::MakeCommentsOpening() const
{
    SPhotoCommentsOpening opening{
        .kind = EPhotoCommentsKind::WithPhoto, .key = GetPhotoKey(), .shown = m_shown, .page = 1};
    // The folder's name here is the list's (the album list's own, "전체보기" for every folder); the
    // comments are handed none: theirs is the photo's own folder's, as the photo's answer names it.
    opening.shown.folderName.Empty();
    return opening;
}

// Commands.

bool CPhotoItemScreen::TakesTap()
{
    if (m_stepping) {
        return false;
    }
    m_reloadInPlace = false;
    return true;
}

void CPhotoItemScreen::OpenViewer()
{
    // The viewer copies the picture; without one nothing opens.
    if (m_picture != nullptr) {
        m_viewerOpen = true;
        GetScreenManager()->OpenScreen(NewScreen(SPhotoViewerOpening{.picture = m_picture.get()}), nullptr);
    }
}

void CPhotoItemScreen::AskDelete()
{
    m_box.Show({u"정말 삭제 하시겠습니까?", kDeleteTitle}, EBoxButtons::YesNo, [this](EBoxAnswer answer) {
        if (answer == EBoxAnswer::Yes) {
            RequestDelete();
        }
    });
}

void CPhotoItemScreen::OnBadge(bool showsPlus)
{
    if (!showsPlus) {
        OpenComments();
        return;
    }
    // No comment yet: the entry of the first one (some text needed).
    m_results.OpenForResult(STextInputOpening{.handBack = EHandBack::ToOpener, .title = kCommentTitle},
                            [this](const CInputResult& input) { OnInputResult(input); });
}

void CPhotoItemScreen::OnTab(int tab)
{
    switch (tab) {
    case TAB_PREVIOUS:
        StepTo(m_previousPhoto);
        break;
    case TAB_NEXT:
        StepTo(m_nextPhoto);
        break;
    case TAB_SLIDESHOW:
        m_results.OpenForResult(SSlideshowOpening{.key = GetPhotoKey()},
                                [this](const SSlideshowResult& shown) { TakeSlideshowPhoto(shown); });
        break;
    case TAB_ALBUM:
        GetScreenManager()->OpenScreen(NewScreen(SAlbumListOpening{.kind = EAlbumListKind::FromPhoto,
                                                                   .ownerId = m_ownerId,
                                                                   .ownerName = m_ownerName,
                                                                   .folderNo = m_list.listFolderNo,
                                                                   .folderName = m_shown.folderName,
                                                                   .page = 1}),
                                       nullptr);
        break;
    default:
        break;
    }
}

void CPhotoItemScreen::StepTo(int photo)
{
    if (photo == 0) {
        return;
    }
    // The shown photo stays, locked, until the other one has arrived.
    m_stepping = true;
    m_reloadInPlace = true;
    CString number;
    number.Format(u"%d", photo);
    RequestPhoto(number);
}

void CPhotoItemScreen::GoBackToOpener()
{
    std::visit([this](const auto& opening) { GoBackFor(opening); }, GetOpening());
}

template <EPhotoItemKind kKind>
void CPhotoItemScreen::GoBackFor(const SPhotoItemOpening<kKind>& opening)
{
    SPhotoBackResult back = MakeBack();
    // The friends' updates select the update again.
    back.reselect = kKind == EPhotoItemKind::FromIeumUpdates;
    HandBackFor(opening, 0, std::move(back));
}

void CPhotoItemScreen::GoBackFor(const SPhotoItemOpening<EPhotoItemKind::ById>& opening)
{
    HandBackFor(opening, 0, SHomeOpening{.kind = EHomeKind::Return, .ownerId = m_ownerId});
}

// The album list below the upload form shows its first page with the photo's folder. Without one
// registered (it left the history), the photo goes back with nothing: no screen below an upload
// form but the album list takes a photo back.
void CPhotoItemScreen::GoBackFor(const SPhotoItemOpening<EPhotoItemKind::FromUpload>& /*opening*/)
{
    SPhotoBackResult back = MakeBack();
    back.list.page = 1;
    if (HandBackToRegistered<SAlbumListReceiver>(std::move(back)) == 0) {
        GetScreenManager()->GoBack(0, nullptr);
    }
}
