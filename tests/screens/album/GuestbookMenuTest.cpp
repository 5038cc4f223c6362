// The guestbook's tab bar and options menu: where each tab leads, the menu's entries for the owner
// and for a visitor (the hidden ones kept in their places), each entry's action, and the logout.
#include "GuestbookFixture.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/SnapUploadPrompt.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/ContactFriendScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/SettingsStore.h"
#include "ui/TextButton.h"

#include "service/xml/HomeMainResult.h"

#include "platform/DeviceConfig.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class GuestbookMenu : public CGuestbookFixture
{
protected:
    // The menu's rows, as the member reads them.
    Lines ShownRows(CPopupMenu* menu)
    {
        Lines rows;
        for (int i = 0; i < menu->m_rows.GetRowCount(); ++i) {
            rows.push_back(ToUtf8(GetControlText(menu->m_rows.GetRow(i))));
        }
        return rows;
    }
    // Every entry of the menu's table, hidden ones included.
    Lines Entries(CGuestbookScreen& guestbook)
    {
        Lines entries;
        COptionsMenu& menu = guestbook.GetOptionsMenu();
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            entries.push_back(ToUtf8(menu.GetEntryText(i).Str()));
        }
        return entries;
    }
    // The menu shown and closed again by a tap beside it, so that its entries can be chosen.
    void FillMenu()
    {
        ASSERT_NE(ShowMenu(), nullptr);
        TapAt(40, 300);
        ASSERT_NE(Guestbook(), nullptr);
    }
    // The entry of the table chosen (hidden or not).
    void Choose(const std::string& text)
    {
        CGuestbookScreen* guestbook = Guestbook();
        ASSERT_NE(guestbook, nullptr);
        const Lines entries = Entries(*guestbook);
        const auto found = std::find(entries.begin(), entries.end(), text);
        ASSERT_NE(found, entries.end()) << text;
        guestbook->GetOptionsMenu().Choose(static_cast<int>(found - entries.begin()));
        Pump();
    }
    CTabBar* Tabs() { return dynamic_cast<CTabBar*>(FindById(CGuestbookScreen::ID_TAB_BAR)); }
};

struct SMenuCase
{
    const char* name;
    const SMember* member;
    const char16_t* owner;
    int deleteMode;
    Lines entries; // the table, in order
    Lines shown;   // the rows the member sees
    int plannedRows;
};

const SMenuCase kMenus[] = {
    // Her own guestbook is her main home: no home entry, no contact.
    {"owner",
     &kJiwoo,
     u"jiwoo",
     0,
     {"  방명록 삭제", "  내  사진첩", "  내  다이어리", "  Snap 업로드", "  알리미 설정", "  버젼정보",
      "  로그아웃"},
     {"  방명록 삭제", "  내  사진첩", "  내  다이어리", "  알리미 설정", "  버젼정보", "  로그아웃"},
     7},
    // Junho's main home is his blog: his guestbook offers his home page.
    {"owner-with-a-blog",
     &kJunho,
     u"junho",
     0,
     {"  방명록 삭제", "  내  홈뜰홈", "  내  사진첩", "  내  다이어리", "  Snap 업로드", "  알리미 설정",
      "  버젼정보", "  로그아웃"},
     {"  방명록 삭제", "  내  홈뜰홈", "  내  사진첩", "  내  다이어리", "  알리미 설정", "  버젼정보",
      "  로그아웃"},
     7},
    {"visitor",
     &kMinji,
     u"jiwoo",
     0,
     {"  방명록 삭제", "  정지우  홈뜰홈", "  정지우  사진첩", "  정지우  다이어리", "  연락하기",
      "  Snap 업로드", "  알리미 설정", "  버젼정보", "  로그아웃"},
     {"  방명록 삭제", "  정지우  홈뜰홈", "  정지우  사진첩", "  정지우  다이어리", "  알리미 설정",
      "  버젼정보", "  로그아웃"},
     9},
    {"visitor-in-delete-mode",
     &kMinji,
     u"jiwoo",
     1,
     {"  정지우  홈뜰홈", "  정지우  사진첩", "  정지우  다이어리", "  연락하기", "  Snap 업로드",
      "  알리미 설정", "  버젼정보", "  로그아웃"},
     {"  정지우  홈뜰홈", "  정지우  사진첩", "  정지우  다이어리", "  알리미 설정", "  버젼정보",
      "  로그아웃"},
     8},
};

TEST_F(GuestbookMenu, TheEntriesFollowWhosePageItIsAndTheHiddenOnesKeepTheirPlaces)
{
    for (const SMenuCase& item : kMenus) {
        SCOPED_TRACE(item.name);
        CGuestbookScreen* guestbook =
            Open(*item.member, item.owner, u"정지우", EGuestbookKind::Page, kYear, 0,
                 item.deleteMode != 0 ? EGuestbookFilter::OwnEntries : EGuestbookFilter::AllEntries,
                 item.deleteMode);
        ASSERT_NE(guestbook, nullptr);
        CPopupMenu* menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Entries(*guestbook), item.entries);
        EXPECT_EQ(ShownRows(menu), item.shown);
        // 272 wide at x 204, planned for the rows of the table, its bottom on the tab bar; each hidden
        // entry moves its top down a row.
        const int hidden = static_cast<int>(item.entries.size() - item.shown.size());
        EXPECT_EQ(menu->m_popupRect.left, 204);
        EXPECT_EQ(menu->m_popupRect.right, 476);
        EXPECT_EQ(menu->m_popupRect.bottom, 667);
        EXPECT_EQ(menu->m_popupRect.top, 667 - 64 * item.plannedRows + 64 * hidden);
        Shoot(std::string("guestbook-menu-") + item.name);
    }
}

TEST_F(GuestbookMenu, TheTabsLeadToTheNewsTheOwnMainHomeTheFriendsAndTheMenu)
{
    struct STabCase
    {
        const char* name;
        const SMember* member;
        int tab;
        const char16_t* screen;
        bool alone; // the history cleared
    };
    const STabCase cases[] = {
        {"news", &kMinji, 0, u"CNotificationScreen", true},
        {"own-home", &kMinji, 1, u"CHomeScreen", false},
        {"own-blog", &kJunho, 1, u"CBlogHomeScreen", false},
        {"friends", &kMinji, 2, u"CIeumListScreen", true},
    };
    for (const STabCase& item : cases) {
        SCOPED_TRACE(item.name);
        CGuestbookScreen* guestbook = Open(*item.member, u"jiwoo", u"정지우");
        ASSERT_NE(guestbook, nullptr);
        Tap(Tabs()->GetTab(item.tab));
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(item.screen));
        EXPECT_EQ(Manager().GetHistoryCount() == 0, item.alone);
        if (!item.alone) {
            EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), guestbook);
        }
        if (auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
            EXPECT_EQ(home->GetOwnerId(), CString(item.member->id));
            EXPECT_EQ(home->GetKind(), EHomeKind::FromContent);
        }
        if (std::u16string(item.screen) == u"CBlogHomeScreen") {
            const auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
            ASSERT_NE(blog, nullptr);
            EXPECT_EQ(blog->GetOwnerId(), CString(item.member->blogMain));
            EXPECT_EQ(blog->GetKind(), EBlogHomeKind::FromContent);
        }
    }
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
    Tap(Tabs()->GetTab(3));
    EXPECT_NE(dynamic_cast<CPopupMenu*>(TopPage()), nullptr);
}

// The owner's boards open over the guestbook with the owner's id and name; the contact entry,
// which the menu does not show, opens the contact screen with the owner's home page data.
TEST_F(GuestbookMenu, TheOwnersBoardsAndTheContactOpenOverTheGuestbook)
{
    struct SBoardCase
    {
        const char* entry;
        const char16_t* screen;
    };
    const SBoardCase cases[] = {
        {"  정지우  홈뜰홈", u"CHomeScreen"},
        {"  정지우  사진첩", u"CAlbumListScreen"},
        {"  정지우  다이어리", u"CDiaryListScreen"},
        {"  연락하기", u"CContactFriendScreen"},
    };
    for (const SBoardCase& item : cases) {
        SCOPED_TRACE(item.entry);
        CGuestbookScreen* guestbook = Open(kMinji, u"jiwoo", u"정지우");
        ASSERT_NE(guestbook, nullptr);
        FillMenu();
        const std::size_t calls = ServiceCalls().size();
        Choose(item.entry);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitFor([&] {
            AdvanceClock(20);
            return Manager().IsIdle() && IsScreenOfClass(TopPage(), item.screen);
        }));
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), guestbook);
        if (auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
            EXPECT_EQ(home->GetOwnerId(), CString(u"jiwoo"));
            EXPECT_EQ(home->GetKind(), EHomeKind::FromContent);
        } else if (auto* contact = dynamic_cast<CContactFriendScreen*>(TopPage())) {
            EXPECT_EQ(CallsSince(calls).front(), "GET /hmyd.svc/jiwoo/main");
            EXPECT_EQ(contact->GetOwnerId(), CString(u"jiwoo"));
            ASSERT_NE(contact->GetHomeData(), nullptr);
            EXPECT_EQ(contact->GetHomeData()->ma_name, CString(u"정지우"));
        } else if (auto* album = dynamic_cast<CAlbumListScreen*>(TopPage())) {
            EXPECT_EQ(album->GetKind(), EAlbumListKind::FromContent);
            EXPECT_EQ(album->GetOwnerId(), CString(u"jiwoo"));
            EXPECT_EQ(album->GetOwnerName(), CString(u"정지우"));
        } else if (auto* diary = dynamic_cast<CDiaryListScreen*>(TopPage())) {
            EXPECT_EQ(diary->GetKind(), EDiaryListKind::FromContent);
            EXPECT_EQ(diary->GetOwnerId(), CString(u"jiwoo"));
            EXPECT_EQ(diary->GetOwnerName(), CString(u"정지우"));
        } else {
            ADD_FAILURE() << "the entry opened a screen of no board";
        }
    }
}

// The owner's delete entry keeps the whole list; the closing entries: the upload tool's question
// (hidden by the menu), the guide page in the browser, the version screen.
TEST_F(GuestbookMenu, TheDeleteAndTheClosingEntriesRunTheirActions)
{
    ASSERT_NE(Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 1), nullptr);
    FillMenu();
    Choose("  방명록 삭제");
    CGuestbookScreen* guestbook = Settled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_TRUE(guestbook->IsDeleteMode());
    EXPECT_EQ(guestbook->GetMode(), EGuestbookFilter::AllEntries);
    EXPECT_EQ(guestbook->GetPageIndex(), 1);
    EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=2");

    FillMenu();
    Choose("  Snap 업로드");
    EXPECT_EQ(BoxText(), kSnapUploadQuestion);
    Tap(FindByText(u"아니오"));
    EXPECT_EQ(TopPage(), guestbook);

    const std::size_t launches = m_driver.GetLaunches().size();
    ShowMenu();
    Tap(FindWithin(TopPage(), [](CControl* control) { return GetControlText(control) == u"  알리미 설정"; }));
    ASSERT_EQ(m_driver.GetLaunches().size(), launches + 1);
    EXPECT_EQ(ToUtf8(m_driver.GetLaunches().back().how), "ShellExecuteEx");
    EXPECT_EQ(m_driver.GetLaunches().back().program, std::u16string(u"http://") +
                                                         platform::GetDeviceConfig().GetGuideHost().Str() +
                                                         u"/ovphone/ovphone_guide.asp");
    EXPECT_EQ(ToUtf8(m_driver.GetLaunches().back().parameters), "\\Windows\\OperaL.exe");
    EXPECT_EQ(TopPage(), guestbook);

    ShowMenu();
    Tap(FindWithin(TopPage(), [](CControl* control) { return GetControlText(control) == u"  버젼정보"; }));
    EXPECT_TRUE(WaitForScreen(u"CAboutScreen"));
}

// Logout answered No changes nothing; Yes writes "AutoLoginOrivo" "False" before the notice closes,
// and closing it starts over at the login.
TEST_F(GuestbookMenu, LogoutAskedFromTheMenu)
{
    CGuestbookScreen* guestbook = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(guestbook, nullptr);
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"True", 1);
    CSettingsStore::GetInstance()->SetLoggedIn(1);
    const auto tapLogout = [this] {
        ShowMenu();
        Tap(FindWithin(TopPage(),
                       [](CControl* control) { return GetControlText(control) == u"  로그아웃"; }));
    };
    tapLogout();
    EXPECT_EQ(BoxText(), u"로그아웃 하시겠습니까?");
    EXPECT_EQ(Box()->GetTitle(), CString(u"로그아웃"));
    Tap(FindByText(u"아니오"));
    EXPECT_EQ(TopPage(), guestbook);
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"True"));

    tapLogout();
    Tap(FindByText(u"예"));
    EXPECT_EQ(BoxText(), u"로그아웃이 되었습니다.");
    Shoot("guestbook-logged-out");
    // In the file already: a store read afresh says so.
    CSettingsStore::DeleteInstance();
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"False"));
    Tap(FindByText(u"확인"));
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"IsOrivo_Login"), CString(u"False"));
    EXPECT_TRUE(WaitFor([this] {
        return IsScreenOfClass(Manager().GetShownAt(0), u"CStartScreen") ||
               IsScreenOfClass(TopPage(), u"CLoginScreen");
    }));
}

} // namespace
