// The blog options menu, from the post list's menu tab against the local service: the entries for
// the member's own blog and another's (the hidden menu left out, the hidden entries kept in their
// places), the popup's place, and what each entry opens.
#include "BlogPostListFixture.h"

#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/Logout.h"
#include "ui/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

class BlogOptionsMenu : public CBlogPostListFixture
{
protected:
    // The entry of the table chosen (hidden or not).
    void Choose(const std::string& text)
    {
        CBlogPostListScreen* list = List();
        ASSERT_NE(list, nullptr);
        COptionsMenu& menu = list->GetOptionsMenu();
        const Lines entries = Entries(menu);
        const auto found = std::find(entries.begin(), entries.end(), text);
        ASSERT_NE(found, entries.end()) << text;
        menu.Choose(static_cast<int>(found - entries.begin()));
        Pump();
        ASSERT_TRUE(WaitForRequests());
    }
    // The menu shown and closed again by a tap beside it, so that its entries can be chosen.
    void FillMenu()
    {
        ASSERT_NE(ShowMenu(), nullptr);
        TapAt(40, 300);
        ASSERT_NE(List(), nullptr);
    }
};

struct SMenuCase
{
    const char* name;
    const SMember* member;
    const char16_t* blog;
    Lines entries;
    Lines shown;
};

const SMenuCase kMenus[] = {
    // The profile menu (hidden kind) is left out; the guestbook and the boards follow in order.
    {"own-blog",
     &kJunho,
     u"ajunho",
     {"  내  방명록", "  내  일상 이야기", "  내  사진 갤러리", "  내  여행기", "  Snap 업로드",
      "  알리미 설정", "  버젼정보", "  로그아웃"},
     {"  내  방명록", "  내  일상 이야기", "  내  사진 갤러리", "  내  여행기", "  알리미 설정", "  버젼정보",
      "  로그아웃"}},
    // Two hidden menus are left out; each entry added has its row planned, so the menu's bottom
    // stays on the tab bar.
    {"two-hidden-menus",
     &kMinji,
     u"aeunbi",
     {"  주인  블로그 홈", "  주인  일상", "  주인  옛 방명록", "  주인  방명록", "  주인  여행",
      "  연락하기", "  Snap 업로드", "  알리미 설정", "  버젼정보", "  로그아웃"},
     {"  주인  블로그 홈", "  주인  일상", "  주인  옛 방명록", "  주인  방명록", "  주인  여행",
      "  알리미 설정", "  버젼정보", "  로그아웃"}},
    {"another-members-blog",
     &kMinji,
     u"ajunho",
     {"  주인  블로그 홈", "  주인  방명록", "  주인  일상 이야기", "  주인  사진 갤러리", "  주인  여행기",
      "  연락하기", "  Snap 업로드", "  알리미 설정", "  버젼정보", "  로그아웃"},
     {"  주인  블로그 홈", "  주인  방명록", "  주인  일상 이야기", "  주인  사진 갤러리", "  주인  여행기",
      "  알리미 설정", "  버젼정보", "  로그아웃"}},
};

TEST_F(BlogOptionsMenu, TheEntriesFollowWhoseBlogItIsAndTheHiddenOnesKeepTheirPlaces)
{
    for (const SMenuCase& item : kMenus) {
        SCOPED_TRACE(item.name);
        CBlogPostListScreen* list =
            Open(*item.member, item.blog, CString(item.blog) == u"aeunbi" ? u"1" : u"3");
        ASSERT_NE(list, nullptr);
        const std::size_t calls = ServiceCalls().size();
        CPopupMenu* menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        // The menus were fetched for the menu.
        const Lines after = ServiceCalls();
        ASSERT_GT(after.size(), calls);
        EXPECT_EQ(after.back(), "GET /blog.svc/" + ToUtf8(item.blog) + "/board/lmenu/list");
        EXPECT_EQ(Entries(list->GetOptionsMenu()), item.entries);
        EXPECT_EQ(ShownRows(menu), item.shown);
        // Planned for every entry: the hidden ones move its top down, its bottom on the tab bar.
        const int hidden = static_cast<int>(item.entries.size() - item.shown.size());
        EXPECT_EQ(menu->m_popupRect.left, 204);
        EXPECT_EQ(menu->m_popupRect.right, 476);
        EXPECT_EQ(menu->m_popupRect.bottom, 667);
        EXPECT_EQ(menu->m_popupRect.top, 667 - 64 * static_cast<int>(item.entries.size()) + 64 * hidden);
        Screenshot(std::string("blog-menu-") + item.name);
    }
}

// Each menu entry opens the menu it was listed for: the guestbook, or the board's first page.
TEST_F(BlogOptionsMenu, EachMenuEntryOpensItsOwnMenu)
{
    struct SEntryCase
    {
        const char* entry;
        const char16_t* screen;
        const char16_t* menuNo; // of the board, null for the guestbook
    };
    const SEntryCase cases[] = {
        {"  주인  방명록", u"CBlogGuestbookScreen", nullptr},
        {"  주인  사진 갤러리", u"CBlogPostListScreen", u"4"},
        {"  주인  여행기", u"CBlogPostListScreen", u"5"},
    };
    for (const SEntryCase& item : cases) {
        SCOPED_TRACE(item.entry);
        CBlogPostListScreen* list = Open(kMinji, u"ajunho", u"3");
        ASSERT_NE(list, nullptr);
        FillMenu();
        Choose(item.entry);
        ASSERT_TRUE(WaitForScreen(item.screen));
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), list);
        if (item.menuNo == nullptr) {
            const auto* guestbook = dynamic_cast<CBlogGuestbookScreen*>(TopPage());
            ASSERT_NE(guestbook, nullptr);
            EXPECT_EQ(guestbook->GetKind(), EBlogGuestbookKind::Blog);
            EXPECT_EQ(guestbook->GetOwnerId(), CString(u"ajunho"));
            EXPECT_EQ(guestbook->GetOwnerName(), CString(u"주인"));
            EXPECT_EQ(guestbook->GetOwnerHomeId(), CString(u"owner-home"));
            continue;
        }
        CBlogPostListScreen* opened = List();
        ASSERT_NE(opened, nullptr);
        EXPECT_NE(opened, list);
        EXPECT_EQ(opened->GetMenuNo(), CString(item.menuNo));
        EXPECT_EQ(opened->GetPage(), 1);
        EXPECT_TRUE(opened->GetFolderNo().IsEmpty());
    }
}

// Of two menus of the guestbook kind the later is the blog's guestbook; the earlier opens as a
// board.
TEST_F(BlogOptionsMenu, TheLastGuestbookMenuIsTheGuestbook)
{
    const std::pair<const char*, const char16_t*> cases[] = {
        {"  주인  옛 방명록", u"CBlogPostListScreen"},
        {"  주인  방명록", u"CBlogGuestbookScreen"},
    };
    for (const auto& [entry, screen] : cases) {
        SCOPED_TRACE(entry);
        CBlogPostListScreen* list = Open(kMinji, u"aeunbi", u"1");
        ASSERT_NE(list, nullptr);
        FillMenu();
        Choose(entry);
        ASSERT_TRUE(WaitForScreen(screen));
        if (auto* opened = dynamic_cast<CBlogPostListScreen*>(TopPage())) {
            EXPECT_NE(opened, list);
            EXPECT_EQ(opened->GetMenuNo(), CString(u"3"));
        }
    }
}

TEST_F(BlogOptionsMenu, TheBlogHomeEntryOpensTheBlogAsTheOnlyScreen)
{
    ASSERT_NE(Open(kMinji, u"ajunho", u"3"), nullptr);
    FillMenu();
    Choose("  주인  블로그 홈");
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    auto* home = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetOwnerId(), CString(u"ajunho"));
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

// The fixed entries: the version screen; the logout asks with the blog's words.
TEST_F(BlogOptionsMenu, TheVersionAndTheLogoutEntries)
{
    ASSERT_NE(Open(kMinji, u"ajunho", u"3"), nullptr);
    FillMenu();
    Choose("  버젼정보");
    EXPECT_TRUE(WaitForScreen(u"CAboutScreen"));
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogPostListScreen"));
    FillMenu();
    Choose("  로그아웃");
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.");
    Tap(FindByText(u"아니오"));
    Pump();
    EXPECT_NE(List(), nullptr);
}

TEST(BlogOwnTest, TheOwnBlogIsTheStoredIdExactly)
{
    // Without stored ids nothing is the member's own.
    EXPECT_FALSE(IsOwnBlog(u"ajunho", EBlogOwnTest::ByIdKind));
    EXPECT_FALSE(IsOwnBlog(u"", EBlogOwnTest::BlogIdOnly));
}

class BlogOwnTestStored : public CBlogPostListFixture
{};

TEST_F(BlogOwnTestStored, ByTheIdsKindOrByTheBlogIdAlone)
{
    LogInAs(kJunho); // "TidBlogMe" ajunho, "TidOrivoMe" junho
    struct SOwnCase
    {
        const char16_t* id;
        EBlogOwnTest test;
        bool own;
    };
    const SOwnCase cases[] = {
        {u"ajunho", EBlogOwnTest::ByIdKind, true},   {u"junho", EBlogOwnTest::ByIdKind, true},
        {u"Ajunho", EBlogOwnTest::ByIdKind, false},  {u"JUNHO", EBlogOwnTest::ByIdKind, false},
        {u"aminji", EBlogOwnTest::ByIdKind, false},  {u"ajunho", EBlogOwnTest::BlogIdOnly, true},
        {u"junho", EBlogOwnTest::BlogIdOnly, false},
    };
    for (const SOwnCase& item : cases) {
        EXPECT_EQ(IsOwnBlog(item.id, item.test), item.own) << ToUtf8(item.id);
    }
}

} // namespace
