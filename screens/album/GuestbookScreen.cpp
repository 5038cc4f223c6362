#include "screens/album/GuestbookScreen.h"

#include "screens/album/AlbumOpenings.h"

#include "screens/common/EntryDayGroups.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ComboButton.h"
#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/PageNavigator.h"
#include "ui/TextButton.h"
#include "ui/TitleBar.h"

#include <algorithm>

namespace {

// A page of the list: the entries, nothing written yet, or a closed guestbook; a failure leaves
// the screen when its box is closed.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed},
    kContentOpeningFailure,
};
// A new entry, and a deleted reply: the generic text.
constexpr SAnswerRow kWriteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    kContentCallFailure,
};
// A reply: a closed guestbook's description when the service gives one, else the generic text,
// whatever the status. Every failure is told and keeps the reply form on top with the text: the
// list is not built again in silence over the form (a 503 without a description, an unknown
// status, no answer), which would drop the member's reply unsent without a word.
constexpr SAnswerRow kReplyAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableTwoLineText,
     .descriptionPrefix = u""},
    kContentCallFailure,
};
// A deleted entry: the service's description, else the generic text.
constexpr SAnswerRow kDeleteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .text = kServiceUnavailableTwoLineText},
};
// The writer's main id: the service's refusals pass silently.
constexpr SAnswerRow kMainIdAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_SERVICE, .step = EAnswerStep::Quiet, .block = EBlockNotice::NotExamined},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::NotExamined},
};
// The owner's home page data for the contact screen: a command's call.
constexpr AnswerTable kHomeMainAnswers = kCommandCallAnswers;

// The owner's boards in the menu: the home page off the member's main home, the album and the
// diary always, the contact (hidden by the menu) on another member's guestbook.
constexpr SOwnerEntry kOwnerEntries[] = {
    {EOwnerBoard::HomePage, u"  홈뜰홈", EEntryShown::OffMembersMainHome},
    {EOwnerBoard::Album, u"  사진첩"},
    {EOwnerBoard::Diary, u"  다이어리"},
    {.board = EOwnerBoard::Contact,
     .text = u"  연락하기",
     .shown = EEntryShown::OnOthersPages,
     .ownerWord = false},
};

constexpr const char16_t* kWriteTitle = u"방명록쓰기";

// An opening's kind as the screen knows it (a kind from outside may be any number).
bool IsGuestbookKind(EGuestbookKind kind)
{
    switch (kind) {
    case EGuestbookKind::Birthday:
    case EGuestbookKind::Visit:
    case EGuestbookKind::CommentNews:
    case EGuestbookKind::FromIeumUpdates:
    case EGuestbookKind::Page:
    case EGuestbookKind::FromAlbum:
    case EGuestbookKind::FromDiary:
    case EGuestbookKind::WriteTwoBack:
    case EGuestbookKind::FromContact:
        return true;
    }
    return false;
}

// A new entry goes out on one line: its line breaks are taken out.
CString JoinLines(CString text)
{
    text.Remove(u'\r');
    text.Remove(u'\n');
    return text;
}

} // namespace

CGuestbookScreen::CGuestbookScreen(SGuestbookOpening opening)
    : CTypedScreen(opening, opening.mode, opening.deleteMode)
{}

void CGuestbookScreen::Release()
{
    CGuestbookFrame::Release();
    m_titleBar = nullptr;
}

// Opening and the children's answers.

void CGuestbookScreen::OnOpening(const SGuestbookOpening& opening)
{
    OpenWith(opening);
}

void CGuestbookScreen::OnShownAgain()
{
    // Shown again (also after the service-blocked screen, when a form was open: the form is gone).
    RequestList();
}

void CGuestbookScreen::OpenWith(const SGuestbookOpening& opening)
{
    if (!Adopt(opening)) {
        if (GetOwnerId().IsEmpty()) {
            // Nobody's guestbook to show: the opening ends instead of waiting for nothing.
            EndPendingTransition(EPending::Cancel);
            return;
        }
        RequestList();
        return;
    }
    const std::optional<EForm> arrival = opening.writeAtOnce ? GetArrivalForm(opening.kind) : std::nullopt;
    if (arrival) {
        GetScreenManager()->CompleteTransition();
        OpenWriteForm(*arrival, true);
        return;
    }
    RequestList();
}

bool CGuestbookScreen::Adopt(const SGuestbookOpening& opening)
{
    if (!IsGuestbookKind(opening.kind)) {
        return false;
    }
    m_kind = opening.kind;
    SetOwner(opening.ownerId, opening.ownerName);
    if (opening.homeData != nullptr) {
        m_homeData = opening.homeData;
    }
    if (opening.kind == EGuestbookKind::Page) {
        // An opening without a year keeps the current one.
        m_year = opening.year > 0 ? opening.year : m_currentYear;
        m_page = std::max(opening.page, 0);
    }
    return true;
}

std::optional<CGuestbookScreen::EForm> CGuestbookScreen::GetArrivalForm(EGuestbookKind kind)
{
    switch (kind) {
    case EGuestbookKind::CommentNews:
        return EForm::ArrivalThenList;
    case EGuestbookKind::Birthday:
        return EForm::ArrivalThenBack;
    case EGuestbookKind::FromIeumUpdates:
    case EGuestbookKind::FromContact:
        return EForm::ArrivalFromFriend;
    case EGuestbookKind::WriteTwoBack:
        return EForm::ArrivalTwoBack;
    default:
        return std::nullopt;
    }
}

void CGuestbookScreen::OpenWriteForm(EForm form, bool secretBox)
{
    // Several lines, no initial text, no length limit, some text needed.
    m_results.OpenForResult(
        STextInputOpening{.handBack = EHandBack::ToOpener,
                          .title = kWriteTitle,
                          .secret = secretBox ? ESecretOption::Shown : ESecretOption::Hidden},
        ToInputHandler(form));
}

CScreenResults::THandler<CInputResult> CGuestbookScreen::ToInputHandler(EForm form)
{
    return [this, form](const CInputResult& input) { OnInputResult(form, input); };
}

void CGuestbookScreen::OnInputResult(EForm form, const CInputResult& input)
{
    if (input.m_code != INPUT_RESULT_CONFIRMED) {
        OnInputLeft(form);
        return;
    }
    // The form stays until the service took the text: refused, it stays on top with it and may send
    // it again, and what it hands back next comes here too.
    if (input.m_text.IsEmpty()) {
        ShowOwnNotice({u"내용을 입력하세요", u"방명록 답글"});
        return;
    }
    if (form == EForm::Reply) {
        RequestReplyWrite(m_selectedIndex, input.m_text, input.m_secret);
    } else {
        RequestWrite(input.m_text, input.m_secret);
    }
}

void CGuestbookScreen::OnInputLeft(EForm form)
{
    switch (form) {
    case EForm::ArrivalThenList:
        RequestList();
        break;
    case EForm::ArrivalThenBack:
    case EForm::ArrivalFromFriend:
    case EForm::ArrivalTwoBack:
        m_painted = false;
        GetScreenManager()->CompleteTransition();
        GetScreenManager()->GoBack(form == EForm::ArrivalTwoBack ? 1 : 0, nullptr);
        break;
    default:
        BuildPage();
        GetScreenManager()->CompleteTransition();
        break;
    }
}

void CGuestbookScreen::Reopen(EGuestbookKind kind, EGuestbookFilter mode, bool deleteMode)
{
    GetScreenManager()->ReplaceTopScreen(NewScreen(SGuestbookOpening{.kind = kind,
                                                                     .ownerId = GetOwnerId(),
                                                                     .ownerName = GetOwnerName(),
                                                                     .year = m_year,
                                                                     .page = m_page,
                                                                     .homeData = m_homeData,
                                                                     .mode = mode,
                                                                     .deleteMode = deleteMode}),
                                         nullptr);
}

void CGuestbookScreen::OpenPage(int year, int page)
{
    m_year = year;
    m_page = page;
    Reopen(EGuestbookKind::Page, m_mode, m_deleteMode);
}

void CGuestbookScreen::OnActivated(bool active)
{
    CContentScreen::OnActivate(active);
    if (!active) {
        RemoveAllChildren();
        return;
    }
    ReopenForChosenFilter();
}

// The calls.

void CGuestbookScreen::RequestList(EWriterFilter filter)
{
    CString year;
    year.Format(u"%d", m_year);
    m_listRequest.SetOwnerId(GetOwnerId());
    m_listRequest.SetYear(year);
    m_listRequest.SetWithReply(1);
    m_listRequest.SetPage(m_page + 1);
    // The member's own entries only, or every entry.
    const bool own = filter == EWriterFilter::ByMode && m_mode == EGuestbookFilter::OwnEntries;
    const CString writer = own ? ReadSettingValue(kSettingMyId) : CString();
    m_listRequest.SetWriterFilter(writer);
    m_calls.Submit(m_listRequest, kListAnswers, &CGuestbookScreen::OnListAnswer);
}

void CGuestbookScreen::RequestWrite(const CString& text, int secret)
{
    CString year;
    year.Format(u"%d", m_currentYear);
    m_writeRequest.SetOwnerId(GetOwnerId());
    m_writeRequest.SetYear(year);
    m_writeRequest.SetText(JoinLines(text));
    m_writeRequest.SetSecret(secret != 0 ? 1 : 0);
    m_calls.Submit(m_writeRequest, kWriteAnswers, &CGuestbookScreen::OnWritten);
}

void CGuestbookScreen::RequestReplyWrite(int entryIndex, const CString& text, int secret)
{
    const CSimpleArray<CGuestbookEntryItem>& entries = m_listRequest.GetList().entries;
    if (entryIndex < 0 || entryIndex >= entries.GetSize()) {
        OnInputLeft(EForm::Reply);
        return;
    }
    const CGuestbookEntryItem& entry = entries[entryIndex];
    m_replyRequest.SetOwnerId(GetOwnerId());
    // A reply belongs to its entry's year, whichever year is shown.
    m_replyRequest.SetYear(entry.write_dt.Left(4));
    m_replyRequest.SetEntryNo(entry.item_seq);
    m_replyRequest.SetText(text);
    m_replyRequest.SetSecret(secret != 0 ? 1 : 0);
    m_calls.Submit(m_replyRequest, kReplyAnswers, &CGuestbookScreen::OnWritten);
}

void CGuestbookScreen::RequestHomeMain()
{
    m_homeRequest.SetOwnerId(GetOwnerId());
    m_calls.Submit(m_homeRequest, kHomeMainAnswers, &CGuestbookScreen::OpenContact);
}

void CGuestbookScreen::RequestMemberMainId(const CString& memberId)
{
    m_mainIdRequest.SetMemberId(memberId);
    m_calls.Submit(m_mainIdRequest, kMainIdAnswers, &CGuestbookScreen::OnMainId);
}

void CGuestbookScreen::OnWritten()
{
    // What was just written shows among every entry of the page, the filter aside.
    RequestList(EWriterFilter::None);
}

void CGuestbookScreen::OnMainId()
{
    OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, EHomeKind::FromContent, EBlogHomeKind::FromContent);
}

void CGuestbookScreen::OnListAnswer(EAnswerStep step)
{
    if (step == EAnswerStep::Closed) {
        m_open = false;
    }
    m_listStep = step;
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CGuestbookScreen::OpenContact()
{
    GetScreenManager()->OpenScreen(
        NewScreen(
            SContactFriendOpening{.kind = EContactFriendKind::FromGuestbook,
                                  .ownerId = GetOwnerId(),
                                  .homeData = std::make_shared<CHomeMainResult>(m_homeRequest.GetMain())}),
        nullptr);
}

// Commands.

void CGuestbookScreen::OnTitleWrite()
{
    if (m_open) {
        OpenWriteForm(EForm::Write, !IsOwnPage());
    } else {
        ShowOwnNotice({u"해당 방명록이 닫혀 있습니다.", kNoticeTitle});
    }
}

void CGuestbookScreen::ShowOwnNotice(const SBoxTexts& texts)
{
    // Closed in delete mode with nothing left to delete, it ends delete mode.
    m_box.Show(texts, EBoxButtons::Ok, [this](EBoxAnswer) { EndDeleteModeIfNothingDeletable(); });
}

void CGuestbookScreen::GoBackFromFirstPage()
{
    GetScreenManager()->GoBack(0, nullptr);
}

void CGuestbookScreen::OnEntryTapped(ERowPart part, int index)
{
    if (m_deleteMode) {
        CheckRepliesOf(GetGroups(), index);
        return;
    }
    const CSimpleArray<CGuestbookEntryItem>& entries = m_listRequest.GetList().entries;
    if (index < 0 || index >= entries.GetSize()) {
        return;
    }
    if (part == ERowPart::Row) {
        RequestMemberMainId(entries[index].writer_id);
    } else if (part == ERowPart::Reply) {
        m_selectedIndex = index;
        OpenWriteForm(EForm::Reply, false);
    }
}

// Deleting.

void CGuestbookScreen::CollectSelectedReplies()
{
    const CSimpleArray<CGuestbookEntryItem>& entries = m_listRequest.GetList().entries;
    for (int i = 0; i < entries.GetSize(); ++i) {
        const CGuestbookEntryItem& entry = entries[i];
        if (m_run.GetEntryIds().Find(entry.item_seq) < 0) {
            continue;
        }
        for (int r = 0; r < entry.replies.GetSize(); ++r) {
            m_run.AddReplyOnce(CIdPair{entry.item_seq, entry.replies[r].reply_item_seq});
        }
    }
}

void CGuestbookScreen::SubmitReplyDelete(const CString& year, const CIdPair& pair)
{
    m_replyDeleteRequest.SetOwnerId(GetOwnerId());
    m_replyDeleteRequest.SetYear(year);
    m_replyDeleteRequest.SetEntryNo(pair.entryId);
    m_replyDeleteRequest.SetReplyNo(pair.replyId);
    m_calls.Submit(m_replyDeleteRequest, kWriteAnswers, &CGuestbookScreen::DeleteNextSelected);
}

void CGuestbookScreen::SubmitEntryDelete(const CString& year, const CString& entryId)
{
    m_deleteRequest.SetOwnerId(GetOwnerId());
    m_deleteRequest.SetYear(year);
    m_deleteRequest.SetEntryNo(entryId);
    m_calls.Submit(m_deleteRequest, kDeleteAnswers, &CGuestbookScreen::DeleteNextSelected);
}

void CGuestbookScreen::ReopenAfterDeleting()
{
    // The rows checked (entries and replies alike) against the entries the page showed. As many,
    // more than one: the page before it (the first stays the first), still in delete mode. As
    // many, one: the same page again, still in delete mode; left empty, its navigator leads back.
    // Otherwise the same page, delete mode over. Whatever page shows, nothing deleted is lost.
    const int shown = m_listRequest.GetList().p_vi_num;
    if (shown == m_chosenCount && shown > 1) {
        m_page = std::max(m_page - 1, 0);
    } else if (shown != m_chosenCount || shown != 1) {
        m_deleteMode = false;
    }
    Reopen(EGuestbookKind::Page, m_mode, m_deleteMode);
}

void CGuestbookScreen::OnNothingDeletable()
{
    // At once, under the box's button.
    m_deleteMode = false;
    BuildPage();
    Invalidate();
}

// The content frame.

std::span<const SOwnerEntry> CGuestbookScreen::GetOwnerEntries() const
{
    return kOwnerEntries;
}

int CGuestbookScreen::GetPlannedMenuRows() const
{
    return (IsOwnPage() ? 7 : 9) - (m_deleteMode ? 1 : 0);
}

void CGuestbookScreen::EnterDeleteModeFromMenu()
{
    if (!IsOwnPage()) {
        // On another member's guestbook only the member's own entries may go.
        m_mode = EGuestbookFilter::OwnEntries;
        m_pendingMode = EGuestbookFilter::OwnEntries;
    }
    Reopen(EGuestbookKind::Page, m_mode, true);
}

void CGuestbookScreen::OpenOwnerAlbum(SAlbumListOpening album)
{
    m_results.OpenForResult(SAlbumListFor<EAlbumListKind::FromContent>{.list = std::move(album)},
                            [this](const SGuestbookOpening& back) { OpenWith(back); });
}

void CGuestbookScreen::OpenOwnerContact()
{
    RequestHomeMain();
}

CPage* CreateGuestbookScreen(SGuestbookOpening opening)
{
    return new CGuestbookScreen(std::move(opening));
}
