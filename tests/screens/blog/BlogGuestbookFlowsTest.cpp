// What the member does on a blog guestbook against the local service: writing a secret entry on a
// friend's blog, replying on one's own, leaving the forms, deleting (an entry with its replies,
// replies alone, a mixed choice, one's own entry on a friend's blog), the delete mode's boxes,
// the pages and the years, the filter, the back button and the writer's home. Each time the
// service received exactly the calls of the step, in order, and the page shown afterwards is the
// service's.
#include "BlogFixture.h"
#include "BlogGuestbookFixture.h"

#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/home/page/HomeScreen.h"
#include "screens/writing/forms/InputFormScreen.h"
#include "ui/ComboButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/PageNavigator.h"
#include "ui/ScrollView.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kSeoyeonMenus = "GET /blog.svc/aseoyeon/board/lmenu/list";
constexpr const char* kSeoyeonFirstPage =
    "GET /blog.svc/aseoyeon/visitbook/2024/list?pageno=1&perpage=9&search=&showall=y";
constexpr const char* kMinjisOnSeoyeons =
    "GET /blog.svc/aseoyeon/visitbook/2024/list?pageno=1&perpage=9&search=minji&showall=y";
constexpr const char* kJunhoMenus = "GET /blog.svc/ajunho/board/lmenu/list";
constexpr const char* kJunhoFirstPage =
    "GET /blog.svc/ajunho/visitbook/2024/list?pageno=1&perpage=9&search=&showall=y";

class BlogGuestbookFlows : public CBlogMenuChecks<CBlogGuestbookFixture>
{
protected:
    void Tick(CControl* box)
    {
        ASSERT_NE(box, nullptr);
        TapInPanel(box);
    }
    static std::string DeleteCall(const char* blog, const CString& entry, const CString& reply = CString())
    {
        std::string call = std::string("DELETE /blog.svc/") + blog + "/visitbook/2024/" + ToUtf8(entry.Str());
        return reply.IsEmpty() ? call : call + "/reply/" + ToUtf8(reply.Str());
    }
    // The options menu: the menu tab fetches the blog's menus, whose answer opens it.
    CPopupMenu* ShowBlogMenu()
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogGuestbookScreen::ID_TAB_BAR));
        if (tabs == nullptr) {
            return nullptr;
        }
        Tap(tabs->GetTab(3));
        EXPECT_TRUE(WaitForRequests());
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    // The navigator, on the screen or at the end of a long list.
    CPageNavigator* Navigator()
    {
        CControl* navigator = FindById(CBlogGuestbookScreen::ID_NAVIGATOR);
        if (navigator == nullptr && Panel() != nullptr) {
            navigator = FindById(CBlogGuestbookScreen::ID_NAVIGATOR, Panel());
        }
        return dynamic_cast<CPageNavigator*>(navigator);
    }
    // The delete mode from the options menu.
    CBlogGuestbookScreen* ChooseDeleteMode()
    {
        CPopupMenu* menu = ShowBlogMenu();
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr) {
            return nullptr;
        }
        EXPECT_EQ(ToUtf8(GetControlText(menu->m_rows.GetRow(0))), "  방명록 삭제");
        Tap(MenuRow(menu, 0));
        return BlogSettled();
    }
};

TEST_F(BlogGuestbookFlows, AVisitorWritesASecretEntryAndTheListIsTheServices)
{
    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
    const std::size_t before = ServiceCalls().size();
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    auto* form = dynamic_cast<CInputFormScreen*>(TopPage());
    ASSERT_NE(form, nullptr);
    EXPECT_NE(FindByText(u"방명록쓰기"), nullptr);
    ASSERT_NE(form->GetSecretCheckBox(), nullptr);
    Type(u"서연아, 이건 비밀!");
    Tap(form->GetSecretCheckBox());
    Shoot("blog-guestbook-writing-secret");
    TapAt(kDoneX, kDoneY);
    CBlogGuestbookScreen* guestbook = BlogSettled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{"POST /blog.svc/aseoyeon/visitbook/2024", kSeoyeonFirstPage}));
    ASSERT_FALSE(Entries().empty());
    EXPECT_EQ(Entries()[0]->m_body.GetText(), CString(u"서연아, 이건 비밀!"));
    EXPECT_EQ(Entries()[0]->m_header.m_newMark, 1);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"aseoyeon", kYear, 0));
    EXPECT_FALSE(guestbook->IsWaitingForForm());
    // The owner reads it; another visitor does not.
    EXPECT_EQ(BlogServiceTexts(kSeoyeon, u"aseoyeon", kYear, 0).front(), "서연아, 이건 비밀!");
    EXPECT_EQ(BlogServiceTexts(kJunho, u"aseoyeon", kYear, 0).front(), "비밀글입니다.");
    Shoot("blog-guestbook-written-secret");
}

// A new entry goes to the current year whichever year is shown; the shown year is asked again.
TEST_F(BlogGuestbookFlows, ANewEntryTakesTheCurrentYearAndTheShownYearComesBack)
{
    ASSERT_NE(OpenBlogAt(kMinji, u"aseoyeon", u"박서연", 2023, 0), nullptr);
    const std::size_t before = ServiceCalls().size();
    TapTitleRight();
    TypeAndSend(u"<b>굵게</b> & ]]></Content><SecretYn>1</SecretYn>");
    ASSERT_NE(BlogSettled(), nullptr);
    EXPECT_EQ(CallsSince(before),
              (Lines{"POST /blog.svc/aseoyeon/visitbook/2024",
                     "GET /blog.svc/aseoyeon/visitbook/2023/list?pageno=1&perpage=9&search=&showall=y"}));
    // The markup arrived as typed, not secret.
    EXPECT_EQ(BlogServiceTexts(kSeoyeon, u"aseoyeon", kYear, 0).front(),
              "<b>굵게</b> & ]]></Content><SecretYn>1</SecretYn>");
    EXPECT_EQ(BlogServiceTexts(kJunho, u"aseoyeon", kYear, 0).front(),
              "<b>굵게</b> & ]]></Content><SecretYn>1</SecretYn>");
}

TEST_F(BlogGuestbookFlows, TheOwnerRepliesToAnEntryOfItsYear)
{
    ASSERT_NE(OpenBlog(kJunho, u"ajunho", u"이준호"), nullptr);
    CGuestbookEntryRow* entry = EntryShowing(u"글 잘 읽었습니다. 자주 올게요.");
    ASSERT_NE(entry, nullptr);
    const std::string listNo = ToUtf8(entry->GetEntryId().Str());
    const std::size_t before = ServiceCalls().size();
    TapInPanel(&entry->m_replyButton);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_NE(FindByText(u"댓글 작성"), nullptr);
    TypeAndSend(u"자주 와요!");
    ASSERT_NE(BlogSettled(), nullptr);
    EXPECT_EQ(CallsSince(before),
              (Lines{"POST /blog.svc/ajunho/visitbook/2024/" + listNo + "/reply", kJunhoFirstPage}));
    CReplyRow* reply = ReplyShowing(u"자주 와요!");
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(ToUtf8(reply->GetEntryId().Str()), listNo);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kJunho, u"ajunho", kYear, 0));
    Shoot("blog-guestbook-replied");
}

TEST_F(BlogGuestbookFlows, LeavingAFormShowsThePageAgainWithoutACall)
{
    CBlogGuestbookScreen* guestbook = OpenBlog(kJunho, u"ajunho", u"이준호");
    ASSERT_NE(guestbook, nullptr);
    const Lines page = DumpTree(Panel());
    const std::size_t calls = ServiceCalls().size();
    const std::function<void()> forms[] = {[this] { TapTitleRight(); },
                                           [this] { TapInPanel(&Entries()[1]->m_replyButton); }};
    for (const auto& open : forms) {
        open();
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"쓰다 만 글");
        LeaveForm();
        ASSERT_TRUE(WaitForScreen(u"CBlogGuestbookScreen"));
        EXPECT_EQ(TopPage(), guestbook);
        EXPECT_EQ(DumpTree(Panel()), page);
        EXPECT_FALSE(guestbook->IsWaitingForForm());
    }
    EXPECT_EQ(ServiceCalls().size(), calls);
}

// Ticking an entry ticks its replies; every reply of a ticked entry goes first, one call each,
// then the entry; replies alone; a mixed choice, the last chosen first.
TEST_F(BlogGuestbookFlows, TheOwnerDeletesEntriesWithTheirRepliesRepliesAloneAndAMixedChoice)
{
    ASSERT_NE(OpenBlog(kJunho, u"ajunho", u"이준호", EGuestbookFilter::AllEntries, 1), nullptr);
    // An entry with its reply.
    CGuestbookEntryRow* secret = EntryShowing(u"준호님께만 보이는 글이에요.");
    ASSERT_NE(secret, nullptr);
    const CString secretId = secret->GetEntryId();
    CReplyRow* secretReply = ReplyShowing(u"비밀글 고마워요!");
    ASSERT_NE(secretReply, nullptr);
    const CString secretReplyId = secretReply->GetReplyId();
    Tick(&secret->m_deleteBox);
    EXPECT_TRUE(secretReply->IsChecked());
    std::size_t before = ServiceCalls().size();
    ASSERT_NE(DeleteChosen("blog-guestbook-deleted-entry"), nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{DeleteCall("ajunho", secretId, secretReplyId),
                                         DeleteCall("ajunho", secretId), kJunhoMenus, kJunhoFirstPage}));
    EXPECT_EQ(EntryShowing(u"준호님께만 보이는 글이에요."), nullptr);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kJunho, u"ajunho", kYear, 0));
    // Delete mode ended with the run.
    EXPECT_FALSE(BlogGuestbook()->IsDeleteMode());

    // A reply alone, in the delete mode chosen from the menu: the menus for the menu, then the
    // guestbook again in delete mode.
    before = ServiceCalls().size();
    ASSERT_NE(ChooseDeleteMode(), nullptr);
    EXPECT_TRUE(BlogGuestbook()->IsDeleteMode());
    EXPECT_EQ(CallsSince(before), (Lines{kJunhoMenus, kJunhoMenus, kJunhoFirstPage}));
    CGuestbookEntryRow* visited = EntryShowing(u"오랜만에 들렀어. 잘 지내지?");
    ASSERT_NE(visited, nullptr);
    const CString visitedId = visited->GetEntryId();
    std::vector<CReplyRow*> replies;
    for (CReplyRow* row : Replies()) {
        if (row->GetEntryId() == visitedId) {
            replies.push_back(row);
        }
    }
    ASSERT_EQ(replies.size(), 1U);
    const CString visitedReplyId = replies[0]->GetReplyId();
    Tick(&replies[0]->m_deleteBox);
    before = ServiceCalls().size();
    ASSERT_NE(DeleteChosen("blog-guestbook-deleted-reply"), nullptr);
    EXPECT_EQ(CallsSince(before),
              (Lines{DeleteCall("ajunho", visitedId, visitedReplyId), kJunhoMenus, kJunhoFirstPage}));
    ASSERT_NE(EntryShowing(u"오랜만에 들렀어. 잘 지내지?"), nullptr);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kJunho, u"ajunho", kYear, 0));

    // An entry without replies and another entry's reply.
    ASSERT_NE(ChooseDeleteMode(), nullptr);
    CGuestbookEntryRow* lone = EntryShowing(u"블로그 구경 왔어요.");
    CGuestbookEntryRow* greeted = EntryShowing(u"새해 복 많이 받으세요!");
    ASSERT_NE(lone, nullptr);
    ASSERT_NE(greeted, nullptr);
    const CString loneId = lone->GetEntryId();
    const CString greetedId = greeted->GetEntryId();
    CReplyRow* greetedReply = nullptr;
    for (CReplyRow* row : Replies()) {
        if (row->GetEntryId() == greetedId) {
            greetedReply = row;
        }
    }
    ASSERT_NE(greetedReply, nullptr);
    const CString greetedReplyId = greetedReply->GetReplyId();
    Tick(&greetedReply->m_deleteBox);
    Tick(&lone->m_deleteBox);
    before = ServiceCalls().size();
    ASSERT_NE(DeleteChosen("blog-guestbook-deleted-mixed"), nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{DeleteCall("ajunho", greetedId, greetedReplyId),
                                         DeleteCall("ajunho", loneId), kJunhoMenus, kJunhoFirstPage}));
    EXPECT_EQ(EntryShowing(u"블로그 구경 왔어요."), nullptr);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kJunho, u"ajunho", kYear, 0));
}

// On a friend's blog the delete mode shows only the member's entries; her entry goes with every
// reply under it, the owner's too.
TEST_F(BlogGuestbookFlows, OnAFriendsBlogTheDeleteModeShowsTheMembersOwnEntries)
{
    ASSERT_NE(OpenBlog(kMinji, u"ajunho", u"이준호"), nullptr);
    const std::size_t before = ServiceCalls().size();
    CBlogGuestbookScreen* deleting = ChooseDeleteMode();
    ASSERT_NE(deleting, nullptr);
    EXPECT_TRUE(deleting->IsDeleteMode());
    EXPECT_EQ(deleting->GetMode(), EGuestbookFilter::OwnEntries);
    EXPECT_EQ(CallsSince(before),
              (Lines{kJunhoMenus, kJunhoMenus,
                     "GET /blog.svc/ajunho/visitbook/2024/list?pageno=1&perpage=9&search=minji&showall=y"}));
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"ajunho", kYear, 0, true));
    ASSERT_FALSE(Entries().empty());
    for (CGuestbookEntryRow* row : Entries()) {
        EXPECT_EQ(row->m_header.m_name, CString(u"김민지"));
        EXPECT_EQ(row->m_deleteBox.m_parent, row);
    }
    // The owner's reply has no box of hers.
    for (CReplyRow* row : Replies()) {
        EXPECT_NE(row->m_deleteBox.m_parent, row);
    }
}

TEST_F(BlogGuestbookFlows, AVisitorDeletesHerEntryWithTheOwnersReply)
{
    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연", EGuestbookFilter::OwnEntries, 1), nullptr);
    CGuestbookEntryRow* entry = EntryShowing(u"서연아 블로그 개설 축하해!");
    ASSERT_NE(entry, nullptr);
    const CString entryId = entry->GetEntryId();
    CReplyRow* owners = ReplyShowing(u"고마워 민지야!");
    CReplyRow* hers = ReplyShowing(u"앞으로 자주 올게.");
    ASSERT_NE(owners, nullptr);
    ASSERT_NE(hers, nullptr);
    const CString ownersId = owners->GetReplyId();
    const CString hersId = hers->GetReplyId();
    Tick(&entry->m_deleteBox);
    EXPECT_TRUE(hers->IsChecked());
    const std::size_t before = ServiceCalls().size();
    ASSERT_NE(DeleteChosen("blog-guestbook-visitor-deleted"), nullptr);
    EXPECT_EQ(CallsSince(before),
              (Lines{DeleteCall("aseoyeon", entryId, ownersId), DeleteCall("aseoyeon", entryId, hersId),
                     DeleteCall("aseoyeon", entryId), kSeoyeonMenus, kMinjisOnSeoyeons}));
    EXPECT_EQ(EntryShowing(u"서연아 블로그 개설 축하해!"), nullptr);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"aseoyeon", kYear, 0, true));
}

TEST_F(BlogGuestbookFlows, TheDeleteModesBoxes)
{
    ASSERT_NE(OpenBlog(kJunho, u"ajunho", u"이준호", EGuestbookFilter::AllEntries, 1), nullptr);
    const std::size_t before = ServiceCalls().size();
    // Nothing ticked.
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"삭제할 방명록 글을 선택해주세요");
    EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
    Tap(FindByText(u"확인"));
    Pump();
    // No to the question, then another choice: only what is ticked then goes.
    Tick(&Entries()[0]->m_deleteBox);
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"정말 삭제하시겠습니까?");
    Tap(FindByText(u"아니오"));
    Pump();
    EXPECT_EQ(ServiceCalls().size(), before);
    Tick(&Entries()[0]->m_deleteBox);
    Tick(&Entries()[1]->m_deleteBox);
    const CString second = Entries()[1]->GetEntryId();
    ASSERT_NE(DeleteChosen("blog-guestbook-deleted-second"), nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{DeleteCall("ajunho", second), kJunhoMenus, kJunhoFirstPage}));
    // The cancel button leaves the delete mode in place.
    ASSERT_NE(ChooseDeleteMode(), nullptr);
    TapTitleLeft();
    Pump();
    EXPECT_FALSE(BlogGuestbook()->IsDeleteMode());
    EXPECT_EQ(Entries()[0]->m_replyButton.m_parent, Entries()[0]);
}

// A visitor without entries of her own in the year has nothing to delete: any box ends the mode.
TEST_F(BlogGuestbookFlows, WithNothingToDeleteTheNextBoxEndsTheDeleteMode)
{
    ASSERT_NE(OpenBlogAt(kHyunwoo, u"ajunho", u"이준호", 2023, 0, EGuestbookFilter::OwnEntries, 1), nullptr);
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"삭제할 방명록 글을 선택해주세요");
    Tap(FindByText(u"확인"));
    Pump();
    EXPECT_FALSE(BlogGuestbook()->IsDeleteMode());
}

// Deleting everything on a later page shows the page before it.
TEST_F(BlogGuestbookFlows, DeletingAWholeLaterPageShowsThePageBefore)
{
    for (const char16_t* text : {u"하나", u"둘", u"셋", u"넷", u"다섯"}) {
        ASSERT_NO_FATAL_FAILURE(WriteAs(kJiwoo, u"ajunho", text));
    }
    ASSERT_NE(OpenBlogAt(kJunho, u"ajunho", u"이준호", 2024, 1, EGuestbookFilter::AllEntries, 1), nullptr);
    ASSERT_EQ(Entries().size(), 2U);
    for (CGuestbookEntryRow* row : Entries()) {
        Tick(&row->m_deleteBox);
    }
    CBlogGuestbookScreen* after = DeleteChosen("blog-guestbook-deleted-page");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetPage(), 0);
    EXPECT_EQ(ServiceCalls().back(), kJunhoFirstPage);
}

TEST_F(BlogGuestbookFlows, ThePagesYearsAndBackButton)
{
    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
    std::size_t before = ServiceCalls().size();
    CPageNavigator* navigator = Navigator();
    ASSERT_NE(navigator, nullptr);
    TapInPanel(FindByText(u"2", navigator));
    CBlogGuestbookScreen* second = BlogSettled();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPage(), 1);
    EXPECT_EQ(CallsSince(before),
              (Lines{kSeoyeonMenus,
                     "GET /blog.svc/aseoyeon/visitbook/2024/list?pageno=2&perpage=9&search=&showall=y"}));
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"aseoyeon", kYear, 1));

    // The older year from the navigator, its first page.
    before = ServiceCalls().size();
    navigator = Navigator();
    ASSERT_NE(navigator, nullptr);
    TapInPanel(FindByText(u"2023년", navigator));
    CBlogGuestbookScreen* lastYear = BlogSettled();
    ASSERT_NE(lastYear, nullptr);
    EXPECT_EQ(lastYear->GetYear(), 2023);
    EXPECT_EQ(lastYear->GetPage(), 0);
    EXPECT_EQ(CallsSince(before),
              (Lines{kSeoyeonMenus,
                     "GET /blog.svc/aseoyeon/visitbook/2023/list?pageno=1&perpage=9&search=&showall=y"}));
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"aseoyeon", 2023, 0));

    // From a later page back goes to this year's first page.
    ASSERT_NE(OpenBlogAt(kMinji, u"aseoyeon", u"박서연", 2024, 1), nullptr);
    before = ServiceCalls().size();
    TapTitleLeft();
    CBlogGuestbookScreen* first = BlogSettled();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPage(), 0);
    EXPECT_EQ(first->GetKind(), EBlogGuestbookKind::Blog);
    EXPECT_EQ(CallsSince(before), (Lines{kSeoyeonMenus, kSeoyeonFirstPage}));
    EXPECT_EQ(GetControlText(&TitleBar()->m_title), u"박서연님의 방명록");
    // On the first page, opened by a blog screen: back to it, with nothing.
    TapTitleLeft();
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(TopPage(), m_opener);
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_EQ(m_opener->GetLast()->argumentClass, nullptr);
}

// The first page's back button, by the kind the guestbook was opened with and by its opener:
// opened at a page of its own (another year, kind 61) or from the profile (kind 91) for an opener
// that takes the blog home's opening (the blog home, the profile), it hands that opener the blog
// home's opening of kind 13 with the blog's id; the other kinds, and every kind for an opener that
// takes no blog home's opening (the blog screens' menus, the news), go back with nothing.
TEST_F(BlogGuestbookFlows, BackFromTheFirstPageHandsWhatItsKindGives)
{
    struct SBackCase
    {
        const char* name;
        EBlogGuestbookKind kind;
        bool forBlogHome; // opened as an SBlogGuestbookFromBlogOpening
        bool handsBlogHome;
    };
    const SBackCase cases[] = {
        {"blog-for-blog-home", EBlogGuestbookKind::Blog, true, false},
        {"by-id-for-blog-home", EBlogGuestbookKind::ById, true, false},
        {"page-for-blog-home", EBlogGuestbookKind::Page, true, true},
        {"profile-for-blog-home", EBlogGuestbookKind::FromProfile, true, true},
        {"blog", EBlogGuestbookKind::Blog, false, false},
        {"by-id", EBlogGuestbookKind::ById, false, false},
        {"page", EBlogGuestbookKind::Page, false, false},
        {"profile", EBlogGuestbookKind::FromProfile, false, false},
    };
    LogInAs(kMinji);
    for (const SBackCase& item : cases) {
        SCOPED_TRACE(item.name);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SBlogHomeOpening>();
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
        SBlogGuestbookOpening opening{
            .kind = item.kind, .ownerId = u"aseoyeon", .ownerName = u"박서연", .ownerHomeId = u"seoyeon"};
        CPage* guestbook = item.forBlogHome
                               ? new CBlogGuestbookScreen(SBlogGuestbookFromBlogOpening{.guestbook = opening})
                               : new CBlogGuestbookScreen(opening);
        ASSERT_TRUE(OpenAndSettle(guestbook, nullptr));
        ASSERT_EQ(BlogGuestbook(), guestbook);
        EXPECT_EQ(BlogGuestbook()->GetKind(), item.kind);
        TapTitleLeft();
        ASSERT_TRUE(WaitForRequests());
        EXPECT_EQ(TopPage(), m_opener);
        ASSERT_NE(m_opener->GetLast(), nullptr);
        const SBlogHomeOpening* home = m_opener->GetKept<SBlogHomeOpening>();
        if (!item.handsBlogHome) {
            EXPECT_EQ(m_opener->GetLast()->argumentClass, nullptr);
            EXPECT_EQ(home, nullptr);
            continue;
        }
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->kind, EBlogHomeKind::FromContent);
        EXPECT_EQ(NavKind(home->kind), 13);
        EXPECT_EQ(home->ownerId, CString(u"aseoyeon"));
    }
}

// Opened by the blog home, the guestbook keeps its opener through the pages it replaces itself
// with: another year's first page hands the blog home the blog home's opening (kind 13), and the
// blog home shows its blog again; back from the first page of the year it was opened at, nothing.
TEST_F(BlogGuestbookFlows, TheBlogHomeTakesBackItsBlogFromAnotherYear)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    ASSERT_TRUE(OpenAndSettle(NewScreen(SBlogHomeOpening{.kind = EBlogHomeKind::Blog, .ownerId = u"ajunho"}),
                              nullptr));
    auto* home = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(home, nullptr);
    const auto openGuestbook = [this] {
        auto* view = dynamic_cast<CScrollView*>(FindById(CBlogHomeScreen::ID_SCROLL_VIEW));
        ASSERT_NE(view, nullptr);
        CControl* button = FindWithin(view->m_content, [](CControl* control) {
            return control->m_id == CBlogHomeScreen::ID_FIRST_MENU;
        });
        ASSERT_NE(button, nullptr);
        TapInScrollView(view, button);
        ASSERT_NE(BlogSettled(), nullptr);
    };
    const auto backToHome = [this, home] {
        TapTitleLeft();
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitFor([this, home] { return Manager().IsIdle() && TopPage() == home; }));
    };
    // Left from the year it opened at: nothing handed back, the blog home shows its blog again
    // as it was opened.
    openGuestbook();
    EXPECT_EQ(BlogGuestbook()->GetKind(), EBlogGuestbookKind::Blog);
    std::size_t before = ServiceCalls().size();
    backToHome();
    EXPECT_EQ(home->GetKind(), EBlogHomeKind::Blog);
    EXPECT_EQ(CallsSince(before), Lines{"GET /blog.svc/ajunho/main"});
    // The year before, from the navigator: a page of its own, which hands the blog back.
    openGuestbook();
    CPageNavigator* navigator = Navigator();
    ASSERT_NE(navigator, nullptr);
    TapInPanel(FindByText(u"2023년", navigator));
    ASSERT_NE(BlogSettled(), nullptr);
    EXPECT_EQ(BlogGuestbook()->GetKind(), EBlogGuestbookKind::Page);
    EXPECT_EQ(BlogGuestbook()->GetYear(), 2023);
    before = ServiceCalls().size();
    backToHome();
    EXPECT_EQ(home->GetKind(), EBlogHomeKind::FromContent);
    EXPECT_EQ(CallsSince(before), Lines{"GET /blog.svc/ajunho/main"});
    Shoot("blog-home-back-from-another-years-guestbook");
}

TEST_F(BlogGuestbookFlows, TheFilterShowsTheMembersOwnEntries)
{
    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
    auto* filter = dynamic_cast<CComboButton*>(FindById(CBlogGuestbookScreen::ID_FILTER));
    ASSERT_NE(filter, nullptr);
    const std::size_t before = ServiceCalls().size();
    Tap(filter);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && BlogGuestbook() == nullptr; }));
    Shoot("blog-guestbook-filter-list");
    Tap(FindWithin(TopPage(),
                   [](CControl* control) { return GetControlText(control) == u"  내가 쓴 방명록"; }));
    CBlogGuestbookScreen* own = BlogSettled();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetMode(), EGuestbookFilter::OwnEntries);
    EXPECT_EQ(CallsSince(before), (Lines{kSeoyeonMenus, kMinjisOnSeoyeons}));
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"aseoyeon", kYear, 0, true));
    for (CGuestbookEntryRow* row : Entries()) {
        EXPECT_EQ(row->m_header.m_name, CString(u"김민지"));
    }
    Shoot("blog-guestbook-own-entries");
}

// A writer's name opens the writer's main home: a blog for a blog id, else the home page.
TEST_F(BlogGuestbookFlows, AWritersNameOpensTheWritersMainHome)
{
    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
    const struct
    {
        const char16_t* text;
        const char16_t* screen;
    } cases[] = {
        {u"전시회 잘 봤어요.", u"CBlogHomeScreen"}, // junho's main home is his blog
        {u"오늘도 좋은 하루!", u"CHomeScreen"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.text));
        CGuestbookEntryRow* row = EntryShowing(item.text);
        ASSERT_NE(row, nullptr);
        TapInPanel(&row->m_headerButton);
        ASSERT_TRUE(WaitForScreen(item.screen));
        Manager().GoBack(0, nullptr);
        ASSERT_NE(BlogSettled(), nullptr);
    }
}

// The options menu: the delete entry outside delete mode, the owner's blog home on a friend's
// blog, the boards alone (not the guestbook, not the hidden profile), then the closing entries.
// The member's own tab opens the member's main home on top: the blog of "TidBlogMe", or, for a
// member without a blog, the home page of "TidOrivoMe" (not a home page of nobody).
TEST_F(BlogGuestbookFlows, TheOwnHomeTabOpensTheMembersMainHome)
{
    const struct
    {
        const char* name;
        const SMember* member;
        const char16_t* screen;
        const char16_t* ownerId;
    } cases[] = {
        {"no blog", &kMinji, u"CHomeScreen", u"minji"},
        {"a blog", &kJunho, u"CBlogHomeScreen", u"ajunho"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CBlogGuestbookScreen* guestbook = OpenBlog(*item.member, u"aseoyeon", u"박서연");
        ASSERT_NE(guestbook, nullptr);
        auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogGuestbookScreen::ID_TAB_BAR));
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(1));
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(item.screen));
        CString shown;
        if (const auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
            shown = home->GetOwnerId();
        } else if (const auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage())) {
            shown = blog->GetOpening().ownerId;
        }
        EXPECT_EQ(shown, CString(item.ownerId));
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), guestbook);
    }
}

TEST_F(BlogGuestbookFlows, TheOptionsMenuListsTheBoardsOfTheBlog)
{
    const struct
    {
        const char* name;
        const SMember* member;
        const char16_t* owner;
        const char16_t* ownerName;
        int deleteMode;
        Lines entries;
    } cases[] = {
        {"visitor",
         &kMinji,
         u"ajunho",
         u"이준호",
         0,
         {"  방명록 삭제", "  이준호  블로그 홈", "  이준호  일상 이야기", "  이준호  여행기", "  연락하기",
          "  Snap 업로드", "  알리미 설정", "  버젼정보", "  로그아웃"}},
        {"owner",
         &kJunho,
         u"ajunho",
         u"이준호",
         0,
         {"  방명록 삭제", "  내  일상 이야기", "  내  여행기", "  Snap 업로드", "  알리미 설정",
          "  버젼정보", "  로그아웃"}},
        {"owner-deleting",
         &kJunho,
         u"ajunho",
         u"이준호",
         1,
         {"  내  일상 이야기", "  내  여행기", "  Snap 업로드", "  알리미 설정", "  버젼정보", "  로그아웃"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CBlogGuestbookScreen* guestbook =
            OpenBlog(*item.member, item.owner, item.ownerName, EGuestbookFilter::AllEntries, item.deleteMode);
        ASSERT_NE(guestbook, nullptr);
        ASSERT_NE(ShowBlogMenu(), nullptr);
        Lines entries;
        COptionsMenu& menu = guestbook->GetOptionsMenu();
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            entries.push_back(ToUtf8(menu.GetEntryText(i).Str()));
        }
        EXPECT_EQ(entries, item.entries);
        Shoot(std::string("blog-guestbook-menu-") + item.name);
    }
}

// A blog of many boards gives more rows than the screen holds: the menu keeps its bottom on the
// tab bar, is cut to the whole rows below the screen's top, and its rows scroll, so that the
// first row (the delete mode) and the last (the logout) can both be tapped.
TEST_F(BlogGuestbookFlows, AMenuOfManyBoardsFitsTheScreenAndReachesEveryRow)
{
    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
    CPopupMenu* menu = ShowBlogMenu();
    ASSERT_NE(menu, nullptr);
    // The delete entry, the blog home, eight boards and three closing entries.
    ASSERT_EQ(menu->m_rows.GetRowCount(), 13);
    EXPECT_EQ(menu->m_rect.bottom, 667);
    EXPECT_EQ(menu->m_rect.top, 667 - 10 * 64);
    auto* view = dynamic_cast<CScrollView*>(menu->FindChild(CPopupMenu::kScrollViewId));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetHeight(), 10 * 64);
    Shoot("blog-guestbook-menu-many-boards");
    RECT first{};
    MenuRow(menu, 0)->GetScreenRect(&first);
    EXPECT_GE(first.top, 0);
    EXPECT_EQ(ToUtf8(GetControlText(MenuRow(menu, 0))), "  방명록 삭제");
    Tap(MenuRow(menu, 0));
    CBlogGuestbookScreen* deleting = BlogSettled();
    ASSERT_NE(deleting, nullptr);
    EXPECT_TRUE(deleting->IsDeleteMode());

    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
    menu = ShowBlogMenu();
    ASSERT_NE(menu, nullptr);
    view = dynamic_cast<CScrollView*>(menu->FindChild(CPopupMenu::kScrollViewId));
    ASSERT_NE(view, nullptr);
    CControl* logout = MenuRow(menu, menu->m_items.GetSize() - 1);
    ASSERT_NE(logout, nullptr);
    EXPECT_EQ(ToUtf8(GetControlText(logout)), "  로그아웃");
    TapInScrollView(view, logout);
    EXPECT_EQ(BoxText(), u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.");
}

// The options menu on another member's blog: the guide entry opens the guide page, the blog home
// opens on top of the guestbook.
TEST_F(BlogGuestbookFlows, TheMenusBlogHomeOpensOnTop)
{
    CBlogGuestbookScreen* guestbook = OpenBlog(kMinji, u"ajunho", u"이준호");
    ASSERT_NE(guestbook, nullptr);
    ASSERT_NE(ShowBlogMenu(), nullptr);
    TapAt(40, 300); // beside the menu: it closes
    ASSERT_EQ(TopPage(), guestbook);
    ExpectGuideInertAndBlogHomeOnTop(guestbook, CString(u"ajunho"), false);
}

} // namespace
