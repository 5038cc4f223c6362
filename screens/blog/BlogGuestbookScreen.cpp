#include "screens/blog/BlogGuestbookScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ComboButton.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/MessageBoxes.h"
#include "ui/PageNavigator.h"
#include "ui/ReplyRow.h"
#include "ui/TextButton.h"
#include "ui/TitleBar.h"

#include <algorithm>

namespace {

// A block notice is the kit's to show; any other failure is the screen's to go on from.
bool IsNoBlockNotice(const CApiRequest& request)
{
    return !IsBlockAnswer(request.GetErrorInfo());
}

// The blog's menus, whatever the answer: before the page, for the guestbook's name (a menu list
// that fails or has none still lets the page load); from the menu tab, for the menu, which opens
// all the same (without the blog's boards when they did not come). A block notice is the blocked
// screen's.
constexpr SAnswerRow kMenuAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Content, .when = &IsNoBlockNotice},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Quiet, .pending = EPending::Complete},
};
// The page: its entries or nothing written; a guestbook not in use says so. A failure shows the
// screen (empty) under the service's description, else the generic text with the status;
// closing it opens the owner's blog home.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200 | ANSWER_204, .step = EAnswerStep::Content},
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed, .when = &IsNoBlockNotice},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .close = EBoxClose::Reports,
     .descriptionPrefix = u""},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = kServiceUnavailableStatusLastText,
     .textChoice = EBoxText::RowTextWithStatus,
     .close = EBoxClose::Reports},
};
// A new entry: refused, the form stays with its text. Not the way of the page's and the reply's
// failures, whose box leads to the owner's blog home: the form would be gone by then, and with it
// the text the member typed and the service never stored.
constexpr SAnswerRow kWriteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableStatusLastText,
     .textChoice = EBoxText::RowTextWithStatus},
};
// A reply: refused, the list shows again under the service's description (503) or the generic
// text with the status; closing the box opens the owner's blog home, as after a failed page.
constexpr SAnswerRow kReplyAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_503,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .close = EBoxClose::Reports,
     .descriptionPrefix = u""},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = kServiceUnavailableStatusLastText,
     .textChoice = EBoxText::RowTextWithStatus,
     .close = EBoxClose::Reports},
};
// One deletion of a run: refused, the run stops; closing the box opens the owner's blog home, as
// after a failed page or reply (the guestbook under it asks for its page again when shown).
constexpr SAnswerRow kDeleteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableStatusLastText,
     .textChoice = EBoxText::RowTextWithStatus,
     .close = EBoxClose::Reports},
};

// The blog menu's logout: asked under its own title, Yes starts over without a further notice.
constexpr SLogoutTexts kGuestbookLogout{u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.",
                                        u"로그아웃", false};

constexpr const char16_t* kWriteTitle = u"방명록쓰기";
constexpr const char16_t* kReplyTitle = u"댓글 작성";

// An opening's kind as the screen knows it (a kind from outside may be any number).
bool IsBlogGuestbookKind(EBlogGuestbookKind kind)
{
    switch (kind) {
    case EBlogGuestbookKind::ById:
    case EBlogGuestbookKind::Blog:
    case EBlogGuestbookKind::Page:
    case EBlogGuestbookKind::FromProfile:
        return true;
    }
    return false;
}

int ReadNumber(const CString& text)
{
    return _wtoi(text.GetString());
}

} // namespace

const SBlogMenuLook CBlogGuestbookScreen::kMenuLook{
    .ownTest = EBlogOwnTest::BlogIdOnly,
    .contactEntry = true,
    .answers = kMenuAnswers,
    .logout = &kGuestbookLogout,
    .boardsOnly = true,
    .blogHome = EBlogHomeOpening::OnTop,
};

CBlogGuestbookScreen::CBlogGuestbookScreen(SBlogGuestbookOpening opening)
    : CTypedScreen(TBlogGuestbookOpening{opening}, opening.mode, opening.deleteMode, kMenuLook)
{}

CBlogGuestbookScreen::CBlogGuestbookScreen(SBlogGuestbookFromBlogOpening opening)
    : CTypedScreen(TBlogGuestbookOpening{opening}, opening.guestbook.mode, opening.guestbook.deleteMode,
                   kMenuLook)
{}

// Opening and the forms.

void CBlogGuestbookScreen::OnOpening(const TBlogGuestbookOpening& opening)
{
    const auto* fromBlog = std::get_if<SBlogGuestbookFromBlogOpening>(&opening);
    Adopt(fromBlog != nullptr ? fromBlog->guestbook : std::get<SBlogGuestbookOpening>(opening));
    LoadOrCancel();
}

void CBlogGuestbookScreen::OnShownAgain()
{
    // Shown again (also after the service-blocked screen, when a form was open: the form is gone),
    // with the kind it was opened with.
    LoadOrCancel();
}

bool CBlogGuestbookScreen::Adopt(const SBlogGuestbookOpening& opening)
{
    m_kind = opening.kind;
    if (!IsBlogGuestbookKind(opening.kind)) {
        return false;
    }
    if (opening.kind == EBlogGuestbookKind::Page) {
        m_year = opening.year > 0 ? opening.year : m_currentYear;
        m_page = std::max(opening.page, 0);
    }
    m_ownerId = opening.ownerId;
    m_ownerName = opening.ownerName;
    m_ownerHomeId = opening.ownerHomeId;
    return true;
}

void CBlogGuestbookScreen::LoadOrCancel()
{
    if (m_ownerId.IsEmpty()) {
        // Nobody's guestbook to show: the opening ends instead of waiting for nothing.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    RequestMenuList();
}

void CBlogGuestbookScreen::OpenForm(EForm form)
{
    // Several lines, no initial text, no length limit, the secret box, some text needed.
    m_results.OpenForResult(STextInputOpening{.handBack = EHandBack::ToOpener,
                                              .title = form == EForm::Reply ? kReplyTitle : kWriteTitle,
                                              .secret = ESecretOption::Shown},
                            ToInputHandler(form));
}

CScreenResults::THandler<CInputResult> CBlogGuestbookScreen::ToInputHandler(EForm form)
{
    return [this, form](const CInputResult& input) { OnInputResult(form, input); };
}

void CBlogGuestbookScreen::OnInputResult(EForm form, const CInputResult& input)
{
    if (input.m_code != INPUT_RESULT_CONFIRMED) {
        BuildPage();
        GetScreenManager()->CompleteTransition();
        return;
    }
    // A refused entry leaves the form on top with the text, and what it hands back next comes here
    // too.
    if (form == EForm::Reply) {
        RequestReplyWrite(m_selectedIndex, input.m_text, input.m_secret);
    } else {
        RequestWrite(input.m_text, input.m_secret);
    }
}

void CBlogGuestbookScreen::ReopenAt(int year, int page)
{
    SBlogGuestbookOpening opening = GetReopening(EBlogGuestbookKind::Page, m_pendingMode, m_deleteMode);
    opening.year = year;
    opening.page = page;
    ReplaceWithGuestbook(std::move(opening));
}

void CBlogGuestbookScreen::ReopenWith(EBlogGuestbookKind kind, EGuestbookFilter mode, bool deleteMode)
{
    ReplaceWithGuestbook(GetReopening(kind, mode, deleteMode));
}

void CBlogGuestbookScreen::ReplaceWithGuestbook(SBlogGuestbookOpening opening)
{
    if (std::holds_alternative<SBlogGuestbookFromBlogOpening>(GetOpening())) {
        ReplaceWith(SBlogGuestbookFromBlogOpening{.guestbook = std::move(opening)});
    } else {
        ReplaceWith(std::move(opening));
    }
}

SBlogGuestbookOpening CBlogGuestbookScreen::GetReopening(EBlogGuestbookKind kind, EGuestbookFilter mode,
                                                         bool deleteMode) const
{
    SBlogGuestbookOpening opening{.kind = kind, .mode = mode, .deleteMode = deleteMode};
    opening.ownerId = m_ownerId;
    opening.ownerName = m_ownerName;
    opening.ownerHomeId = m_ownerHomeId;
    return opening;
}

void CBlogGuestbookScreen::OpenOwnerHome(const CString& id)
{
    // A blog id opens the blog home, any other id (an empty one too) the home page.
    OpenMainHomeOf(id, EHomeKind::ById, EBlogHomeKind::Blog);
}

void CBlogGuestbookScreen::OnActivated(bool active)
{
    if (!active) {
        RemoveAllChildren();
        return;
    }
    if (ReopenForChosenFilter()) {
        return;
    }
    if (GetChildCount() == 0) {
        // Back on top without a new argument (a screen opened over it did not open after all):
        // the page again, so that the member has the bars and a way back.
        BuildPage();
    }
}

// The calls.

void CBlogGuestbookScreen::RequestMenuList()
{
    m_menuRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_menuRequest, kMenuAnswers, &CBlogGuestbookScreen::OnMenuAnswer);
}

void CBlogGuestbookScreen::RequestList()
{
    CString year;
    year.Format(u"%d", m_year);
    CString page;
    page.Format(u"%d", m_page + 1);
    CString perPage;
    perPage.Format(u"%d", kPerPage);
    m_listRequest.SetOwnerId(m_ownerId.GetString());
    m_listRequest.SetGuestbookNo(year.GetString());
    m_listRequest.SetPage(page.GetString());
    m_listRequest.SetPerPage(perPage.GetString());
    // The member's own entries only, or every entry.
    const CString search =
        m_mode == EGuestbookFilter::OwnEntries ? ReadSettingValue(kSettingMyId) : CString();
    m_listRequest.SetSearch(search.GetString());
    m_listRequest.SetShowAll(u"y");
    m_calls.Submit(m_listRequest, kListAnswers, &CBlogGuestbookScreen::OnListAnswer,
                   {.boxClosed = &CBlogGuestbookScreen::OnFailureBoxClosed});
}

void CBlogGuestbookScreen::RequestWrite(const CString& text, int secret)
{
    CString year;
    year.Format(u"%d", m_currentYear);
    m_writeRequest.SetOwnerId(m_ownerId.GetString());
    m_writeRequest.SetGuestbookNo(year.GetString());
    m_writeRequest.SetText(text.GetString());
    m_writeRequest.SetSecretYn(secret != 0 ? u"1" : u"0");
    m_writeRequest.SetTexticonYn(u"");
    m_writeRequest.SetAnonymousName(u"");
    m_writeRequest.SetAnonymousPassword(u"");
    m_calls.Submit(m_writeRequest, kWriteAnswers, &CBlogGuestbookScreen::OnWritten);
}

void CBlogGuestbookScreen::RequestReplyWrite(int index, const CString& text, int secret)
{
    const CBlogGuestbookItem* entry = GetElement(index);
    if (entry == nullptr) {
        BuildPage();
        GetScreenManager()->CompleteTransition();
        return;
    }
    m_replyRequest.SetOwnerId(m_ownerId.GetString());
    // A reply belongs to its entry's year, whichever year is shown.
    m_replyRequest.SetGuestbookNo(entry->write_dt.Left(4).GetString());
    m_replyRequest.SetEntryNo(entry->list_no.GetString());
    m_replyRequest.SetListNo(entry->list_no.GetString());
    m_replyRequest.SetWriterId(ReadSettingValue(kSettingMyBlogId).GetString());
    m_replyRequest.SetText(text.GetString());
    m_replyRequest.SetSecretYn(secret != 0 ? u"1" : u"0");
    m_calls.Submit(m_replyRequest, kReplyAnswers, &CBlogGuestbookScreen::OnWritten,
                   {.arrived = &CBlogGuestbookScreen::OnReplyArrived,
                    .boxClosed = &CBlogGuestbookScreen::OnFailureBoxClosed});
}

void CBlogGuestbookScreen::OnReplyArrived()
{
    if (ClassifyAnswer(m_replyRequest) != ANSWER_200) {
        // The form is left: the list shows again under the failure's box.
        BuildPage();
    }
}

void CBlogGuestbookScreen::OnWritten()
{
    RequestList();
}

void CBlogGuestbookScreen::OnMenuAnswer()
{
    if (m_menuRequest.GetStatus() == 200) {
        const CSimpleArray<CBlogMenuRecord>& menus = m_menuRequest.GetMenus().menus;
        for (int i = 0; i < menus.GetSize(); ++i) {
            if (menus[i].require_type == CBlogOptionsMenu::kRequireGuestbook) {
                m_guestbookTitle = menus[i].menu_nm;
                break;
            }
        }
    }
    RequestList();
}

void CBlogGuestbookScreen::OnListAnswer(EAnswerStep step)
{
    if (step == EAnswerStep::Closed) {
        m_menuOff = true;
    } else if (m_listRequest.GetStatus() == 204) {
        // Nothing written: no list.
        m_listRequest.GetGuestbook().Clear();
    }
    m_listShown = true;
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CBlogGuestbookScreen::OnFailureBoxClosed(EBoxAnswer /*answer*/)
{
    OpenOwnerHome(m_ownerId);
}

void CBlogGuestbookScreen::OnDeleteRefused(EBoxAnswer answer)
{
    // The run stopped half way: nothing of it is sent again. Shown again, the page is the
    // service's, not the one the run began on.
    m_run.Clear();
    OnFailureBoxClosed(answer);
}

// Commands.

void CBlogGuestbookScreen::GoBackFromFirstPage()
{
    // Opened at a page of its own (another year, or after a deletion) or from the profile, the
    // guestbook tells the screen below whose blog it showed, by the blog home's opening; opened
    // by the blog screens, their menus, the news or a launch, it goes back with nothing. The
    // opening is handed only to a screen that takes it (the blog home, the profile, which open
    // the guestbook for it): the others would read it as what they are shown again with (a
    // board, a comment page, a form's text) and go wrong, so they are given nothing and show
    // what they showed.
    const std::optional<EBlogGuestbookKind> kind = m_kind;
    const bool tellsBlog = kind == EBlogGuestbookKind::Page || kind == EBlogGuestbookKind::FromProfile;
    const auto* fromBlog = std::get_if<SBlogGuestbookFromBlogOpening>(&GetOpening());
    if (tellsBlog && fromBlog != nullptr) {
        HandBackFor(*fromBlog, 0, SBlogHomeOpening{.kind = EBlogHomeKind::FromContent, .ownerId = m_ownerId});
        return;
    }
    GetScreenManager()->GoBack(0, nullptr);
}

void CBlogGuestbookScreen::OnEntryTapped(ERowPart part, int index)
{
    if (part == ERowPart::CheckBox) {
        CheckRepliesOf(GetGroups(), index);
        return;
    }
    const CBlogGuestbookItem* entry = GetElement(index);
    if (entry == nullptr || m_deleteMode) {
        return;
    }
    if (part == ERowPart::Row) {
        m_selectedIndex = index;
        OpenOwnerHome(entry->writer_main_id);
    } else if (part == ERowPart::Reply) {
        m_selectedIndex = index;
        OpenForm(EForm::Reply);
    }
}

void CBlogGuestbookScreen::OnReplyTapped(ERowPart part, int place)
{
    // The writer of a reply (a reply row that offers its writer; its check box leads nowhere).
    if (m_deleteMode || part != ERowPart::Row) {
        return;
    }
    if (const CBlogGuestbookItem* reply = GetElement(place)) {
        m_selectedIndex = place;
        OpenOwnerHome(reply->writer_main_id);
    }
}

const CBlogGuestbookItem* CBlogGuestbookScreen::GetElement(int index)
{
    const CSimpleArray<CBlogGuestbookItem>& elements = m_listRequest.GetGuestbook().entries;
    return index >= 0 && index < elements.GetSize() ? &elements[index] : nullptr;
}

// Deleting.

void CBlogGuestbookScreen::EnterDeleteMode()
{
    m_deleteMode = true;
    if (IsOwnBlog()) {
        ReopenAt(m_year, m_page);
        return;
    }
    // On another member's blog only the member's own entries may go.
    m_pendingMode = EGuestbookFilter::OwnEntries;
    if (m_mode != EGuestbookFilter::OwnEntries) {
        ReopenWith(EBlogGuestbookKind::ById, EGuestbookFilter::OwnEntries, true);
        m_mode = EGuestbookFilter::OwnEntries;
        return;
    }
    RebuildPageLater();
}

void CBlogGuestbookScreen::CollectSelectedReplies()
{
    // Every reply of a ticked entry goes first, ticked or not.
    const CSimpleArray<CBlogGuestbookItem>& elements = m_listRequest.GetGuestbook().entries;
    const CString* entryId = nullptr;
    for (int i = 0; i < elements.GetSize(); ++i) {
        const int replyNo = ReadNumber(elements[i].reply_no);
        if (replyNo == 0) {
            const bool ticked = m_run.GetEntryIds().Find(elements[i].item_seq) >= 0;
            entryId = ticked ? &elements[i].item_seq : nullptr;
        } else if (replyNo > 0 && entryId != nullptr) {
            m_run.AddReplyOnce(CIdPair{*entryId, elements[i].item_seq});
        }
    }
}

void CBlogGuestbookScreen::SubmitReplyDelete(const CString& year, const CIdPair& pair)
{
    m_replyDeleteRequest.SetOwnerId(m_ownerId.GetString());
    m_replyDeleteRequest.SetGuestbookNo(year.GetString());
    m_replyDeleteRequest.SetEntryNo(pair.entryId.GetString());
    m_replyDeleteRequest.SetReplyNo(pair.replyId.GetString());
    m_calls.Submit(m_replyDeleteRequest, kDeleteAnswers, &CBlogGuestbookScreen::DeleteNextSelected,
                   {.boxClosed = &CBlogGuestbookScreen::OnDeleteRefused});
}

void CBlogGuestbookScreen::SubmitEntryDelete(const CString& year, const CString& entryId)
{
    m_deleteRequest.SetOwnerId(m_ownerId.GetString());
    m_deleteRequest.SetGuestbookNo(year.GetString());
    m_deleteRequest.SetEntryNo(entryId.GetString());
    m_calls.Submit(m_deleteRequest, kDeleteAnswers, &CBlogGuestbookScreen::DeleteNextSelected,
                   {.boxClosed = &CBlogGuestbookScreen::OnDeleteRefused});
}

void CBlogGuestbookScreen::ReopenAfterDeleting()
{
    // Everything on a page after the first deleted: the page before it.
    const int shown = m_listRequest.GetGuestbook().entries.GetSize();
    if (shown == m_chosenCount && shown > 1) {
        m_page = std::max(m_page - 1, 0);
    }
    m_deleteMode = false;
    ReopenAt(m_year, m_page);
}

CPage* CreateBlogGuestbookScreen(SBlogGuestbookOpening opening)
{
    return new CBlogGuestbookScreen(std::move(opening));
}
