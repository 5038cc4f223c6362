// The guestbook news screen against the local service: the entries under their dates, visiting a
// writer (remembered in the visit-state file across a restart), the reply, the empty and closed
// guestbook, and the failed answers.
#include "NewsFixture.h"

#include "screens/album/GuestbookScreen.h"
#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/home/news/SeenStateFile.h"
#include "shell/DateTimeText.h"
#include "ui/EditField.h"
#include "ui/EntryListPanel.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ImageButton.h"
#include "ui/TabBar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kDoneX = 425; // the title bar's done button
constexpr int kDoneY = 35;
// The same notice is expected whether the reply is answered with 204 or with 503.
constexpr const char16_t* kMenuClosed = u"해당 메뉴가 닫혀 있습니다.";

// Collects the entry rows of all date groups from top to bottom. Each group is a panel with its
// own control id, counted up from ID_FIRST_GROUP without gaps, so the first id that has no panel
// ends the walk. The vector holds plain pointers to the screen's controls: collect them again once
// the screen has built its rows anew.
std::vector<CGuestbookEntryRow*> EntryRows(CControl* screen)
{
    std::vector<CGuestbookEntryRow*> rows;
    for (int group = CGuestbookNewsScreen::ID_FIRST_GROUP;; ++group) {
        auto* panel = dynamic_cast<CEntryListPanel*>(
            CNewsFixture::FindWithin(screen, [group](CControl* control) { return control->m_id == group; }));
        // A missing control and a control of another type both come out of the cast as null, so
        // either one ends the loop, which has no other end.
        if (panel == nullptr) {
            break;
        }
        const CControlPointerList& children = panel->GetChildren();
        // GetNext returns the child at the position and moves the position on, which is why the
        // loop has no step of its own. Children that are not entry rows fail the cast and are
        // skipped.
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            if (auto* row = dynamic_cast<CGuestbookEntryRow*>(children.GetNext(at))) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

} // namespace

// Adds the steps of the reply to the shared news fixture. The parameterised closed-reply cases
// derive from it to use them as well.
class GuestbookNews : public CNewsFixture
{
protected:
    // Taps the reply button of the screen's first entry and waits for the input screen.
    void OpenReplyInput(CGuestbookNewsScreen* screen)
    {
        // A fatal assertion leaves only this helper, not the test that called it. A test that must
        // stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(screen, nullptr);
        std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
        ASSERT_FALSE(rows.empty());
        Tap(&rows[0]->m_replyButton);
        ASSERT_TRUE(WaitForSettled(u"CTextInputScreen"));
    }
    // The text of the input screen's field.
    static std::u16string InputText(CPage* page)
    {
        // Takes the first edit field found on the page. A page without one gives an empty string,
        // so a comparison with the typed text fails instead of crashing.
        auto* field = dynamic_cast<CEditField*>(FindWithin(
            page, [](CControl* control) { return dynamic_cast<CEditField*>(control) != nullptr; }));
        return field != nullptr ? field->GetText().Str() : std::u16string();
    }
};

TEST_F(GuestbookNews, ShowsTheOwnGuestbookUnderItsDates)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsBlogMode());
    Screenshot("news-guestbook");
    const std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index runs on across the date groups: groups of two and three rows carry 0 and 1,
        // then 2, 3 and 4.
        EXPECT_EQ(rows[i]->GetIndex(), static_cast<int>(i));
        EXPECT_EQ(rows[i]->m_header.m_subText, CString(u"님 방명록 새글"));
        EXPECT_EQ(rows[i]->m_header.m_date.GetLength(), 5);
    }
    // rfind with position 0 can match only at the very start, so a result of 0 means that the call
    // begins with this text. Looking at the last call also shows that nothing was asked for after
    // the guestbook's page.
    EXPECT_EQ(ReceivedCalls().back().rfind("GET /hmyd.svc/minji/visitbook/year/", 0), 0u);
}

namespace {

// Gives the text as it stands in the visit-state file: two bytes for each UTF-16 unit, the low
// byte first, with no byte order mark. For example u"1:" becomes 31 00 3A 00, and 고 (U+ACE0)
// becomes E0 AC.
std::string Utf16Bytes(const std::u16string& text)
{
    std::string bytes;
    for (char16_t character : text) {
        bytes.push_back(static_cast<char>(character & 0xFF));
        bytes.push_back(static_cast<char>(character >> 8));
    }
    return bytes;
}

} // namespace

TEST_F(GuestbookNews, AVisitedEntryStaysSeenAfterARestart)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    // The member has to start without any visit, as the single entry expected after the restart is
    // counted from here.
    EXPECT_EQ(screen->GetVisitState().GetEntries().GetSize(), 0);
    std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
    ASSERT_FALSE(rows.empty());
    Tap(&rows[0]->m_headerButton);
    // The writer's main home decides the guestbook: a home page or a blog.
    ASSERT_TRUE(WaitFor([this] {
        return Manager().IsIdle() && (IsScreenOfClass(TopPage(), u"CGuestbookScreen") ||
                                      IsScreenOfClass(TopPage(), u"CBlogGuestbookScreen"));
    }));
    // Going into the history wrote the visit: the entry's number and the local time.
    CString now;
    // The time is taken after the visit was written, so the comparisons below hold only while both
    // moments give the same text.
    FormatCurrentTime(now, 1);
    // The file's name starts with the id of the member logged in, so each member's visits are kept
    // apart.
    const std::string written = m_root.ReadHostFile("Windows/minjivisit");
    ASSERT_FALSE(written.empty());
    // An odd size would mean that half a UTF-16 unit was written.
    EXPECT_EQ(written.size() % 2, 0u);
    EXPECT_NE(written.find(Utf16Bytes(u":" + now.Str() + u";")), std::string::npos);

    // A new start of the screen (as after a restart of the program) reads the entry back.
    ASSERT_NE(OpenNews<CGuestbookNewsScreen>(), nullptr);
    auto* restarted = dynamic_cast<CGuestbookNewsScreen*>(TopPage());
    // Exactly one entry proves both that the file was read and that opening the news again did not
    // add a visit.
    ASSERT_EQ(restarted->GetVisitState().GetEntries().GetSize(), 1);
    EXPECT_EQ(restarted->GetVisitState().GetEntries().GetValueAt(0), now);
    // Builds the whole file again from the entry that was read: key, colon, time, semicolon. Since
    // the match is on all the bytes, the file holds this one record and nothing before or after
    // it.
    EXPECT_EQ(Utf16Bytes(restarted->GetVisitState().GetEntries().GetKeyAt(0).Str() + u":" + now.Str() + u";"),
              written);
}

TEST_F(GuestbookNews, AReplyIsTypedSentAndLeadsToTheOwnGuestbook)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
    ASSERT_FALSE(rows.empty());
    Tap(&rows[0]->m_replyButton);
    ASSERT_TRUE(WaitForSettled(u"CTextInputScreen"));
    Type(u"고마워요");
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    const auto* guestbook = dynamic_cast<CGuestbookScreen*>(TopPage());
    ASSERT_NE(guestbook, nullptr);
    // The reply leads to the guestbook of the member who replied, not to that of the entry's
    // writer.
    EXPECT_EQ(guestbook->GetKind(), EGuestbookKind::Visit);
    EXPECT_EQ(guestbook->GetOwnerId(), CString(u"minji"));
    // The news lies under the guestbook, built.
    EXPECT_TRUE(IsScreenOfClass(ScreenBelowTop(), u"CGuestbookNewsScreen"));
    // The reply went before the guestbook asked for its page.
    const std::vector<std::string> calls = ReceivedCalls();
    // Searches from the newest call backwards, so it finds the last POST. The iterators point into
    // the local copy of the calls, which must outlive them.
    const auto reply = std::find_if(calls.rbegin(), calls.rend(),
                                    [](const std::string& call) { return call.rfind("POST ", 0) == 0; });
    // Without any POST the iterator would be at the end, and the lines below must not read through
    // it.
    ASSERT_NE(reply, calls.rend());
    EXPECT_EQ(reply->rfind("POST /hmyd.svc/minji/visitbook/year/", 0), 0u);
    EXPECT_NE(reply->find("/reply"), std::string::npos);
    // The last call is a GET and a POST was found among the calls, so the reply was sent before
    // the page was asked for.
    EXPECT_EQ(calls.back().rfind("GET /hmyd.svc/minji/visitbook/year/", 0), 0u);
    // Back from the guestbook, the news are there again.
    GoBack();
    EXPECT_TRUE(WaitForSettled(u"CGuestbookNewsScreen"));
}

TEST_F(GuestbookNews, AnEmptyGuestbookKeepsItsButtonOnTheScreen)
{
    LogInAs(kMinji);
    // The fault has to be set before the screen opens, because the opening itself asks for the
    // guestbook.
    AddFault("kind=nocontent&path=hmyd.svc/minji/visitbook");
    ASSERT_NE(OpenNews<CGuestbookNewsScreen>(), nullptr);
    EXPECT_EQ(GetControlText(FindById(CGuestbookNewsScreen::ID_EMPTY_TEXT)),
              u"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?");
    CControl* button = FindById(CGuestbookNewsScreen::ID_EMPTY_BUTTON);
    ASSERT_NE(button, nullptr);
    // The button lies whole on the page, above the navigator and the tab bar.
    EXPECT_GE(button->m_rect.left, 0);
    EXPECT_LE(button->m_rect.right, 480);
    EXPECT_LE(button->m_rect.bottom, 575);
    EXPECT_EQ(button->GetWidth(), 162);
    EXPECT_EQ(button->GetHeight(), 51);
    EXPECT_NE(FindById(CGuestbookNewsScreen::ID_NAVIGATOR), nullptr);
    Screenshot("news-guestbook-empty");
    Tap(button);
    // The button leads to the friend list, where the member can go on to a friend's home.
    EXPECT_TRUE(WaitForScreen(u"CIeumListScreen"));
}

TEST_F(GuestbookNews, AClosedGuestbookSaysSoWithoutTheButton)
{
    LogInAs(kMinji);
    // A 503 here means a closed guestbook and not a failure: the opening goes through and the
    // screen shows the text itself. The statuses in GuestbookNewsFailures stop the opening
    // instead.
    AddFault("kind=refuse&status=503&path=hmyd.svc/minji/visitbook");
    ASSERT_NE(OpenNews<CGuestbookNewsScreen>(), nullptr);
    EXPECT_EQ(GetControlText(FindById(CGuestbookNewsScreen::ID_EMPTY_TEXT)),
              u"사용하고 있지 않는 메뉴 입니다.");
    // Only the empty guestbook offers the button; a closed one has the text alone.
    EXPECT_EQ(FindById(CGuestbookNewsScreen::ID_EMPTY_BUTTON), nullptr);
}

TEST_F(GuestbookNews, AMemberWithABlogSeesTheBlogGuestbook)
{
    LogInAs(kJunho);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsBlogMode());
    // The blog is asked for under its own id, ajunho, and through another service than the home
    // page's guestbook.
    EXPECT_EQ(ReceivedCalls().back().rfind("GET /blog.svc/ajunho/visitbook/", 0), 0u);
    Screenshot("news-guestbook-blog");
}

// The parameter is the fault that closes the menu for the reply.
class GuestbookNewsClosedReply : public GuestbookNews, public testing::WithParamInterface<const char*>
{};

// A closed menu refuses the reply: the going back to the news is cancelled, so the input stays on
// top with the member's text; a second confirmation sends the reply again.
TEST_P(GuestbookNewsClosedReply, KeepsTheInputWithItsTextAndSendsItAgain)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NO_FATAL_FAILURE(OpenReplyInput(screen));
    // Kept to show later that the very same input page is on top, not a new one with the text
    // copied into it.
    CPage* input = TopPage();
    Type(u"고마워요");
    // Set only now, after the news have loaded. With method=POST and count=1 it meets the first
    // reply alone, so the second confirmation gets through.
    AddFault(GetParam());
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), kMenuClosed);
    // The cancelled way back must be finished while the box is still up, or the manager would stay
    // busy and take no further navigation.
    EXPECT_TRUE(Manager().IsIdle());
    // Index 5 is the first character after "kind=": the n of nocontent gives the name 204, the r
    // of refuse gives 503. Parameters added here must keep kind as their first field.
    Screenshot(std::string("news-guestbook-reply-closed-") + (GetParam()[5] == 'n' ? "204" : "503"));
    Tap(FindByText(u"확인"));
    // Lets any request caused by closing the box finish first, so that a reply sent by the box
    // itself would show up in the count below.
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(TopPage(), input);
    EXPECT_EQ(InputText(input), u"고마워요");
    // The news under the input still wait to send the reply, which is what lets the next tap on
    // done send it again.
    EXPECT_TRUE(screen->IsReplyPending());
    EXPECT_EQ(CountCalls("POST /hmyd.svc/minji/visitbook/year/"), 1);

    // Nothing is typed again: the second reply goes out with the text the field has kept.
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    EXPECT_EQ(CountCalls("POST /hmyd.svc/minji/visitbook/year/"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, GuestbookNewsClosedReply,
    testing::Values("kind=nocontent&method=POST&count=1&path=hmyd.svc/minji/visitbook/",
                    "kind=refuse&status=503&method=POST&count=1&path=hmyd.svc/minji/visitbook/"));

// The reply form kept for a closed guestbook (503), sent again twice: the reply is written and the
// own guestbook opens.
TEST_F(GuestbookNews, ARefusedFormSentAgainReachesTheScreen)
{
    ExpectSentAgainAfterRefusal({"guestbook-news-reply",
                                 [this] {
                                     LogInAs(kMinji);
                                     // The opened screen goes in unchecked, since OpenReplyInput
                                     // itself asserts that it is not null.
                                     OpenReplyInput(OpenNews<CGuestbookNewsScreen>());
                                 },
                                 "hmyd.svc/minji/visitbook/",
                                 [this] { return IsScreenOfClass(TopPage(), u"CGuestbookScreen"); }, 503});
}

TEST_F(GuestbookNews, AFailedReplyIsToldOverTheNewsBuiltAgain)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NO_FATAL_FAILURE(OpenReplyInput(screen));
    Type(u"고마워요");
    // A cut connection ends differently from a closed menu: the input is left, the news come back
    // on top and the failure is told there.
    const SFailureRow row{"guestbook_reply_cut", "kind=cut&method=POST&path=hmyd.svc/minji/visitbook/",
                          u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[-1000]",
                          u"CGuestbookNewsScreen"};
    ExpectFailure(row, [this] { TapAt(kDoneX, kDoneY); });
    // The news are the same object as before the reply, but their rows are collected anew because
    // the screen has been built again.
    EXPECT_EQ(TopPage(), screen);
    EXPECT_FALSE(EntryRows(screen).empty());
    // The reply is given up, so nothing is left to be sent when the member next comes back to the
    // news.
    EXPECT_FALSE(screen->IsReplyPending());
}

TEST_F(GuestbookNews, ABlogReplyOpensTheBlogGuestbookAndTheListComesOnReturn)
{
    LogInAs(kJunho);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NO_FATAL_FAILURE(OpenReplyInput(screen));
    Type(u"반가워요");
    // The news' own page of the guestbook (the blog guestbook asks for its page with every entry).
    const auto newsLists = [this] {
        int count = 0;
        for (const auto& call : ReceivedCallRecords()) {
            // The path is matched from its start, while showall=n is looked for in the target,
            // which holds the query too. Each match adds 1 to the count, as true counts as 1.
            count += call.method == "GET" && call.path.rfind("/blog.svc/ajunho/visitbook/", 0) == 0 &&
                     call.target.find("showall=n") != std::string::npos;
        }
        return count;
    };
    // Taken after the news have opened and before the reply, so a later difference comes from the
    // reply or from the return.
    const int lists = newsLists();
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForScreen(u"CBlogGuestbookScreen"));
    ASSERT_TRUE(WaitForRequests());
    const std::vector<std::string> calls = ReceivedCalls();
    const auto reply = std::find_if(calls.rbegin(), calls.rend(),
                                    [](const std::string& call) { return call.rfind("POST ", 0) == 0; });
    ASSERT_NE(reply, calls.rend());
    EXPECT_EQ(reply->rfind("POST /blog.svc/ajunho/visitbook/", 0), 0u);
    EXPECT_NE(reply->find("/reply"), std::string::npos);
    // The list is not asked for while the blog guestbook opens over the news.
    EXPECT_EQ(newsLists(), lists);
    const auto* blogGuestbook = dynamic_cast<CBlogGuestbookScreen*>(TopPage());
    ASSERT_NE(blogGuestbook, nullptr);
    EXPECT_EQ(blogGuestbook->GetKind(), EBlogGuestbookKind::ById);
    EXPECT_EQ(blogGuestbook->GetOwnerId(), CString(u"ajunho"));
    // The blog guestbook is opened by the owner's id alone; no name is handed over.
    EXPECT_TRUE(blogGuestbook->GetOwnerName().IsEmpty());

    GoBack();
    EXPECT_TRUE(WaitForSettled(u"CGuestbookNewsScreen"));
    // Going back asks for the list exactly once, which brings the new reply into the news.
    EXPECT_EQ(newsLists(), lists + 1);
}

TEST_F(GuestbookNews, TheFriendsTabOpensTheFriendListAlone)
{
    // The friend list is told it comes from the guestbook news.
    EXPECT_EQ(CGuestbookNewsScreen::kTabs.tabs[NEWS_TAB_FRIENDS].action, ETabAction::FriendList);
    EXPECT_EQ(CGuestbookNewsScreen::kTabs.tabs[NEWS_TAB_FRIENDS].listKind, EIeumListKind::FromGuestbookNews);
    LogInAs(kMinji);
    ASSERT_NE(OpenNews<CGuestbookNewsScreen>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapTab(CGuestbookNewsScreen::ID_TAB_BAR, NEWS_TAB_FRIENDS));
    ASSERT_TRUE(WaitForScreen(u"CIeumListScreen"));
    // The news are not kept in the history, so there is no way back to them from the friend list.
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

TEST_F(GuestbookNews, ABlockNoticeShowsTheScreenUnderTheBlockedScreen)
{
    LogInAs(kMinji);
    CPage* below = OpenIntoBlockNotice<CGuestbookNewsScreen>("kind=block&path=hmyd.svc/minji/visitbook");
    // The opening completed first: the news, not the page before, lies under the blocked screen.
    EXPECT_TRUE(IsScreenOfClass(below, u"CGuestbookNewsScreen"));
    // The history holds one page, the news themselves, so going back from the blocked screen leads
    // to them.
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
}

TEST_F(GuestbookNews, AWriterWhoseMainHomeDoesNotArriveIsToldAndTheNewsStay)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
    ASSERT_FALSE(rows.empty());
    // The fault concerns the question for the writer's main home, not the guestbook, so the
    // entries can be there to tap. The last field is left out and keeps its default.
    const SFailureRow row{"guestbook_writer_cut", "kind=cut&path=vidiziv.azi/mainid/",
                          u"일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주세요."};
    ExpectFailure(row, [this, &rows] { Tap(&rows[0]->m_headerButton); });
}

class GuestbookNewsFailures : public CNewsFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(GuestbookNewsFailures, ShowTheirTextAndKeepThePreviousScreen)
{
    LogInAs(kMinji);
    ExpectOpeningFailure<CGuestbookNewsScreen>(GetParam());
}

// For 306, 400 and 403 the member reads the description sent with the answer; the cut and the
// malformed page have fixed texts. 204 and 503 are missing here because the screen opens on both.
// GoogleTest needs a different name for each row, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Statuses, GuestbookNewsFailures,
    testing::Values(
        SFailureRow{"guestbook_306", "kind=refuse&status=306&description=moved&path=hmyd.svc/minji/visitbook",
                    u"moved"},
        SFailureRow{"guestbook_400", "kind=refuse&status=400&description=bad&path=hmyd.svc/minji/visitbook",
                    u"bad"},
        SFailureRow{"guestbook_403",
                    "kind=refuse&status=403&description=refused&path=hmyd.svc/minji/visitbook", u"refused"},
        SFailureRow{"guestbook_cut", "kind=cut&path=hmyd.svc/minji/visitbook",
                    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[-1000]"},
        // A page that does not read whole is a failed call; its 200 tells the member nothing.
        SFailureRow{"guestbook_malformed", "kind=malformed&path=hmyd.svc/minji/visitbook",
                    kServiceUnavailableText},
        SFailureRow{"guestbook_blocked", "kind=block&path=hmyd.svc/minji/visitbook", nullptr}),
    FailureRowName);

// The blog's guestbook, for a member whose main home is the blog.
class GuestbookNewsBlogFailures : public CNewsFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(GuestbookNewsBlogFailures, ShowTheirTextAndKeepThePreviousScreen)
{
    LogInAs(kJunho);
    ExpectOpeningFailure<CGuestbookNewsScreen>(GetParam());
}

// 403 is not among these rows: for a blog it means a closed guestbook, and the screen opens with a
// text of its own.
INSTANTIATE_TEST_SUITE_P(
    Statuses, GuestbookNewsBlogFailures,
    testing::Values(
        SFailureRow{"blog_guestbook_500",
                    "kind=refuse&status=500&description=busy&path=blog.svc/ajunho/visitbook", u"busy"},
        SFailureRow{"blog_guestbook_cut", "kind=cut&path=blog.svc/ajunho/visitbook",
                    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[-1000]"},
        SFailureRow{"blog_guestbook_malformed", "kind=malformed&path=blog.svc/ajunho/visitbook",
                    kServiceUnavailableText}),
    FailureRowName);

TEST_F(GuestbookNews, AClosedBlogGuestbookSaysSo)
{
    LogInAs(kJunho);
    // The status for closed depends on the service: 403 for the blog's guestbook, 503 for the home
    // page's. A 403 from the home page's guestbook is an ordinary failure.
    AddFault("kind=refuse&status=403&path=blog.svc/ajunho/visitbook");
    ASSERT_NE(OpenNews<CGuestbookNewsScreen>(), nullptr);
    EXPECT_EQ(GetControlText(FindById(CGuestbookNewsScreen::ID_EMPTY_TEXT)), u"방명록이 닫혀 있습니다.");
    EXPECT_EQ(FindById(CGuestbookNewsScreen::ID_EMPTY_BUTTON), nullptr);
}
