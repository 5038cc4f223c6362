#include "screens/album/PhotoCommentsScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/CommentRows.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "screens/common/PhotoBackResult.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputTextWait.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentListWalks.h"
#include "ui/CommentReplyRow.h"
#include "ui/PageNavigator.h"
#include "ui/TitleBar.h"

#include <algorithm>

namespace {

constexpr const char16_t* kOtherFailureText =
    u"%d 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";
constexpr const char16_t* kClosedText = u"해당 사진첩이 닫혀있습니다.";
constexpr const char16_t* kDuplicateText = u"동일한 내용의 댓글은 입력 할 수 없습니다.";

// Every call of the screen: 204 leaves nothing to show; the service's refusals of a deletion
// (a comment with replies), of deleted data and of a closed album each have their text; any other
// failure names its status. After a 403 or another failure, closing the box opens the owner's
// home page; a delete run stopped by deleted data or a closed album goes back to the normal screen.
// A 503 is told by the call it refused (a closed album here, the same text twice for a comment,
// kWriteAnswers), not by whether this screen fetched the photo itself: told so, a refused page of
// comments opened from the photo would blame a comment never written, and a comment refused on a
// screen opened from the news would be told as a closed album.
constexpr SAnswerRow kAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_403,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = u"댓글이 달려 있어 삭제 할 수 없습니다",
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
    {.statuses = ANSWER_500,
     .step = EAnswerStep::Box,
     .text = u"해당 글은 삭제된 데이터 입니다.",
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
    {.statuses = ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kClosedText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = kOtherFailureText,
     .textChoice = EBoxText::RowTextWithStatus,
     .close = EBoxClose::Reports},
};
// A comment written. Whatever keeps it from being stored leaves the form on top with the typed
// text (its return is cancelled, and closing the box changes nothing), to be sent again or left: the texts of
// every call, the service's refusal of the same text twice (503), and the status of any other failure,
// nothing stored (204) and no answer included. A blocked member finds the form again behind the blocked
// screen.
constexpr SAnswerRow WriteFailure(unsigned statuses, const char16_t* text,
                                  EBoxText choice = EBoxText::RowText)
{
    return SAnswerRow{.statuses = statuses,
                      .step = EAnswerStep::Box,
                      .text = text,
                      .textChoice = choice,
                      .close = EBoxClose::Stays,
                      .block = EBlockNotice::CancelThenOpen};
}
// A failure whose box leads home once closed (the others leave the member on the screen).
bool IsHomeLeadingStatus(int status)
{
    return status != 500 && status != 503;
}

constexpr SAnswerRow kWriteAnswers[] = {
    kAnswers[0],
    WriteFailure(ANSWER_403, kAnswers[2].text),
    WriteFailure(ANSWER_500, kAnswers[3].text),
    WriteFailure(ANSWER_503, kDuplicateText),
    WriteFailure(ANSWER_FAILED, kOtherFailureText, EBoxText::RowTextWithStatus),
};

constexpr const char16_t* kMissingIdsText = u"사진 댓글 보기 화면 이동을 위한 정보 부족(TID, item)";
constexpr const char16_t* kMissingIdsCaption = u"사진 댓글 보기";
constexpr const char16_t* kWriteTitle = u"사진댓글 작성";

// After the delete entry: the owner's home page, guestbook and diary, worded apart on the member's
// own page; each is opened with the owner's id alone.
constexpr SOwnerEntry kOwnerEntries[] = {
    {.board = EOwnerBoard::HomeOnly,
     .text = u"  홈뜰 홈",
     .shown = EEntryShown::OnOthersPages,
     .kind = EHomeKind::ById,
     .handsName = false},
    {.board = EOwnerBoard::Guestbook,
     .text = u"  내 방명록",
     .shown = EEntryShown::OnOwnPage,
     .kind = EGuestbookKind::FromAlbum,
     .ownerWord = false,
     .handsName = false},
    {.board = EOwnerBoard::Diary,
     .text = u"  내 다이어리",
     .shown = EEntryShown::OnOwnPage,
     .kind = EDiaryListKind::FromAlbum,
     .ownerWord = false,
     .handsName = false},
    {.board = EOwnerBoard::Guestbook,
     .text = u"  방명록",
     .shown = EEntryShown::OnOthersPages,
     .kind = EGuestbookKind::FromAlbum,
     .handsName = false},
    {.board = EOwnerBoard::Diary,
     .text = u"  다이어리",
     .shown = EEntryShown::OnOthersPages,
     .kind = EDiaryListKind::FromAlbum,
     .handsName = false},
};
constexpr const char16_t* kReplyTitle = u"댓글의 댓글 작성";

// Kinds the screen is opened with.
bool TakesPicture(EPhotoCommentsKind kind)
{
    return kind == EPhotoCommentsKind::PictureGiven || kind == EPhotoCommentsKind::WithPhoto;
}

} // namespace

CPhotoCommentsScreen::CPhotoCommentsScreen(SPhotoCommentsOpening opening) : CTypedScreen(std::move(opening))
{}

void CPhotoCommentsScreen::OpenReturned(const SPhotoBackResult& photo, EPhotoCommentsKind kind)
{
    Open({.kind = kind, .key = photo.key, .shown = photo.shown, .page = photo.list.page});
}

void CPhotoCommentsScreen::Release()
{
    CScreen::Release();
    m_body.ReleasePage();
    m_panel = nullptr;
}

// Opening.

void CPhotoCommentsScreen::OnOpening(const SPhotoCommentsOpening& opening)
{
    Open(opening);
}

void CPhotoCommentsScreen::OnShownAgain()
{
    // A form left some other way (the service-blocked screen left) is gone.
    if (GetOwnerId().IsEmpty() || m_itemNo.IsEmpty()) {
        EndPendingTransition(EPending::Cancel);
        return;
    }
    RequestPhoto();
}

void CPhotoCommentsScreen::Open(const SPhotoCommentsOpening& opening)
{
    if (!TakePhoto(opening)) {
        // The opening ends with the box; nothing more is asked for a screen that goes.
        m_box.Show({kMissingIdsText, kMissingIdsCaption}, EBoxButtons::Ok, [this](EBoxAnswer answer) {
            OnNoticeClosed(answer == EBoxAnswer::Yes, ENoticeLeads::OnHere);
        });
        return;
    }
    switch (opening.kind) {
    case EPhotoCommentsKind::PictureGiven:
    case EPhotoCommentsKind::WithPhoto:
        RequestCommentPage();
        break;
    case EPhotoCommentsKind::FromComments:
        m_body.SetDeleteMode(!opening.pageTurned);
        RequestCommentPage();
        break;
    case EPhotoCommentsKind::Deleting:
        m_body.SetDeleteMode(opening.pageTurned);
        RequestCommentPage();
        break;
    default:
        RequestPhoto();
        break;
    }
}

bool CPhotoCommentsScreen::TakePhoto(const SPhotoCommentsOpening& opening)
{
    SetPhotoKey(opening.key);
    m_body.SetPage(opening.page);
    const bool named = !GetOwnerId().IsEmpty() && !m_itemNo.IsEmpty();
    // A page of the comments brings the picture along; the delete mode's return does not. Where
    // none is taken (or the photo is not named), the picture shown before stays.
    const bool picture = named && !opening.shown.picture.empty() &&
                         (TakesPicture(opening.kind) ||
                          (opening.kind == EPhotoCommentsKind::FromComments && opening.pageTurned));
    std::vector<BYTE> kept = picture ? std::vector<BYTE>() : std::move(m_shown.picture);
    m_shown = opening.shown;
    if (!picture) {
        m_shown.picture = std::move(kept);
    }
    return named;
}

SPhotoKey CPhotoCommentsScreen::GetPhotoKey() const
{
    return SPhotoKey{
        .ownerId = GetOwnerId(), .ownerName = GetOwnerName(), .folderNo = m_folderNo, .itemNo = m_itemNo};
}

void CPhotoCommentsScreen::SetPhotoKey(const SPhotoKey& key)
{
    SetOwner(key.ownerId, key.ownerName);
    m_folderNo = key.folderNo;
    m_itemNo = key.itemNo;
}

void CPhotoCommentsScreen::OpenWriteForm(int row)
{
    // A comment on the photo, or a reply under the comment of the row.
    const CPhotoReplyItem* entry = GetEntry(row);
    m_body.SetParentNo(entry != nullptr ? entry->com_parent_no : CString());
    // Several lines, no initial text, no length limit, no secret box, some text needed. Left: the
    // page is shown again as it is now. A text: refused, the form stays on top with it and what it
    // sends again comes here again.
    m_results.OpenForResult(
        STextInputOpening{.handBack = EHandBack::ToOpener,
                          .title = entry != nullptr ? kReplyTitle : kWriteTitle},
        TakeInputText([this](const CInputResult& input) { RequestCommentWrite(input.m_text); },
                      [this] { RequestCommentPage(); }));
}

void CPhotoCommentsScreen::LeaveEmpty()
{
    // Nothing left to show: back to the photo, once.
    m_body.LeaveOnce([this] { GoBackLeft(); });
}

void CPhotoCommentsScreen::OnActivated(bool active)
{
    if (!active) {
        RemoveAllChildren();
    }
    CContentScreen::OnActivate(active);
}

int CPhotoCommentsScreen::GetSelectedTab() const
{
    const CString blogMe = ReadSettingValue(kSettingMyBlogId);
    const CString& me = blogMe.IsEmpty() ? ReadSettingValue(kSettingMyId) : blogMe;
    return GetOwnerId() == me ? 1 : 2;
}

// The calls.

void CPhotoCommentsScreen::RequestPhoto()
{
    m_photoRequest.SetOwnerId(GetOwnerId());
    m_photoRequest.SetFolderNo(m_folderNo);
    m_photoRequest.SetItemNo(m_itemNo);
    m_calls.Submit(m_photoRequest, kAnswers, &CPhotoCommentsScreen::OnPhotoAnswer);
}

void CPhotoCommentsScreen::RequestPicture()
{
    m_pictureRequest.SetUrl(m_shown.pictureUrl);
    m_calls.Submit(m_pictureRequest, kAnswers, &CPhotoCommentsScreen::OnPicture);
}

void CPhotoCommentsScreen::RequestCommentPage()
{
    CString page;
    page.Format(u"%d", m_body.GetPage());
    m_listRequest.SetOwnerId(GetOwnerId());
    m_listRequest.SetPhotoNo(m_itemNo);
    m_listRequest.SetPage(page);
    m_calls.Submit(m_listRequest, kAnswers, &CPhotoCommentsScreen::OnCommentPage);
}

void CPhotoCommentsScreen::RequestCommentWrite(const CString& text)
{
    m_writeRequest.SetOwnerId(GetOwnerId());
    m_writeRequest.SetFolderNo(m_folderNo);
    m_writeRequest.SetItemNo(m_itemNo);
    m_writeRequest.SetText(text);
    m_writeRequest.SetParentNo(m_body.GetParentNo());
    m_calls.Submit(m_writeRequest, kWriteAnswers, &CPhotoCommentsScreen::OnCommentWritten);
}

void CPhotoCommentsScreen::RequestCommentDelete(const CString& comment)
{
    m_deleteRequest.SetOwnerId(GetOwnerId());
    m_deleteRequest.SetFolderNo(m_folderNo);
    m_deleteRequest.SetItemNo(m_itemNo);
    m_deleteRequest.SetCommentNo(comment);
    m_calls.Submit(m_deleteRequest, kAnswers, &CPhotoCommentsScreen::OnDeleted,
                   {.boxClosed = &CPhotoCommentsScreen::OnDeleteRefused});
}

void CPhotoCommentsScreen::RequestMainId(const CString& memberId)
{
    m_mainIdRequest.SetMemberId(memberId);
    m_calls.Submit(m_mainIdRequest, kAnswers, &CPhotoCommentsScreen::OnMainIdAnswer);
}

bool CPhotoCommentsScreen::LeaveIfEmpty(EAnswerStep step)
{
    if (step != EAnswerStep::Empty) {
        return false;
    }
    // Nothing to show: the screen shows, then goes back to the photo.
    m_body.SetTotals(0, 0);
    GetScreenManager()->CompleteTransition();
    LeaveEmpty();
    return true;
}

void CPhotoCommentsScreen::OnPhotoAnswer(EAnswerStep step)
{
    if (LeaveIfEmpty(step)) {
        return;
    }
    const CPhotoItemResult& photo = m_photoRequest.GetPhoto();
    m_shown.title = photo.bo_title;
    m_shown.text = photo.bo_msg;
    m_shown.folderName = photo.board_nm;
    m_shown.pictureUrl = photo.img_url;
    m_body.SetPage(1);
    m_photoLoaded = true;
    if (m_shown.pictureUrl.IsEmpty()) {
        // No picture to fetch: the header shows without its thumbnail.
        m_shown.picture.clear();
        RequestCommentPage();
        return;
    }
    RequestPicture();
}

void CPhotoCommentsScreen::OnPicture(EAnswerStep step)
{
    if (LeaveIfEmpty(step)) {
        return;
    }
    const CDownloadResult& download = m_pictureRequest.GetDownload();
    const BYTE* bytes = download.GetData();
    m_shown.picture.assign(bytes, bytes + download.GetLength());
    RequestCommentPage();
}

void CPhotoCommentsScreen::OnCommentPage(EAnswerStep step)
{
    if (LeaveIfEmpty(step)) {
        return;
    }
    const CPhotoReplyListResult& list = m_listRequest.GetList();
    m_body.SetTotals(list.tot_coms, list.tot_page);
    if (list.tot_coms == 0) {
        GetScreenManager()->CompleteTransition();
        LeaveEmpty();
        return;
    }
    Build();
    GetScreenManager()->CompleteTransition();
}

int CPhotoCommentsScreen::GetPageAfterWrite(int page, int totalPages, int totalComments, int lastTappedRow,
                                            int* newTotal)
{
    return GetCommentPageAfterWrite(page, totalPages, totalComments, lastTappedRow, kPerPage, newTotal);
}

void CPhotoCommentsScreen::OnCommentWritten()
{
    m_body.TurnToWritten();
    RequestCommentPage();
}

void CPhotoCommentsScreen::OnDeleted(EAnswerStep step)
{
    if (LeaveIfEmpty(step)) {
        return;
    }
    m_body.SetLastRow(-1);
    m_body.DeleteNextChecked();
}

void CPhotoCommentsScreen::OnMainIdAnswer(EAnswerStep step)
{
    if (LeaveIfEmpty(step)) {
        return;
    }
    OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, EHomeKind::ById, EBlogHomeKind::ById);
}

void CPhotoCommentsScreen::OnDeleteRefused(EBoxAnswer answer)
{
    if (!IsHomeLeadingStatus(m_deleteRequest.GetStatus())) {
        // The run stopped where the service refused, after what it deleted before: back to the
        // normal screen, which shows what the service holds now. Delete mode kept would show the
        // comments deleted before as they were, ticked, and the next try would send them again,
        // refused again as deleted data, so that the member could never finish.
        m_body.ClearDeleteRun();
        GoBackDeleted(EHandedPhoto::Whole);
        return;
    }
    OnAnswerBoxClosed(m_deleteRequest, answer);
}

void CPhotoCommentsScreen::OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer)
{
    // The failure boxes have OK alone: one that closed itself lets the delete run go on.
    OnNoticeClosed(answer == EBoxAnswer::TimedOut,
                   IsHomeLeadingStatus(request.GetStatus()) ? ENoticeLeads::Home : ENoticeLeads::OnHere);
}

// Commands.

void CPhotoCommentsScreen::GoBackFromComments()
{
    if (IsDeleteMode()) {
        GoBackDeleted(EHandedPhoto::WithoutPicture);
    } else {
        GoBackLeft();
    }
}

void CPhotoCommentsScreen::OpenWriterOf(int row)
{
    if (const CPhotoReplyItem* entry = GetEntry(row)) {
        RequestMainId(entry->w_id);
    }
}

SPhotoBackResult CPhotoCommentsScreen::MakeCommentedPhoto(EHandedPhoto handed) const
{
    SPhotoBackResult photo{.key = GetPhotoKey(), .list = {.page = m_body.GetPage()}};
    if (handed == EHandedPhoto::Whole) {
        photo.shown = m_shown;
    } else {
        photo.shown = {.title = m_shown.title, .text = m_shown.text, .pictureUrl = m_shown.pictureUrl};
    }
    return photo;
}

SPhotoCommentsOpening CPhotoCommentsScreen::MakeOpening(EPhotoCommentsKind kind, bool pageTurned) const
{
    return SPhotoCommentsOpening{.kind = kind,
                                 .key = GetPhotoKey(),
                                 .shown = m_shown,
                                 .page = m_body.GetPage(),
                                 .pageTurned = pageTurned};
}

void CPhotoCommentsScreen::GoBackDeleted(EHandedPhoto handed)
{
    HandBack(0, SPhotoCommentsDeleted{.photo = MakeCommentedPhoto(handed)});
}

void CPhotoCommentsScreen::GoBackLeft()
{
    HandBack(0, SPhotoCommentsLeft{.photo = MakeCommentedPhoto(EHandedPhoto::WithoutPicture)});
}

void CPhotoCommentsScreen::OpenPage(const CPageChoice& choice)
{
    if (choice.yearFlag != 0) {
        return;
    }
    m_body.SetPage(choice.page + 1);
    const EPhotoCommentsKind kind =
        IsDeleteMode() ? EPhotoCommentsKind::Deleting : EPhotoCommentsKind::FromComments;
    ReplaceWith(MakeOpening(kind, true));
}

void CPhotoCommentsScreen::OpenCommentedItem()
{
    // The photo item shows the photo again, with its picture.
    m_results.OpenForResult(
        SPhotoItemOpening<EPhotoItemKind::FromComments>{.key = GetPhotoKey(),
                                                        .shown = {.title = m_shown.title}},
        [this](const SPhotoBackResult& photo) { OpenReturned(photo, EPhotoCommentsKind::WithPhoto); });
}

// Deleting.

void CPhotoCommentsScreen::OpenDeleteMode()
{
    // The delete mode hands back the page to show. One that had nothing to show goes back as the
    // comments leave, and this screen then opens its own delete mode.
    m_results.OpenForResult(
        MakeOpening(EPhotoCommentsKind::FromComments, false),
        [this](const SPhotoCommentsDeleted& deleted) {
            OpenReturned(deleted.photo, EPhotoCommentsKind::Deleting);
        },
        [this](const SPhotoCommentsLeft& left) {
            OpenReturned(left.photo, EPhotoCommentsKind::FromComments);
        });
}

bool CPhotoCommentsScreen::SendCommentDeletion(int index)
{
    const CPhotoReplyItem* entry = GetEntry(index);
    if (entry != nullptr) {
        RequestCommentDelete(entry->com_no);
    }
    return entry != nullptr;
}

void CPhotoCommentsScreen::ShowCommentsBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed)
{
    m_box.Show(texts, buttons, std::move(onClosed));
}

void CPhotoCommentsScreen::LeaveAfterDeleting()
{
    const int shown = m_listRequest.GetList().p_coms;
    if (!m_body.DeletedWholePage(shown)) {
        GoBackDeleted(EHandedPhoto::Whole);
        return;
    }
    if (m_body.GetPage() <= 1) {
        // The page emptied: past the normal comments screen to the photo.
        SPhotoBackResult photo = MakeCommentedPhoto(EHandedPhoto::WithoutPicture);
        photo.shown.text.Empty();
        photo.shown.pictureUrl.Empty();
        HandBack(1, SPhotoCommentsDeleted{.photo = std::move(photo)});
        return;
    }
    m_body.TurnBack();
    GoBackDeleted(EHandedPhoto::Whole);
}

void CPhotoCommentsScreen::OnNoticeClosed(bool confirmed, ENoticeLeads leads)
{
    if (leads == ENoticeLeads::Home) {
        if (!m_body.IsBuilt() && m_body.GetTitleBar() == nullptr) {
            // Shown empty under the failure: the home page may fail in turn and stay away, and the
            // member must still be able to leave.
            AddTitleBar();
            Invalidate();
        }
        GetScreenManager()->OpenScreen(
            NewScreen(SHomeOpening{.kind = EHomeKind::ById, .ownerId = GetOwnerId()}), nullptr);
        return;
    }
    if (m_body.HasNothingDeletable()) {
        GoBackDeleted(EHandedPhoto::Whole);
    } else if (m_body.IsDeleteRunFinished()) {
        LeaveAfterDeleting();
    } else if (confirmed) {
        m_body.DeleteNextChecked();
    }
}

// The content frame.

void CPhotoCommentsScreen::AddLeadingMenuEntries(COptionsMenu& menu)
{
    menu.Add(u"  댓글 삭제", [this] { m_body.EnterDeleteMode(); });
}

std::span<const SOwnerEntry> CPhotoCommentsScreen::GetOwnerEntries() const
{
    return kOwnerEntries;
}

int CPhotoCommentsScreen::GetPlannedMenuRows() const
{
    return IsOwnPage() ? 7 : 8;
}

const CPhotoReplyItem* CPhotoCommentsScreen::GetEntry(int index) const
{
    const CPhotoReplyListResult& list = const_cast<CPhotoReplyListRequest&>(m_listRequest).GetList();
    if (index < 0 || index >= list.comments.GetSize() || index >= list.p_coms) {
        return nullptr;
    }
    return &list.comments[index];
}

int CPhotoCommentsScreen::GetCommentCount() const
{
    const CPhotoReplyListResult& list = const_cast<CPhotoReplyListRequest&>(m_listRequest).GetList();
    return std::max(std::min(list.p_coms, list.comments.GetSize()), 0);
}

CString CPhotoCommentsScreen::GetCommentWriterId(int index) const
{
    const CPhotoReplyItem* entry = GetEntry(index);
    return entry != nullptr ? entry->w_id : CString();
}

CPage* CreatePhotoCommentsScreen(SPhotoCommentsOpening opening)
{
    return new CPhotoCommentsScreen(std::move(opening));
}
