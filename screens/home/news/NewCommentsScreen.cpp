/*
 * Asks the service for one page of new comments, lays them out in groups by day and leads from a
 * tapped comment to the place it was written. Each showing loads the seen state and sends the list
 * request; the answer rebuilds all controls in BuildList and then completes the transition. Rows
 * keep only an index into the list held by m_listRequest, so a tap and the later owner answer both
 * look the comment up there again. A tap takes two steps: OpenComment asks for the main home of
 * the place's owner, and OnOwnerMainIdLoaded compares the answer with the id asked about to choose
 * OpenDirectly or OpenHomeChoice.
 */
#include "screens/home/news/NewCommentsScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoCommentsResult.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/news/NewsNavigation.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CountCaptionRow.h"
#include "ui/NewsMenuBar.h"
#include "ui/PageNavigator.h"
#include "ui/VerticalPanel.h"

#include "service/xml/CommentUpdateItem.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kDayLength = 10; // "YYYY-MM-DD"
constexpr int kTimeLength = 5; // "HH:MM"
// The bottom edge of the count row, which starts at 72 and is 75 high.
constexpr int kListTop = 147;
constexpr int kListBottomSpace = 228; // the count row above, the tab bar below
// Height kept for the page navigator when deciding whether it fits under the list without
// scrolling.
constexpr int kNavigatorSpace = 81;
constexpr int kGroupX = 15;
constexpr int kGroupWidth = 450;

constexpr const char16_t* kEmptyText =
    u"새로 등록된 댓글이 없습니다.\n이음 물결넘기 후 사진 또는 다이어리에 댓글을 남겨보세요";

// The page of comments. A failure that explains itself ends the opening; any other shows the
// page (empty) under its message, whose closing leads to the notification screen.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .descriptionPrefix = u""},
    {.statuses = ANSWER_306,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = u"등록된 댓글이 없습니다.",
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = kServiceUnavailableTabbedText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
};
// The main home of the comment's place.
constexpr SAnswerRow kMainIdAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_SERVICE | ANSWER_410,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableSpacedText},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableSpacedText,
     .textChoice = EBoxText::RowText},
};

CString FormatNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

} // namespace

CNewCommentsScreen::~CNewCommentsScreen()
{
    // The destructor body runs before the members are destroyed, so the controls go while the
    // requests and m_calls still exist.
    m_controls.DeleteAll();
}

// The category serves twice: as the row's kind, and in OpenComment to pick which id of the item
// names the owner. Service codes fold together here, so code 500 on the member's own blog and code
// 100 both give 1; anything that must tell the places apart has to read the service code instead.
// An unknown or unreadable code gives 0.
int CNewCommentsScreen::GetCategory(const CCommentUpdateItem& item, const CString& ownBlogId)
{
    switch (ReadServiceCode(item.comment_svc)) {
    case 100:
        return 1;
    case 400:
        // Without a home id the category is 5, which makes OpenComment ask about comment_id
        // instead of the empty comment_home_id.
        return item.comment_home_id.IsEmpty() ? 5 : 1;
    case 500:
        return item.comment_home_id == ownBlogId ? 1 : 2;
    case 700:
        return 2;
    case 3:
    case 5:
    case 603:
        return 3;
    case 1:
    case 601:
        return 4;
    default:
        return 0;
    }
}

// Categories 0, 2 and 5 are never replies. The category must come from GetCategory for the same
// item, as it decides which fields are compared.
bool CNewCommentsScreen::IsReplyItem(const CCommentUpdateItem& item, int category)
{
    switch (category) {
    case 1:
        // Signs are ignored: an upper number of 12 with an own number of -12 is a plain comment,
        // while 12 with 15 is a reply to comment 12.
        return std::abs(item.comment_upper_comment_seq) != std::abs(item.comment_comment_seq);
    case 3:
    case 4:
        return item.comment_parent_reply_seq != 0;
    default:
        return false;
    }
}

// The argument is not needed, as the constructor has already put its page into m_page. The first
// opening and every return to the screen therefore run the same steps, and a return fetches the
// list anew.
void CNewCommentsScreen::OnOpening(const SNewCommentsOpening& /*opening*/)
{
    OnShownAgain();
}

void CNewCommentsScreen::OnShownAgain()
{
    // The member is set before Load, so that the state read belongs to the id in the settings now.
    m_updateState.SetMember(ReadSettingValue(kSettingMyId), u"update");
    m_updateState.Load();
    RequestList();
}

void CNewCommentsScreen::RequestList()
{
    m_listRequest.SetMyId(ReadSettingValue(kSettingMyId));
    // m_page counts from 0 and the request from 1: page 0 here is asked for as page 1.
    m_listRequest.SetPage(m_page + 1);
    m_calls.Submit(m_listRequest, kListAnswers, &CNewCommentsScreen::OnList);
}

// The seen state is saved first. The controls are deleted only after CScreen::Release, so whatever
// the base class does with the page still finds them alive.
void CNewCommentsScreen::Release()
{
    m_updateState.Save();
    CScreen::Release();
    DeleteControls();
}

void CNewCommentsScreen::DeleteControls()
{
    m_controls.DeleteAll();
}

void CNewCommentsScreen::OnList()
{
    BuildList();
    // The page is built before the transition completes, so it is never completed on an empty or
    // stale screen.
    GetScreenManager()->CompleteTransition();
}

// The rows of kListAnswers marked EBoxClose::Reports lead here. The rows of kMainIdAnswers do not
// set it, as a failed owner lookup is no reason to leave the news.
void CNewCommentsScreen::OnAnswerBoxClosed(CApiRequest& /*request*/, EBoxAnswer /*answer*/)
{
    OpenNotificationScreen();
}

// The tab number is not looked at, because kTabs has a single ScreensOwn tab.
void CNewCommentsScreen::OnOwnTab(int /*tab*/)
{
    OpenOwnMainHome(EHomeKind::ById, EBlogHomeKind::Blog, EScreenPlace::OnTop, m_page);
}

void CNewCommentsScreen::BuildList()
{
    // This runs again on each answer, so the old page goes first. The children are detached before
    // they are deleted, or the screen would be left holding pointers to dead controls.
    RemoveAllChildren();
    DeleteControls();
    AddNewsMenuBar(*m_controls.Add(new CNewsMenuBar), *this, ID_MENU_BAR, NEWS_MENU_COMMENTS);
    const CCommentUpdateListResult& list = m_listRequest.GetList();
    // The smaller of the announced count and the items received bounds the loop: a count of 10
    // with 7 items gives 7.
    const int count = std::min(list.count, list.comments.GetSize());
    // BuildComments needs at least one item, so a count of zero or less has to end up here.
    if (list.tot_count == 0 || count <= 0) {
        BuildEmptyState();
    } else {
        BuildComments(count);
    }
    // -1 matches no tab of ENewsTab, whereas the notification screen passes NEWS_TAB_NEWS in this
    // place.
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, CString(), -1, this);
    Invalidate();
}

void CNewCommentsScreen::BuildEmptyState()
{
    AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, RECT{0, 187, 480, 428}, kEmptyText, m_emptyStyle);
    // With its top at 345 the button reaches down to 396, inside the message's rectangle, which
    // ends at 428.
    AddFriendListButton(m_controls, *this, ID_EMPTY_BUTTON, 345, kTabs, *this);
}

// The count must be at least 1 and no more than the items in the list. Groups form only from
// neighbouring items of the same day, so a day that came back later in the list would get a second
// group.
void CNewCommentsScreen::BuildComments(int count)
{
    const CCommentUpdateListResult& list = m_listRequest.GetList();
    auto* countRow = m_controls.Add(new CCountCaptionRow);
    // This is the service's total, not the number of rows built below, so it can be larger than
    // what the page shows.
    countRow->m_count = list.tot_count;
    countRow->SetCaption(u" 건의 반가운 댓글 ");
    countRow->Create(ID_COUNT, 0, 72, 480, 75);
    AddChild(countRow);

    // On a page 800 high the view runs from 147 to 147 + 800 - 228 = 719, leaving 81 at the
    // bottom.
    const RECT view{0, kListTop, GetWidth(), kListTop + GetPageHeight(*this) - kListBottomSpace};
    CVerticalPanel* panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    const CString ownBlogId = ReadSettingValue(kSettingMyBlogId);
    CCommentListPanel* group = nullptr;
    CString day;
    int groupId = ID_FIRST_GROUP;
    for (int i = 0; i < count; ++i) {
        const CCommentUpdateItem& item = list.comments[i];
        // The first ten characters are the day and the last five the time: "2011-03-04 12:30"
        // gives "2011-03-04" and "12:30". A text ending in seconds would show the wrong part as
        // the time.
        const CString itemDay = item.comment_write_dt.Left(kDayLength);
        if (group == nullptr || itemDay != day) {
            // A group joins the panel only when the next day begins and its rows are complete. The
            // last group has no next day and is appended after the loop.
            if (group != nullptr) {
                panel->AppendChild(group);
            }
            day = itemDay;
            group = m_controls.Add(new CCommentListPanel);
            group->SetCaption(day);
            // Group ids count up from 14, so 186 groups fit before they would reach ID_ROW at 200.
            // The rows all share ID_ROW and are told apart by their index.
            group->Create(groupId++, kGroupX, 0, kGroupWidth, 0);
        }
        const int category = GetCategory(item, ownBlogId);
        auto* row = m_controls.Add(new CCommentEntryRow);
        row->SetSubText(IsReplyItem(item, category) ? u"님 댓글의댓글" : u"님 댓글");
        row->SetWriterName(item.comment_name);
        row->SetKind(category);
        row->SetMode(CCommentEntryRow::MODE_SECOND);
        row->SetDate(item.comment_write_dt.Right(kTimeLength));
        row->SetMarked(0);
        row->SetBodyText(item.comment_content);
        row->SetIndex(i);
        // The handler keeps the index rather than a reference to the item, since the list can be
        // loaded again; OpenComment checks the index against the list of that moment.
        row->m_tapped.Set([this, i](ERowPart part) {
            if (part == ERowPart::Row || part == ERowPart::Second) {
                OpenComment(i);
            }
        });
        row->Create(ID_ROW, 0, 15, kGroupWidth, 0);
        group->AppendRow(row);
    }
    panel->AppendChild(group);
    // True when the list and the navigator fit into the view together. On a page 800 high the view
    // is 572 high: content ending at 400 gives 481 and is fixed, content ending at 491 gives
    // exactly 572 and is not.
    const bool fixed = GetContentBottom(*panel) + kNavigatorSpace < GetPageHeight(*this) - kListBottomSpace;
    // A choice with a year flag starts again at page 0; any other opens the page chosen.
    AddListNavigator(
        m_controls, *this, panel, ID_NAVIGATOR,
        [this](CPageChoice choice) { OpenPage(choice.yearFlag != 0 ? 0 : choice.page); }, list.tot_page,
        m_page, fixed);
}

// Turning a page puts a new screen in place of this one, so pages do not pile up in the history
// and m_page stays the same for a screen's whole life.
void CNewCommentsScreen::OpenPage(int page)
{
    GetScreenManager()->ReplaceTopScreen(NewScreen(SNewCommentsOpening{.page = page}), nullptr);
}

void CNewCommentsScreen::OpenComment(int index)
{
    const CSimpleArray<CCommentUpdateItem>& comments = m_listRequest.GetList().comments;
    if (index < 0 || index >= comments.GetSize()) {
        return;
    }
    // Kept for OnOwnerMainIdLoaded, which gets no argument telling it which comment was tapped.
    m_currentItem = index;
    const CCommentUpdateItem& item = comments[index];
    switch (GetCategory(item, ReadSettingValue(kSettingMyBlogId))) {
    case 1:
    case 2:
        m_askedMemberId = item.comment_home_id;
        break;
    case 3:
    case 4:
        m_askedMemberId = item.comment_tid;
        break;
    case 5:
        m_askedMemberId = item.comment_id;
        break;
    default:
        // Nothing of its own to ask about: the member asked last is asked again.
        break;
    }
    // m_askedMemberId is also what the answer is compared with, so it must not change while the
    // call runs.
    m_mainIdRequest.SetMemberId(m_askedMemberId);
    m_calls.Submit(m_mainIdRequest, kMainIdAnswers, &CNewCommentsScreen::OnOwnerMainIdLoaded);
}

void CNewCommentsScreen::OnOwnerMainIdLoaded()
{
    const CSimpleArray<CCommentUpdateItem>& comments = m_listRequest.GetList().comments;
    // Checked again, because the list may have changed between the tap and this answer.
    if (m_currentItem < 0 || m_currentItem >= comments.GetSize()) {
        return;
    }
    const CCommentUpdateItem& item = comments[m_currentItem];
    // When the owner's main home is the very id asked about, the comment lies in that main home
    // and can be opened at once.
    if (m_askedMemberId == m_mainIdRequest.GetMainId().main_id) {
        OpenDirectly(item);
    } else {
        OpenHomeChoice(item);
    }
}

// Chooses by service code, not by category, since a category can cover several kinds of place. A
// code without a case opens nothing.
void CNewCommentsScreen::OpenDirectly(const CCommentUpdateItem& item)
{
    CScreenManager* screens = GetScreenManager();
    switch (ReadServiceCode(item.comment_svc)) {
    case 400:
        screens->OpenScreen(NewScreen(SGuestbookOpening{.kind = EGuestbookKind::CommentNews,
                                                        .ownerId = item.comment_id,
                                                        .ownerName = item.comment_svc_text,
                                                        .year = item.comment_year}),
                            nullptr);
        break;
    case 100:
    case 700:
        // The post goes on to its comments, which hand back the blog home's opening as the blog
        // home's comments do: the news is shown again as it was.
        m_results.OpenForResult(
            SBlogCommentNoticeOpening{.post = {.kind = EBlogPostKind::FromComment,
                                               .blogId = item.comment_home_id,
                                               .postNo = FormatNumber(item.comment_post_seq),
                                               .ownerName = item.comment_svc_text}},
            LeftWithoutChoice<SBlogHomeOpening>());
        break;
    case 3:
    case 5:
    case 603:
        // No date: the comment page fetches the entry itself.
        screens->OpenScreen(NewScreen(SDiaryItemOpening{.ownerId = item.comment_tid,
                                                        .ownerName = item.comment_svc_text,
                                                        .folderNo = FormatNumber(item.comment_board_no),
                                                        .itemNo = FormatNumber(item.comment_item_seq)}),
                            nullptr);
        break;
    case 1:
    case 601:
        // The photo the comments hand back, left or after deletions, leaves the news as they were
        // (asked for again).
        m_results.OpenForResult(SPhotoCommentsOpening{.kind = EPhotoCommentsKind::FromCommentNews,
                                                      .key = {.ownerId = item.comment_tid,
                                                              .ownerName = item.comment_svc_text,
                                                              .folderNo = FormatNumber(item.comment_board_no),
                                                              .itemNo = FormatNumber(item.comment_item_seq)}},
                                LeftWithoutChoice<SPhotoCommentsLeft>(),
                                LeftWithoutChoice<SPhotoCommentsDeleted>());
        break;
    case 500:
        screens->OpenScreen(NewScreen(SBlogGuestbookOpening{.kind = EBlogGuestbookKind::ById,
                                                            .ownerId = item.comment_home_id,
                                                            .ownerName = item.comment_svc_text}),
                            nullptr);
        break;
    default:
        break;
    }
}

// Reached when the owner's main home is a different one from the place of the comment. The
// mainHome given is therefore the other kind: a blog comment names HomePage, while a diary, photo
// or code 400 comment names Blog.
void CNewCommentsScreen::OpenHomeChoice(const CCommentUpdateItem& item)
{
    struct SChoice
    {
        // Points into the item passed in, so it is valid only as long as that item is.
        const CString* personId;
        const char16_t* label;
        const char16_t* code;
        EMainHome mainHome;
    };
    SChoice choice{};
    switch (ReadServiceCode(item.comment_svc)) {
    case 400:
        choice = {&item.comment_id, u"방명록", u"5", EMainHome::Blog};
        break;
    case 100:
    case 700:
        choice = {&item.comment_home_id, u"블로그 댓글", u"2", EMainHome::HomePage};
        break;
    case 3:
    case 5:
    case 603:
        choice = {&item.comment_tid, u"다이어리 댓글", u"3", EMainHome::Blog};
        break;
    case 1:
    case 601:
        choice = {&item.comment_tid, u"사진첩 댓글", u"4", EMainHome::Blog};
        break;
    case 500:
        choice = {&item.comment_home_id, u"방명록", u"1", EMainHome::HomePage};
        break;
    default:
        // Returning here also keeps the null personId of an unfilled choice from being
        // dereferenced below.
        return;
    }
    GetScreenManager()->OpenScreen(NewScreen(SHomeChoiceOpening{.personId = *choice.personId,
                                                                .personName = item.comment_svc_text,
                                                                .boardLabel = choice.label,
                                                                .mainHome = choice.mainHome}),
                                   nullptr);
}
