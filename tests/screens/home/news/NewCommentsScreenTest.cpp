// The new comments screen against the local service: the day groups and kinds of the comments,
// where a tapped comment leads, the failed answers, and the comment seen-state file.
#include "NewsFixture.h"

#include "screens/album/DiaryItemScreen.h"
#include "screens/album/PhotoCommentsScreen.h"
#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/home/news/NewCommentsScreen.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeChoiceScreen.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/ScreenHost.h"
#include "ui/TabBar.h"

#include "service/xml/CommentUpdateItem.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using NewComments = CNewsFixture;

// Checks the screen at two levels: most tests log in, open it against the fixture's service and
// compare what is shown with the list it received, while the category table calls static functions
// on hand-filled items. CommentRows flattens the day panels into one vector, so that an index
// there is also an index into GetList().comments; the grouping and tapping tests depend on that
// match. A fault names a request path and has to stand before that request is made. Each step that
// loads something is waited for before the page is read or tapped again.
std::string Utf16Bytes(const std::u16string& text)
{
    std::string bytes;
    for (char16_t character : text) {
        // Low byte first, without a byte order mark or terminator: u"7;" (0x0037, 0x003B) becomes
        // 37 00 3B 00.
        bytes.push_back(static_cast<char>(character & 0xFF));
        bytes.push_back(static_cast<char>(character >> 8));
    }
    return bytes;
}

// Every comment row of the page, in list order.
std::vector<CCommentEntryRow*> CommentRows(CNewsFixture& test, CNewCommentsScreen& screen)
{
    std::vector<CCommentEntryRow*> rows;
    // The day panels carry consecutive ids, so the first id without a panel ends the walk. At most
    // 40 groups are looked at.
    for (int group = CNewCommentsScreen::ID_FIRST_GROUP; group < CNewCommentsScreen::ID_FIRST_GROUP + 40;
         ++group) {
        auto* panel = dynamic_cast<CCommentListPanel*>(
            CNewsFixture::FindWithin(&screen, [group](CControl* control) { return control->m_id == group; }));
        if (panel == nullptr) {
            break;
        }
        for (POSITION at = panel->m_rows.GetHeadPosition(); at != nullptr;) {
            // GetNext returns the current row and moves the position on, which is why the loop
            // header has no step. A row of another class would enter as null instead of being
            // skipped, keeping the later indexes in line with the list.
            rows.push_back(dynamic_cast<CCommentEntryRow*>(panel->m_rows.GetNext(at)));
        }
    }
    // The parameter is not needed for the search; the cast only keeps the compiler from warning
    // about it.
    static_cast<void>(test);
    return rows;
}

} // namespace

TEST_F(NewComments, GroupsTheCommentsByDayWithTheirKindsAndTimes)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CNewCommentsScreen>();
    ASSERT_NE(screen, nullptr);
    Screenshot("news-comments");
    const CCommentUpdateListResult& list = screen->GetList();
    const std::vector<CCommentEntryRow*> rows = CommentRows(*this, *screen);
    // The announced count and the number of items received can differ, so the smaller one bounds
    // the rows. This must be fatal: the loop below indexes the list by row number and would run
    // past its end if there were more rows than items.
    ASSERT_EQ(static_cast<int>(rows.size()), std::min(list.count, list.comments.GetSize()));
    ASSERT_FALSE(rows.empty());
    std::set<int> kinds;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CCommentUpdateItem& item = list.comments[static_cast<int>(i)];
        ASSERT_NE(rows[i], nullptr);
        EXPECT_EQ(rows[i]->GetIndex(), static_cast<int>(i));
        EXPECT_EQ(rows[i]->m_header.m_kind, CNewCommentsScreen::GetCategory(item, u""));
        // The write time is one text cut from both ends: of "2024.03.15 09:30" the row shows the
        // last five characters, "09:30", and the panel's caption the first ten, "2024.03.15".
        EXPECT_EQ(rows[i]->m_header.m_date, item.comment_write_dt.Right(5));
        // The group's caption is the comment's day; the next day starts a new group.
        auto* group = dynamic_cast<CCommentListPanel*>(rows[i]->m_parent);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->m_caption, item.comment_write_dt.Left(10));
        if (i > 0) {
            const bool sameDay =
                list.comments[static_cast<int>(i) - 1].comment_write_dt.Left(10) == group->m_caption;
            // Comparing the two truths checks both directions: neighbours of one day must share a
            // panel, and neighbours of different days must not. The first row has no neighbour
            // before it and is left out.
            EXPECT_EQ(rows[i - 1]->m_parent == group, sameDay);
        }
        kinds.insert(rows[i]->m_header.m_kind);
    }
    // Photo, diary and blog comments of the sample data.
    EXPECT_TRUE(kinds.count(1) && kinds.count(3) && kinds.count(4));
    // The count is present only beside a filled list; the test of the empty state expects the same
    // id to be missing.
    auto* count = FindById(CNewCommentsScreen::ID_COUNT);
    ASSERT_NE(count, nullptr);
}

// The first five fields are copied into a comment item, the last two are the answers expected for
// it.
struct SCategoryRow
{
    const char16_t* svc;
    const char16_t* homeId;
    int upper;
    int comment;
    int parentReply;
    int category;
    bool reply;
};

class CommentCategories : public testing::TestWithParam<SCategoryRow>
{};

// Needs no login, service or screen, since both functions work from the item and the member's id
// alone. The category found first is passed on to IsReplyItem, so a wrong category can upset the
// reply answer as well.
TEST_P(CommentCategories, FollowTheServiceCode)
{
    const SCategoryRow& row = GetParam();
    CCommentUpdateItem item;
    item.comment_svc = row.svc;
    item.comment_home_id = row.homeId;
    item.comment_upper_comment_seq = row.upper;
    item.comment_comment_seq = row.comment;
    item.comment_parent_reply_seq = row.parentReply;
    const int category = CNewCommentsScreen::GetCategory(item, u"aminji");
    EXPECT_EQ(category, row.category);
    EXPECT_EQ(CNewCommentsScreen::IsReplyItem(item, category), row.reply);
}

// Rows that differ in one value show what decides. For 100, upper 5 with comment 5 is no reply, 5
// with 7 is one, and -7 with 7 is none, so the sign does not count. For 500 the home id decides:
// the member's own gives 1, another gives 2. For 400 an empty home id turns 1 into 5. Codes 5 and
// 1 are replies through a parent reply that is not zero, yet code 2 with parent 3 stays category 0
// and no reply.
INSTANTIATE_TEST_SUITE_P(
    Codes, CommentCategories,
    testing::Values(SCategoryRow{u"100", u"aminji", 5, 5, 0, 1, false},
                    SCategoryRow{u"100", u"aminji", 5, 7, 0, 1, true},
                    SCategoryRow{u"100", u"aminji", -7, 7, 0, 1, false},
                    SCategoryRow{u"400", u"junho", 0, 0, 0, 1, false},
                    SCategoryRow{u"400", u"", 0, 0, 0, 5, false},
                    SCategoryRow{u"500", u"aminji", 0, 0, 0, 1, false},
                    SCategoryRow{u"500", u"ajunho", 0, 0, 0, 2, false},
                    SCategoryRow{u"700", u"", 0, 0, 0, 2, false}, SCategoryRow{u"3", u"", 0, 0, 0, 3, false},
                    SCategoryRow{u"5", u"", 0, 0, 4, 3, true}, SCategoryRow{u"603", u"", 0, 0, 0, 3, false},
                    SCategoryRow{u"1", u"", 0, 0, 2, 4, true}, SCategoryRow{u"601", u"", 0, 0, 0, 4, false},
                    SCategoryRow{u"2", u"", 0, 0, 3, 0, false}, SCategoryRow{u"x", u"", 0, 0, 0, 0, false}));

TEST_F(NewComments, ATappedCommentOpensWhereItWasWritten)
{
    LogInAs(kMinji);
    ASSERT_NE(OpenNews<CNewCommentsScreen>(), nullptr);
    // One comment of each kind the page holds, and the place each leads to.
    std::map<std::u16string, std::u16string> opened;
    std::set<int> tried;
    // The list's size ends the loop from inside. The screen, its list and its rows are fetched
    // anew on every pass, so no pointer from before a visit to another screen is used after coming
    // back.
    for (int index = 0;; ++index) {
        auto* screen = dynamic_cast<CNewCommentsScreen*>(TopPage());
        ASSERT_NE(screen, nullptr);
        const CSimpleArray<CCommentUpdateItem>& comments = screen->GetList().comments;
        if (index >= comments.GetSize()) {
            break;
        }
        const std::u16string svc = comments[index].comment_svc.Str();
        // The map of results doubles as the record of codes already visited, so each code is
        // tapped once, at its first comment.
        if (opened.count(svc) != 0) {
            continue;
        }
        std::vector<CCommentEntryRow*> rows = CommentRows(*this, *screen);
        // The page may hold fewer rows than the list has items, so the index is checked before it
        // is used on the rows.
        ASSERT_LT(static_cast<std::size_t>(index), rows.size());
        // A row further down may lie outside the visible part of the scroll view, where a tap
        // would not reach it.
        ScrollIntoView(rows[static_cast<std::size_t>(index)]);
        Tap(&rows[static_cast<std::size_t>(index)]->m_secondButton);
        // Being idle is not enough to wait for, because the comments screen may still be idle on
        // top just after the tap. One of the four target classes must also have arrived.
        ASSERT_TRUE(WaitFor([this] {
            return Manager().IsIdle() && (dynamic_cast<CHomeChoiceScreen*>(TopPage()) != nullptr ||
                                          dynamic_cast<CPhotoCommentsScreen*>(TopPage()) != nullptr ||
                                          dynamic_cast<CDiaryItemScreen*>(TopPage()) != nullptr ||
                                          dynamic_cast<CBlogGuestbookScreen*>(TopPage()) != nullptr);
        }));
        if (dynamic_cast<CPhotoCommentsScreen*>(TopPage()) != nullptr) {
            opened[svc] = u"CPhotoCommentsScreen";
        } else if (dynamic_cast<CDiaryItemScreen*>(TopPage()) != nullptr) {
            opened[svc] = u"CDiaryItemScreen";
        } else if (dynamic_cast<CBlogGuestbookScreen*>(TopPage()) != nullptr) {
            opened[svc] = u"CBlogGuestbookScreen";
        } else {
            // The wait above passed for four classes only and three are ruled out by now, so this
            // one needs no cast of its own.
            opened[svc] = u"CHomeChoiceScreen";
        }
        GoBack();
        ASSERT_TRUE(WaitForSettled(u"CNewCommentsScreen"));
    }
    // A place opens directly when its owner's main home is that place, else the home choice:
    // minji's main home is her home page (not her blog), junho's is his blog.
    EXPECT_EQ(opened, (std::map<std::u16string, std::u16string>{{u"1", u"CPhotoCommentsScreen"},
                                                                {u"3", u"CDiaryItemScreen"},
                                                                {u"100", u"CHomeChoiceScreen"},
                                                                {u"400", u"CHomeChoiceScreen"},
                                                                {u"500", u"CBlogGuestbookScreen"}}));
}

// An answer without content is no failure here: the opening completes, and the page is built
// without the count and the navigator.
TEST_F(NewComments, NoCommentsShowTheEmptyStateWhoseButtonOpensTheFriends)
{
    LogInAs(kMinji);
    AddFault("kind=nocontent&path=vidiziv.azi/update/comment");
    ASSERT_NE(OpenNews<CNewCommentsScreen>(), nullptr);
    EXPECT_EQ(GetControlText(FindById(CNewCommentsScreen::ID_EMPTY_TEXT)),
              u"새로 등록된 댓글이 없습니다.\n이음 물결넘기 후 사진 또는 다이어리에 댓글을 남겨보세요");
    EXPECT_EQ(FindById(CNewCommentsScreen::ID_COUNT), nullptr);
    EXPECT_EQ(FindById(CNewCommentsScreen::ID_NAVIGATOR), nullptr);
    Screenshot("news-comments-empty");
    Tap(FindById(CNewCommentsScreen::ID_EMPTY_BUTTON));
    EXPECT_TRUE(WaitForScreen(u"CIeumListScreen"));
}

// The failures that explain themselves end the opening; the others show the screen under their
// message, whose closing leads to the notification screen.
class NewCommentsFailures : public CNewsFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(NewCommentsFailures, ShowTheirTextAndEndWhereTheRowSays)
{
    LogInAs(kMinji);
    ExpectOpeningFailure<CNewCommentsScreen>(GetParam());
}

// The tab between the sentences is part of the expected text. The main home failure further down
// has a space in that place, so the two texts are not interchangeable.
constexpr const char16_t* kTabbed =
    u"일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";

// The description travels percent-encoded in the fault, so "none%20yet" must be shown as "none
// yet". The blocked row has no text to compare.
INSTANTIATE_TEST_SUITE_P(
    Statuses, NewCommentsFailures,
    testing::Values(
        SFailureRow{"comments_306",
                    "kind=refuse&status=306&description=none%20yet&path=vidiziv.azi/update/comment",
                    u"none yet"},
        SFailureRow{"comments_400", "kind=refuse&status=400&description=bad&path=vidiziv.azi/update/comment",
                    u"bad"},
        SFailureRow{"comments_403",
                    "kind=refuse&status=403&description=refused&path=vidiziv.azi/update/comment", u"refused"},
        SFailureRow{"comments_503",
                    "kind=refuse&status=503&description=closed&path=vidiziv.azi/update/comment", u"closed"},
        SFailureRow{"comments_blocked", "kind=block&path=vidiziv.azi/update/comment", nullptr}),
    FailureRowName);

// The failures without a description of their own: the opening completes, the message shows
// over the comments screen, and closing it leads to the notification screen (which then loads its
// pictures, so it is waited for with them).
class NewCommentsLoadFailures : public CNewsFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(NewCommentsLoadFailures, ShowTheScreenUnderTheirTextAndLeadToTheNews)
{
    const SFailureRow& row = GetParam();
    LogInAs(kMinji);
    OpenBasePage();
    AddFault(row.fault);
    // Opened through the manager directly, because OpenNews expects an opening that settles
    // undisturbed, and here a message box comes up over the screen.
    Manager().OpenScreenClearHistory(new CNewCommentsScreen, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), row.text);
    // With the message still up, an idle manager and an empty history show that the opening has
    // finished and that the comments screen has replaced the test's page instead of lying over it.
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_TRUE(IsScreenOfClass(Manager().GetShownAt(0), u"CNewCommentsScreen"));
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
    Screenshot(std::string("failure-") + row.name);
    Tap(FindByText(u"확인"));
    EXPECT_TRUE(WaitForSettled(row.screenAfter));
    EXPECT_FALSE(GetScreenHost()->IsBusy());
}

// These rows also fill the fourth field, the screen expected once the message is closed.
INSTANTIATE_TEST_SUITE_P(
    Statuses, NewCommentsLoadFailures,
    testing::Values(SFailureRow{"comments_cut", "kind=cut&path=vidiziv.azi/update/comment", kTabbed,
                                u"CNotificationScreen"},
                    SFailureRow{"comments_malformed", "kind=malformed&path=vidiziv.azi/update/comment",
                                kTabbed, u"CNotificationScreen"}),
    FailureRowName);

TEST_F(NewComments, ABlockNoticeShowsTheScreenUnderTheBlockedScreen)
{
    LogInAs(kMinji);
    CPage* below = OpenIntoBlockNotice<CNewCommentsScreen>("kind=block&path=vidiziv.azi/update/comment");
    // The opening completed first: the comments, not the page before, lie under the blocked screen.
    EXPECT_TRUE(IsScreenOfClass(below, u"CNewCommentsScreen"));
    // The single history entry is the comments screen itself; the test's page was dropped when the
    // opening cleared the history.
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
}

TEST_F(NewComments, AMainHomeThatDoesNotArriveIsToldAndTheCommentsStay)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CNewCommentsScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<CCommentEntryRow*> rows = CommentRows(*this, *screen);
    ASSERT_FALSE(rows.empty());
    // The fault stands on the main home's path, not on that of the comments, so the list is
    // unaffected and only the lookup started by the tap is cut.
    const SFailureRow row{"comments_main_id_cut", "kind=cut&path=vidiziv.azi/mainid/",
                          u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오."};
    ExpectFailure(row, [this, &rows] { Tap(&rows[0]->m_secondButton); });
}

TEST_F(NewComments, TheOwnHomeTabHandsThePageOn)
{
    LogInAs(kJunho);
    // The page number given here must come back as the blog's back value, 1. Screens opened
    // without one hand over 0, as the tab bar tests expect.
    ASSERT_TRUE(OpenAndSettle(new CNewCommentsScreen({.page = 1}), nullptr, EOpen::Alone));
    ASSERT_NE(dynamic_cast<CNewCommentsScreen*>(TopPage()), nullptr);
    // A fatal failure inside a helper only leaves the helper. The wrapper makes it end the test
    // too, before the blog is looked for.
    ASSERT_NO_FATAL_FAILURE(TapTab(CNewCommentsScreen::ID_TAB_BAR, NEWS_TAB_OWN_PAGES));
    ExpectJunhosBlogOverTheNews(1);
}

TEST_F(NewComments, TheSeenStateFileIsWrittenBackWholeAsItWasRead)
{
    LogInAs(kMinji);
    // The file name begins with the member's id, and the file has to be in place before the screen
    // opens and reads it.
    m_root.WriteHostFile("Windows/minjiupdate", Utf16Bytes(u"701:20240315;plain;cut"));
    auto* screen = OpenNews<CNewCommentsScreen>();
    ASSERT_NE(screen, nullptr);
    // Only pieces closed by ";" count: "701:20240315" and "plain" make two entries, while "cut"
    // has no closing ";" and is dropped.
    EXPECT_EQ(screen->GetUpdateState().GetEntries().GetSize(), 2);
    Tap(FindByText(u"알림"));
    // The file is read only after the notification screen has settled, when the comments screen
    // has been left and its state written.
    ASSERT_TRUE(WaitForSettled(u"CNotificationScreen"));
    // The text after the last ";" goes; a piece without ":" comes back with an empty key.
    EXPECT_EQ(m_root.ReadHostFile("Windows/minjiupdate"), Utf16Bytes(u"701:20240315;:plain;"));
}
