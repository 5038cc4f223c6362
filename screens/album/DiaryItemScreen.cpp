#include "screens/album/DiaryItemScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryNote.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/PageNavigator.h"
#include "ui/ReplyRow.h"
#include "ui/TitleBar.h"

#include <algorithm>

namespace {

constexpr const char16_t* kUnavailableText =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오";

// The entry, fetched when the opener did not know it: gone (204), or refused.
constexpr SAnswerRow kEntryAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204,
     .step = EAnswerStep::Box,
     .text = u"삭제된 컨텐츠 입니다",
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::NotExamined},
    {.statuses = ANSWER_SERVICE | ANSWER_410, .step = EAnswerStep::Box, .text = kServiceUnavailableText},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText},
};
// A page of comments: none at all (204) goes back.
constexpr SAnswerRow kCommentAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box, .text = kUnavailableText},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::NotExamined},
};
// A comment or a reply written. A 204 took nothing: the return from the input ends there and the
// input stays with its text.
constexpr SAnswerRow kWriteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Quiet},
    {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box, .text = kUnavailableText},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText},
};
// A deletion: the service's description, the generic notice or the delay, each in a box. Any
// failure ends the run where it stands: nothing more is sent, nothing is told as deleted, and once
// the box is closed (at once for a 204, which shows none) the page shows again as the service
// now holds it, still in delete mode with nothing ticked. Going on with the next deletion after
// the box, as the first reading of the row has it, would end the run with "삭제 되었습니다." and,
// the page seemingly emptied, leave for the screen before the opener while the refused comment is
// still there; and a run merely stopped would leave the comments it deleted before on the page,
// ticked, to be sent again and refused as gone.
constexpr SAnswerRow kDeleteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_SERVICE,
     .step = EAnswerStep::Box,
     .close = EBoxClose::Reports,
     .descriptionPrefix = u""},
    {.statuses = ANSWER_SERVICE,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
};

// Another member's home page first, the owner's guestbook and album, the contact (hidden by the
// menu, nothing to do) on another member's diary. The member's own guestbook is opened with the
// member's name as the settings keep it.
constexpr SOwnerEntry kOwnerEntries[] = {
    {EOwnerBoard::HomePage, u"  홈뜰 홈", EEntryShown::OnOthersPages, EHomeKind::ById},
    // "  내 방명록" on the member's own diary, "  <name>  방명록" on another member's.
    {.board = EOwnerBoard::Guestbook,
     .text = u" 방명록",
     .shown = EEntryShown::OnOwnPage,
     .kind = EGuestbookKind::Visit,
     .nameSetting = kSettingUserName},
    {EOwnerBoard::Guestbook, u"  방명록", EEntryShown::OnOthersPages, EGuestbookKind::Visit},
    {EOwnerBoard::Album, u" 사진첩", EEntryShown::OnOwnPage, EAlbumListKind::ById},
    {EOwnerBoard::Album, u"  사진첩", EEntryShown::OnOthersPages, EAlbumListKind::ById},
    {.board = EOwnerBoard::Contact,
     .text = u"  연락하기",
     .shown = EEntryShown::OnOthersPages,
     .ownerWord = false},
};

// The logout asks whether the automatic login goes, then says it is done.
constexpr SLogoutTexts kItemLogout{kAutoLoginOffQuestion, u"로그아웃", true};

constexpr int kDateLength = 10;

int ReadNumber(const CString& text)
{
    return _wtoi(text.GetString());
}

} // namespace

CDiaryItemScreen::CDiaryItemScreen(SDiaryItemOpening opening)
    : CTypedScreen(std::move(opening)), m_mode(GetOpening().mode)
{}

CDiaryItemScreen::~CDiaryItemScreen()
{
    m_controls.DeleteAll();
}

void CDiaryItemScreen::Release()
{
    CScreen::Release();
    m_rebuild.Cancel();
    m_controls.DeleteAll();
    m_panel = nullptr;
}

// Opening and the text input's answer.

void CDiaryItemScreen::OnOpening(const SDiaryItemOpening& opening)
{
    TakeEntry(opening);
    Fetch();
}

void CDiaryItemScreen::OnShownAgain()
{
    // Shown again some other way (the service-blocked screen left): an input is gone.
    m_writing = WRITING_NONE;
    Fetch();
}

void CDiaryItemScreen::TakeEntry(const SDiaryItemOpening& opening)
{
    SetOwner(opening.ownerId, opening.ownerName);
    m_folderNo = opening.folderNo;
    m_itemNo = opening.itemNo;
    m_date = opening.diaryDate;
    if (!m_date.IsEmpty()) {
        m_page = std::max(opening.commentPage, 0);
        m_faceCode = opening.faceCode;
        m_weatherCode = opening.weatherCode;
        m_content = opening.content;
    }
}

void CDiaryItemScreen::Fetch()
{
    if (m_date.IsEmpty()) {
        RequestEntry();
    } else {
        RequestComments();
    }
}

void CDiaryItemScreen::OnInputResult(const CInputResult& input)
{
    if (input.m_code == INPUT_RESULT_CANCELLED) {
        m_writing = WRITING_NONE;
        RequestComments();
        return;
    }
    // Refused, the input stays on top with the text, and what it sends again comes here again.
    RequestCommentWrite(input.m_text);
}

void CDiaryItemScreen::OpenInput(EWriting writing, LPCWSTR title)
{
    m_writing = writing;
    m_results.OpenForResult(STextInputOpening{.handBack = EHandBack::ToOpener, .title = title},
                            [this](const CInputResult& input) { OnInputResult(input); });
}

void CDiaryItemScreen::Replace(EDiaryItemMode mode)
{
    GetScreenManager()->ReplaceTopScreen(NewScreen(SDiaryItemOpening{.mode = mode,
                                                                     .ownerId = GetOwnerId(),
                                                                     .ownerName = GetOwnerName(),
                                                                     .folderNo = m_folderNo,
                                                                     .itemNo = m_itemNo,
                                                                     .diaryDate = m_date,
                                                                     .commentPage = m_page,
                                                                     .faceCode = m_faceCode,
                                                                     .weatherCode = m_weatherCode,
                                                                     .content = m_content}),
                                         nullptr);
}

void CDiaryItemScreen::OpenWriterHome(const CString& writerId)
{
    GetScreenManager()->OpenScreen(NewScreen(SHomeOpening{.kind = EHomeKind::ById, .ownerId = writerId}),
                                   nullptr);
}

void CDiaryItemScreen::OpenWholeEntry()
{
    // The whole entry's list, left, hands the entry back: an input is gone, the entry is taken anew.
    m_results.OpenForResult(
        SDiaryListFor<EDiaryListKind::EntryNote>{.list = {.kind = EDiaryListKind::EntryNote,
                                                          .ownerId = GetOwnerId(),
                                                          .ownerName = GetOwnerName(),
                                                          .folderNo = m_folderNo,
                                                          .itemNo = m_itemNo}},
        [this](const SDiaryItemOpening& entry) {
            m_writing = WRITING_NONE;
            TakeEntry(entry);
            Fetch();
        });
}

// The calls.

void CDiaryItemScreen::RequestEntry()
{
    m_entryRequest.SetOwnerId(GetOwnerId());
    m_entryRequest.SetFolderNo(m_folderNo);
    m_entryRequest.SetItemNo(m_itemNo);
    m_calls.Submit(m_entryRequest, kEntryAnswers, &CDiaryItemScreen::OnEntryAnswer);
}

void CDiaryItemScreen::RequestComments()
{
    m_commentsRequest.SetOwnerId(GetOwnerId());
    m_commentsRequest.SetFolderNo(m_folderNo);
    m_commentsRequest.SetItemNo(m_itemNo);
    m_commentsRequest.SetListFlag(1);
    m_commentsRequest.SetPage(m_page + 1);
    m_calls.Submit(m_commentsRequest, kCommentAnswers, &CDiaryItemScreen::OnCommentsAnswer);
}

void CDiaryItemScreen::RequestCommentWrite(const CString& text)
{
    m_writeRequest.SetOwnerId(GetOwnerId());
    m_writeRequest.SetFolderNo(m_folderNo);
    m_writeRequest.SetItemNo(m_itemNo);
    m_writeRequest.SetText(text);
    m_writeRequest.SetListFlag(0);
    m_writeRequest.SetParentNo(m_writing == WRITING_REPLY ? m_replyTo : CString());
    m_calls.Submit(m_writeRequest, kWriteAnswers, &CDiaryItemScreen::OnWritten);
}

void CDiaryItemScreen::OnWritten()
{
    GetScreenManager()->CompleteTransition();
    m_writing = WRITING_NONE;
    Replace(m_mode);
}

void CDiaryItemScreen::OnDeleteRefused(EBoxAnswer /*answer*/)
{
    EndRefusedRun();
}

void CDiaryItemScreen::OnCommentDeleted(EAnswerStep step)
{
    if (step == EAnswerStep::Content) {
        DeleteNextChecked();
    } else {
        EndRefusedRun();
    }
}

void CDiaryItemScreen::EndRefusedRun()
{
    if (m_mode != EDiaryItemMode::Delete) {
        return;
    }
    // The failed item is not sent again, nor what was still to delete (kDeleteAnswers).
    m_run.Clear();
    Replace(EDiaryItemMode::Delete);
}

void CDiaryItemScreen::OnEntryAnswer()
{
    const CDiaryItemResult& entry = m_entryRequest.GetEntry();
    m_date = entry.diary_write_date.Left(kDateLength);
    m_faceCode = ReadNumber(entry.diary_face_cd);
    m_weatherCode = ReadNumber(entry.diary_weather_cd);
    m_content = entry.diary_message;
    RequestComments();
}

void CDiaryItemScreen::OnCommentsAnswer(EAnswerStep step)
{
    if (step != EAnswerStep::Content) {
        // No comments at all: the screen goes back once its opening is over.
        GetScreenManager()->CompleteTransition();
        m_rebuild.Post([] { GetScreenManager()->GoBack(0, nullptr); });
        return;
    }
    BuildComments();
    GetScreenManager()->CompleteTransition();
}

// Commands.

void CDiaryItemScreen::OnTitleLeft()
{
    if (m_mode != EDiaryItemMode::Normal) {
        SetMode(EDiaryItemMode::Normal);
    } else {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

void CDiaryItemScreen::OnTitleRight()
{
    if (m_mode == EDiaryItemMode::Normal) {
        OpenInput(WRITING_COMMENT, u"댓글 쓰기");
    } else {
        AskDeleteChecked();
    }
}

void CDiaryItemScreen::OnEntryTapped(ERowPart part, int index)
{
    if (m_mode != EDiaryItemMode::Normal) {
        CheckRepliesOf(GetGroups(), index);
        return;
    }
    const CDiaryReplyItem* comment = FindComment(index);
    if (comment == nullptr) {
        return;
    }
    if (part == ERowPart::Row) {
        OpenWriterHome(comment->diary_reply_id);
    } else if (part == ERowPart::Reply) {
        m_replyTo = comment->diary_reply_seq;
        OpenInput(WRITING_REPLY, u"댓글의댓글 쓰기");
    }
}

const CDiaryReplyItem* CDiaryItemScreen::FindComment(int index)
{
    const CSimpleArray<CDiaryReplyItem>& comments = m_commentsRequest.GetList().comments;
    if (index < 0 || index >= comments.GetSize()) {
        return nullptr;
    }
    return &comments[index];
}

void CDiaryItemScreen::SetMode(EDiaryItemMode mode)
{
    m_mode = mode;
    // Not under the click of the control that the rebuild replaces.
    m_rebuild.Post([this] {
        BuildComments();
        Invalidate();
    });
}

// Deleting.

void CDiaryItemScreen::AskDeleteChecked()
{
    const int count = m_run.Collect(GetGroups());
    if (count > 0) {
        m_checkedCount = count;
    }
    m_run.Ask(m_box, count, {}, [this](EBoxAnswer answer) {
        if (m_mode != EDiaryItemMode::Delete) {
            return;
        }
        if (answer == EBoxAnswer::Yes) {
            DeleteNextChecked();
        } else {
            m_run.Clear();
        }
    });
}

void CDiaryItemScreen::DeleteNextChecked()
{
    CIdPair pair;
    CString comment;
    CString target;
    if (m_run.TakeReply(pair)) {
        target = pair.replyId;
    } else if (m_run.TakeEntry(comment)) {
        target = comment;
    } else {
        m_mode = EDiaryItemMode::Deleted;
        m_run.TellDeleted(m_box, [this](EBoxAnswer) {
            if (m_mode == EDiaryItemMode::Deleted) {
                OnDeletionsShown();
            }
        });
        return;
    }
    m_deleteRequest.SetOwnerId(GetOwnerId());
    m_deleteRequest.SetFolderNo(m_folderNo);
    m_deleteRequest.SetItemNo(m_itemNo);
    m_deleteRequest.SetCommentNo(target);
    m_calls.Submit(m_deleteRequest, kDeleteAnswers, &CDiaryItemScreen::OnCommentDeleted,
                   {.boxClosed = &CDiaryItemScreen::OnDeleteRefused});
}

void CDiaryItemScreen::OnDeletionsShown()
{
    m_mode = EDiaryItemMode::Normal;
    if (m_checkedCount >= m_shownCount) {
        // The page was emptied: the first page leaves for the screen before the opener, a later
        // page shows the one before it.
        if (m_page == 0) {
            GetScreenManager()->GoBack(1, nullptr);
            return;
        }
        --m_page;
    }
    Replace(EDiaryItemMode::Normal);
}

// The content frame.

void CDiaryItemScreen::AddLeadingMenuEntries(COptionsMenu& menu)
{
    menu.Add(u"  댓글 삭제", [this] { SetMode(EDiaryItemMode::Delete); });
}

std::span<const SOwnerEntry> CDiaryItemScreen::GetOwnerEntries() const
{
    return kOwnerEntries;
}

int CDiaryItemScreen::GetPlannedMenuRows() const
{
    // Seven rows on the member's own diary, eight on another member's: its two hidden entries take
    // two rows off the top, and the menu grows down to hold its seven rows, the logout last, over
    // the tab bar.
    return IsOwnPage() ? 7 : 8;
}

const SLogoutTexts& CDiaryItemScreen::GetLogoutTexts() const
{
    return kItemLogout;
}

int CDiaryItemScreen::GetSelectedTab() const
{
    return IsOwnPage() ? 1 : 2;
}

CPage* CreateDiaryItemScreen(SDiaryItemOpening opening)
{
    return new CDiaryItemScreen(std::move(opening));
}
