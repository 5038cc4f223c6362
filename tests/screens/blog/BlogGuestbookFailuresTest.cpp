// Every failure the blog guestbook's calls meet against the local service, row by row of their
// tables: the text shown, no transition left pending, the screen that follows; the menus' failure
// that still lets the page load; the unused guestbook and the empty year as pages; a deletion run
// that fails half way, whose box leads to the owner's blog home, after which the list shown is the
// service's.
#include "BlogGuestbookFixture.h"

#include "screens/BusyRequestManager.h"

#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "ui/ImageCheckBox.h"
#include "ui/PopupMenu.h"
#include "ui/TabBar.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char16_t* kGeneric = kServiceUnavailableText;
constexpr const char16_t* kNoAnswer =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[-1000]";

class BlogGuestbookFailures : public CBlogGuestbookFixture
{
protected:
    std::vector<SFailureRow> WithPath(std::span<const SFailureRow> rows, const std::string& path)
    {
        return callrecords::WithFaultPath(rows, path, m_faults);
    }
    // Seoyeon's blog guestbook opened over a page of the test's own while the fault stands.
    void OpenSeoyeons()
    {
        Manager().OpenScreen(
            new CBlogGuestbookScreen(
                {.kind = EBlogGuestbookKind::Blog, .ownerId = u"aseoyeon", .ownerName = u"박서연"}),
            nullptr);
        Pump();
    }
    // A page of the test's own as the only screen.
    void StartOver()
    {
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
    }
    void TapMenuTab()
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogGuestbookScreen::ID_TAB_BAR));
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(3));
        Pump();
    }
    std::size_t CountCalls(const std::string& prefix) const
    {
        std::size_t count = 0;
        for (const std::string& call : ServiceCalls()) {
            count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> m_faults;
};

// The page's call: the screen shows (empty) under the box; closing it opens the owner's blog home.
const SFailureRow kListFailures[] = {
    {"list-500-described", "kind=refuse&status=500&description=점검 중입니다", u"점검 중입니다",
     u"CBlogHomeScreen"},
    {"list-403-described", "kind=refuse&status=403&description=볼 수 없는 방명록입니다",
     u"볼 수 없는 방명록입니다", u"CBlogHomeScreen"},
    {"list-500-bare", "kind=bare&status=500",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[500]", u"CBlogHomeScreen"},
    {"list-404-bare", "kind=bare&status=404",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[404]", u"CBlogHomeScreen"},
    {"list-malformed", "kind=malformed", kGeneric, u"CBlogHomeScreen"},
    // No answer to read: the status the program gives it.
    {"list-cut", "kind=cut", kNoAnswer, u"CBlogHomeScreen"},
    {"list-blocked", "kind=block", nullptr},
};

TEST_F(BlogGuestbookFailures, TheListsFailuresAreToldAndLeadToTheBlogHome)
{
    LogInAs(kMinji);
    for (const SFailureRow& row : WithPath(kListFailures, "blog.svc/aseoyeon/visitbook")) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(StartOver());
        ExpectFailure(row, [this] { OpenSeoyeons(); });
        if (row.text == nullptr) {
            // The opening completed first: the guestbook lies under the blocked screen.
            EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                        u"CBlogGuestbookScreen"));
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            continue;
        }
        // The guestbook stays under the blog home.
        EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                    u"CBlogGuestbookScreen"));
    }
}

// The menus fetched before the page: failed or empty, the page loads all the same, titled
// without the guestbook's own name.
TEST_F(BlogGuestbookFailures, AFailedMenuFetchStillLoadsThePage)
{
    LogInAs(kMinji);
    const char* const faults[] = {"kind=refuse&status=500&description=점검", "kind=bare&status=404",
                                  "kind=nocontent", "kind=malformed", "kind=cut"};
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        ASSERT_NO_FATAL_FAILURE(StartOver());
        AddFault(std::string(fault) + "&count=1&path=blog.svc/aseoyeon/board/lmenu");
        OpenSeoyeons();
        CBlogGuestbookScreen* guestbook = BlogSettled();
        ASSERT_NE(guestbook, nullptr);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_TRUE(guestbook->GetGuestbookTitle().IsEmpty());
        EXPECT_EQ(GetControlText(&TitleBar()->m_title), u"박서연님의 방명록");
        EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"aseoyeon", kYear, 0));
    }
    // A block notice is the blocked screen's.
    ASSERT_NO_FATAL_FAILURE(StartOver());
    ExpectFailure({"menus-blocked", "kind=block&count=1&path=blog.svc/aseoyeon/board/lmenu", nullptr},
                  [this] { OpenSeoyeons(); });
}

// An unused guestbook and a year with nothing written are pages, not failures.
TEST_F(BlogGuestbookFailures, AnUnusedGuestbookAndNothingWrittenArePages)
{
    LogInAs(kMinji);
    const struct
    {
        const char* fault;
        const char16_t* text;
    } pages[] = {
        {"kind=refuse&status=503&description=사용하지 않는 메뉴&count=1&path=blog.svc/aseoyeon/visitbook",
         u"사용하고 있지 않는 메뉴입니다."},
        {"kind=nocontent&count=1&path=blog.svc/aseoyeon/visitbook",
         u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요."},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.fault);
        ASSERT_NO_FATAL_FAILURE(StartOver());
        AddFault(page.fault);
        OpenSeoyeons();
        ASSERT_NE(BlogSettled(), nullptr);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(GetControlText(FindById(CBlogGuestbookScreen::ID_EMPTY_TEXT)), page.text);
        EXPECT_EQ(Panel(), nullptr);
    }
}

// A new entry refused: the generic text with the status; the form stays with its text and sends
// it again.
const SFailureRow kWriteFailures[] = {
    {"write-500-described", "kind=refuse&status=500&description=점검 중입니다",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[500]"},
    {"write-503", "kind=refuse&status=503",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[503]"},
    {"write-204", "kind=nocontent",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[204]"},
    {"write-malformed", "kind=malformed", kGeneric},
    {"write-cut", "kind=cut", kNoAnswer},
    {"write-blocked", "kind=block", nullptr},
};

TEST_F(BlogGuestbookFailures, ARefusedEntryKeepsTheFormWithItsText)
{
    ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
    for (const SFailureRow& row : WithPath(kWriteFailures, "blog.svc/aseoyeon/visitbook/2024")) {
        SCOPED_TRACE(row.name);
        std::string fault = row.fault;
        fault += "&method=POST";
        const SFailureRow writing{row.name, fault.c_str(), row.text};
        TapTitleRight();
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"다시 보낼 글");
        CPage* form = TopPage();
        ExpectFailure(writing, [this] { TapAt(kDoneX, kDoneY); });
        if (row.text == nullptr) {
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            Manager().GoBack(0, nullptr);
            ASSERT_NE(BlogSettled(), nullptr);
            continue;
        }
        ASSERT_EQ(TopPage(), form);
        // Sent again from the form, and written.
        const std::size_t posts = CountCalls("POST /blog.svc/aseoyeon/visitbook/2024");
        TapAt(kDoneX, kDoneY);
        ASSERT_NE(BlogSettled(), nullptr);
        EXPECT_EQ(CountCalls("POST /blog.svc/aseoyeon/visitbook/2024"), posts + 1);
        EXPECT_EQ(Entries()[0]->m_body.GetText(), CString(u"다시 보낼 글"));
    }
}

// The entry's form refused, sent again: the entry is written and the guestbook shows again. (A
// refused reply leaves its form for the blog home: ARefusedReplyIsToldOverTheList.)
TEST_F(BlogGuestbookFailures, ARefusedFormSentAgainReachesTheScreen)
{
    ExpectSentAgainAfterRefusal({"blog-guestbook-entry",
                                 [this] {
                                     ASSERT_NE(OpenBlog(kMinji, u"aseoyeon", u"박서연"), nullptr);
                                     TapTitleRight();
                                 },
                                 "blog.svc/aseoyeon/visitbook/2024",
                                 [this] { return BlogGuestbook() != nullptr; }});
}

// A reply refused: the list shows again under the service's description (503) or the generic
// text with the status; closing the box opens the owner's blog home over the guestbook. Nothing
// was written.
constexpr const char16_t* kBlogHome = u"CBlogHomeScreen";
const SFailureRow kReplyFailures[] = {
    {"reply-503-described", "kind=refuse&status=503&description=방명록이 닫혔습니다", u"방명록이 닫혔습니다",
     kBlogHome},
    {"reply-503-bare", "kind=bare&status=503",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[503]", kBlogHome},
    {"reply-500-described", "kind=refuse&status=500&description=점검 중입니다",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[500]", kBlogHome},
    {"reply-204", "kind=nocontent",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[204]", kBlogHome},
    {"reply-malformed", "kind=malformed", kGeneric, kBlogHome},
    {"reply-cut", "kind=cut", kNoAnswer, kBlogHome},
    {"reply-blocked", "kind=block", nullptr},
};

TEST_F(BlogGuestbookFailures, ARefusedReplyIsToldOverTheList)
{
    CBlogGuestbookScreen* guestbook = OpenBlog(kJunho, u"ajunho", u"이준호");
    ASSERT_NE(guestbook, nullptr);
    const Lines shown = ShownTexts();
    for (const SFailureRow& row : WithPath(kReplyFailures, "blog.svc/ajunho/visitbook/2024/")) {
        SCOPED_TRACE(row.name);
        std::string fault = row.fault;
        fault += "&method=POST";
        const SFailureRow replying{row.name, fault.c_str(), row.text, row.screenAfter};
        ExpectFailure(replying, [this] {
            TapInPanel(&Entries()[1]->m_replyButton);
            TypeAndSend(u"답글");
        });
        if (row.text == nullptr) {
            ASSERT_FALSE(AskAdmin("POST", "release", "member=junho").empty());
            Manager().GoBack(0, nullptr);
            ASSERT_NE(BlogSettled(), nullptr);
            continue;
        }
        // The owner's blog home over the guestbook, which shows the service's list again.
        const auto* home = dynamic_cast<CBlogHomeScreen*>(TopPage());
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->GetOpening().ownerId, CString(u"ajunho"));
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), guestbook);
        Manager().GoBack(0, nullptr);
        ASSERT_EQ(BlogSettled(), guestbook);
        EXPECT_FALSE(guestbook->IsWaitingForForm());
        EXPECT_EQ(ShownTexts(), BlogServiceTexts(kJunho, u"ajunho", kYear, 0));
    }
    // Nothing was written, but for the cut answer the service had taken.
    Lines service = BlogServiceTexts(kJunho, u"ajunho", kYear, 0);
    std::erase(service, std::string("답글"));
    EXPECT_EQ(service, shown);
}

// The menu tab takes the blog's menus whatever they answer: refused, empty or unreadable, the menu
// opens all the same, without the blog's boards; a block notice is the blocked screen's.
TEST_F(BlogGuestbookFailures, TheMenuTabOpensTheMenuWhateverTheMenusAnswer)
{
    const std::pair<const char*, const char*> faults[] = {
        {"500", "kind=refuse&status=500&description=점검"},
        {"404-bare", "kind=bare&status=404"},
        {"204", "kind=nocontent"},
        {"cut", "kind=cut"},
    };
    const Lines entries{"  방명록 삭제", "  이준호  블로그 홈", "  연락하기", "  Snap 업로드",
                        "  알리미 설정", "  버젼정보",          "  로그아웃"};
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        CBlogGuestbookScreen* guestbook = OpenBlog(kMinji, u"ajunho", u"이준호");
        ASSERT_NE(guestbook, nullptr);
        AddFault(std::string(fault) + "&count=1&path=blog.svc/ajunho/board/lmenu");
        TapMenuTab();
        ASSERT_TRUE(WaitForRequests());
        EXPECT_EQ(Box(), nullptr);
        ASSERT_NE(dynamic_cast<CPopupMenu*>(TopPage()), nullptr) << TopPageName();
        Lines listed;
        COptionsMenu& menu = guestbook->GetOptionsMenu();
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            listed.push_back(ToUtf8(menu.GetEntryText(i).Str()));
        }
        EXPECT_EQ(listed, entries);
        Shoot(std::string("blog-guestbook-menu-unanswered-") + name);
        // A touch beside the menu closes it.
        TapAt(100, 300);
        ASSERT_TRUE(WaitFor([this, guestbook] { return TopPage() == guestbook; }));
    }
    ExpectFailure({"menus-blocked", "kind=block&count=1&path=blog.svc/ajunho/board/lmenu", nullptr},
                  [this] { TapMenuTab(); });
}

// A deletion refused stops the run; closing its box opens the owner's blog home over the
// guestbook, as after a failed page or reply. Back on the guestbook (still in delete mode), the
// list shown is the service's: what the run deleted before the failure is gone, what it did not
// reach is still there.
const SFailureRow kDeleteFailures[] = {
    {"delete-500-described", "kind=refuse&status=500&description=지울 수 없습니다",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[500]", kBlogHome},
    {"delete-404-bare", "kind=bare&status=404",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[404]", kBlogHome},
    {"delete-cut", "kind=cut", kNoAnswer, kBlogHome},
    {"delete-blocked", "kind=block", nullptr},
};

TEST_F(BlogGuestbookFailures, ADeletionRunFailingHalfWayShowsTheServicesList)
{
    for (const char16_t* text :
         {u"하나", u"둘", u"셋", u"넷", u"다섯", u"여섯", u"일곱", u"여덟", u"아홉", u"열"}) {
        ASSERT_NO_FATAL_FAILURE(WriteAs(kJiwoo, u"ajunho", text));
    }
    for (const SFailureRow& row : kDeleteFailures) {
        SCOPED_TRACE(row.name);
        CBlogGuestbookScreen* guestbook =
            OpenBlog(kJunho, u"ajunho", u"이준호", EGuestbookFilter::AllEntries, 1);
        ASSERT_NE(guestbook, nullptr);
        // Two entries without replies: the later one goes first and is deleted, the earlier one's
        // call fails.
        std::vector<CGuestbookEntryRow*> lone;
        const std::vector<CReplyRow*> replies = Replies();
        for (CGuestbookEntryRow* entry : Entries()) {
            const bool replied = std::any_of(replies.begin(), replies.end(), [entry](CReplyRow* reply) {
                return reply->GetEntryId() == entry->GetEntryId();
            });
            if (!replied && lone.size() < 2) {
                lone.push_back(entry);
            }
        }
        ASSERT_EQ(lone.size(), 2U);
        const std::string failing = ToUtf8(lone[0]->GetEntryId().Str());
        const std::string deleted = ToUtf8(lone[1]->GetEntryId().Str());
        const std::u16string failingText = lone[0]->m_body.GetText().Str();
        const std::u16string deletedText = lone[1]->m_body.GetText().Str();
        TapInPanel(&lone[0]->m_deleteBox);
        TapInPanel(&lone[1]->m_deleteBox);
        const std::string fault =
            std::string(row.fault) + "&method=DELETE&count=1&path=blog.svc/ajunho/visitbook/2024/" + failing;
        const std::size_t before = ServiceCalls().size();
        ExpectFailure({row.name, fault.c_str(), row.text, row.screenAfter}, [this] {
            TapTitleRight();
            Tap(FindByText(u"예"));
        });
        const Lines calls = CallsSince(before);
        ASSERT_GE(calls.size(), 2U);
        EXPECT_EQ(calls[0], "DELETE /blog.svc/ajunho/visitbook/2024/" + deleted);
        EXPECT_EQ(calls[1], "DELETE /blog.svc/ajunho/visitbook/2024/" + failing);
        // Nothing was deleted after the failure.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& call) { return call.rfind("DELETE ", 0) == 0; }),
                  2);
        if (row.text == nullptr) {
            ASSERT_FALSE(AskAdmin("POST", "release", "member=junho").empty());
        } else {
            // The owner's blog home over the guestbook.
            const auto* home = dynamic_cast<CBlogHomeScreen*>(TopPage());
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->GetOpening().ownerId, CString(u"ajunho"));
            EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), guestbook);
        }
        const std::size_t shown = ServiceCalls().size();
        Manager().GoBack(0, nullptr);
        CBlogGuestbookScreen* after = BlogSettled();
        ASSERT_EQ(after, guestbook);
        // Shown again, the guestbook asks for its page anew, still in delete mode; nothing of the
        // stopped run is sent.
        EXPECT_TRUE(after->IsDeleteMode());
        const Lines again = CallsSince(shown);
        EXPECT_EQ(std::count_if(again.begin(), again.end(),
                                [](const std::string& call) { return call.rfind("DELETE ", 0) == 0; }),
                  0);
        EXPECT_EQ(EntryShowing(deletedText), nullptr);
        // A cut answer came after the service deleted: the list says so.
        EXPECT_EQ(EntryShowing(failingText) == nullptr, std::string(row.name) == "delete-cut");
        EXPECT_EQ(ShownTexts(), BlogServiceTexts(kJunho, u"ajunho", kYear, 0));
        Shoot(std::string("blog-guestbook-") + row.name);
    }
}

// A deletion's answer carries only its status: a 200 whose body does not read is a 200. The run
// ends as done, and the list shown afterwards is the service's, which still holds the entry.
TEST_F(BlogGuestbookFailures, AMalformedDeletionAnswerIsAStatusAndTheListIsTheServices)
{
    ASSERT_NE(OpenBlog(kJunho, u"ajunho", u"이준호", EGuestbookFilter::AllEntries, 1), nullptr);
    CGuestbookEntryRow* entry = EntryShowing(u"블로그 구경 왔어요.");
    ASSERT_NE(entry, nullptr);
    AddFault("kind=malformed&method=DELETE&count=1&path=blog.svc/ajunho/visitbook/2024/" +
             ToUtf8(entry->GetEntryId().Str()));
    TapInPanel(&entry->m_deleteBox);
    ASSERT_NE(DeleteChosen("blog-guestbook-delete-malformed"), nullptr);
    EXPECT_NE(EntryShowing(u"블로그 구경 왔어요."), nullptr);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kJunho, u"ajunho", kYear, 0));
}

// Each call refused while the request manager is busy: the generic notice, nothing sent.
TEST_F(BlogGuestbookFailures, ACallRefusedWhileBusyIsToldAndNotSent)
{
    ASSERT_NE(OpenBlog(kJunho, u"ajunho", u"이준호", EGuestbookFilter::AllEntries, 1), nullptr);
    TapInPanel(&Entries()[0]->m_deleteBox);
    ExpectRefusedWhileBusy(
        [this] {
            TapTitleRight();
            Tap(FindByText(u"예"));
        },
        [this] { return CountCalls("DELETE "); }, "blog-guestbook-delete-refused");
}

} // namespace
