// The parts every member screen shares: the options menu and its closing entries, the logout, the
// four-tab bar, and the test's own page that keeps what it was opened with.
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"
#include "screens/blog/BlogHomeScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/OptionsMenu.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SnapUploadPrompt.h"
#include "shell/BoardItemArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/ImageResourceStore.h"
#include "shell/NavKinds.h"
#include "shell/SettingsStore.h"
#include "ui/ControlList.h"
#include "ui/ImageButton.h"
#include "ui/PopupMenu.h"
#include "ui/Screen.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"

#include "platform/Messages.h"
#include "platform/Utf8.h"
#include "platform/Window.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A member screen with an options menu and a tab bar of its own description.
class CMenuScreen : public CResultReceiverPage, public IMemberTabHost
{
public:
    ~CMenuScreen() override { m_controls.DeleteAll(); }
    // An entry of the screen's own that records the number it was given when chosen.
    std::function<void()> Record(int action)
    {
        return [this, action] { m_actions.push_back(action); };
    }
    void OnOwnTab(int tab) override { m_ownTabs.push_back(tab); }
    void AddTabs(const SMemberTabBar& tabs, const CString& ownerId)
    {
        m_tabs = tabs;
        m_tabBar = AddMemberTabBar(m_controls, *this, 5, m_tabs, ownerId, -1, this);
    }

    COptionsMenu m_menu;
    std::vector<int> m_actions;
    std::vector<int> m_ownTabs;
    SMemberTabBar m_tabs;
    CTabBar* m_tabBar = nullptr; // not owned: in m_controls
    CControlList m_controls;
};

class MemberFrame : public CScreenTest
{
protected:
    CMenuScreen* OpenMenuScreen()
    {
        auto* screen = new CMenuScreen;
        EXPECT_TRUE(OpenAndSettle(screen, nullptr));
        return screen;
    }
    // The menu of the screen's own entries around a hidden one, then the closing entries.
    void ShowMenu(CMenuScreen& screen)
    {
        screen.m_menu.Clear();
        screen.m_menu.Add(u"  내  홈뜰홈", screen.Record(1));
        screen.m_menu.Add(u"  연락하기", screen.Record(2));
        screen.m_menu.Add(u"  사진첩", screen.Record(3));
        screen.m_menu.AddClosingEntries();
        screen.m_menu.Show(screen.GetHeight(), 7);
        Pump();
    }
    // The menu's rows, as the member reads them.
    std::vector<std::string> MenuTexts()
    {
        std::vector<std::string> texts;
        FindWithin(TopPage(), [&texts](CControl* control) {
            if (dynamic_cast<CTextButton*>(control) != nullptr) {
                texts.push_back(platform::utf8::FromWideLossy(GetControlText(control)));
            }
            return false;
        });
        return texts;
    }
    // A tap on what shows the text, rows of menus and lists included.
    void TapText(const std::u16string& text)
    {
        Tap(FindWithin(TopPage(), [&text](CControl* control) { return GetControlText(control) == text; }));
    }
};

TEST_F(MemberFrame, TheMenuShowsItsEntriesButTheHiddenOnesAndReportsTheIndexOfTheTable)
{
    CMenuScreen* screen = OpenMenuScreen();
    ShowMenu(*screen);
    auto* menu = dynamic_cast<CPopupMenu*>(TopPage());
    ASSERT_NE(menu, nullptr);
    // 272 wide at x 204, its bottom 81 pixels above the screen's.
    EXPECT_EQ(menu->m_popupRect.left, 204);
    EXPECT_EQ(menu->m_popupRect.right - menu->m_popupRect.left, 272);
    EXPECT_EQ(menu->m_popupRect.bottom, screen->GetHeight() - 81);
    const std::vector<std::string> shown{"  내  홈뜰홈", "  사진첩", "  알리미 설정", "  버젼정보",
                                         "  로그아웃"};
    EXPECT_EQ(MenuTexts(), shown);
    Screenshot("member-frame-menu");
    // The entry after the hidden one is still the table's third.
    TapText(u"  사진첩");
    EXPECT_EQ(screen->m_actions, std::vector<int>{3});
    EXPECT_EQ(TopPage(), screen);
}

TEST_F(MemberFrame, TheVersionEntryOpensTheVersionScreen)
{
    CMenuScreen* screen = OpenMenuScreen();
    ShowMenu(*screen);
    TapText(u"  버젼정보");
    EXPECT_TRUE(WaitForScreen(u"CAboutScreen"));
    EXPECT_TRUE(screen->m_actions.empty());
}

TEST_F(MemberFrame, LogoutAnsweredNoChangesNothingAndYesForgetsTheAutomaticLoginBeforeTheNotice)
{
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"True", 1);
    CSettingsStore::GetInstance()->SetLoggedIn(1);
    CMenuScreen* screen = OpenMenuScreen();
    ShowMenu(*screen);
    TapText(u"  로그아웃");
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), u"로그아웃 하시겠습니까?");
    EXPECT_EQ(Box()->GetTitle(), CString(u"로그아웃"));
    Tap(FindByText(u"아니오"));
    EXPECT_EQ(TopPage(), screen);
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"True"));

    ShowMenu(*screen);
    TapText(u"  로그아웃");
    Tap(FindByText(u"예"));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), u"로그아웃이 되었습니다.");
    // Already in the file: a store read afresh from it says so.
    CSettingsStore::DeleteInstance();
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"False"));
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"IsOrivo_Login"), CString(u"True"));
    Tap(FindByText(u"확인"));
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"IsOrivo_Login"), CString(u"False"));
    EXPECT_TRUE(WaitFor([this] {
        return IsScreenOfClass(Manager().GetShownAt(0), u"CStartScreen") ||
               IsScreenOfClass(TopPage(), u"CLoginScreen");
    }));
    // The start screen began a new history: the member's screen is gone from it.
    for (int i = 0; i < Manager().GetHistoryCount(); ++i) {
        EXPECT_NE(Manager().GetHistoryAt(i), screen);
    }
    for (int i = 0; i < Manager().GetShownCount(); ++i) {
        EXPECT_NE(Manager().GetShownAt(i), screen);
    }
}

// The tab pictures by the member's main home and the page shown.
struct STabLookCase
{
    const char* name;
    const char16_t* blogMain; // "TidBlogMe"
    const char16_t* owner;    // the page the screen shows
    int ownHomeNormal;
    int ownHomePressed;
    int friendsNormal;
};

class MemberTabLooks : public MemberFrame, public testing::WithParamInterface<STabLookCase>
{};

TEST_P(MemberTabLooks, FollowTheMainHomeAndWhosePageIsShown)
{
    const STabLookCase& row = GetParam();
    CSettingsStore::GetInstance()->SetValue(u"TidOrivoMe", u"minji", 1);
    CSettingsStore::GetInstance()->SetValue(u"TidBlogMe", row.blogMain, 1);
    CMenuScreen* screen = OpenMenuScreen();
    constexpr SMemberTabBar kTabs{
        .tabs = {}, .ownHomePressedOnOwnPage = true, .friendsPressedOnOthersPage = true};
    screen->AddTabs(kTabs, row.owner);
    const std::vector<SControlRow> tabs = DumpChildren(screen->m_tabBar);
    ASSERT_EQ(tabs.size(), 4U);
    EXPECT_EQ(tabs[0].imageId, 122);
    EXPECT_EQ(tabs[1].imageId, row.ownHomeNormal);
    EXPECT_EQ(tabs[2].imageId, row.friendsNormal);
    EXPECT_EQ(tabs[3].imageId, 109);
    auto* ownHome = dynamic_cast<CImageButton*>(screen->m_tabBar->GetTab(1));
    ASSERT_NE(ownHome, nullptr);
    EXPECT_EQ(CImageResourceStore::GetInstance()->FindImageId(ownHome->m_pressedImage), row.ownHomePressed);
}

INSTANTIATE_TEST_SUITE_P(Looks, MemberTabLooks,
                         testing::Values(STabLookCase{"ownHomePage", u"", u"minji", 126, 126, 128},
                                         STabLookCase{"othersHomePage", u"", u"junho", 125, 126, 129},
                                         STabLookCase{"ownBlog", u"aminji", u"aminji", 120, 120, 128},
                                         STabLookCase{"othersBlog", u"aminji", u"ajunho", 119, 120, 129}),
                         [](const testing::TestParamInfo<STabLookCase>& looks) {
                             return std::string(looks.param.name);
                         });

TEST_F(MemberFrame, TabsRunTheirActions)
{
    // Logged in: the blog home the own-home tab opens asks for the blog.
    LogInAs(kMinji);
    CSettingsStore::GetInstance()->SetValue(u"TidOrivoMe", u"minji", 1);
    CSettingsStore::GetInstance()->SetValue(u"TidBlogMe", u"aminji", 1);
    constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::FromContent, EBlogHomeKind::FromContent},
                 {.action = ETabAction::FriendList, .listKind = EIeumListKind::FromContent},
                 {ETabAction::ScreensOwn}}};
    CMenuScreen* screen = OpenMenuScreen();
    screen->AddTabs(kTabs, u"junho");
    Tap(screen->m_tabBar->GetTab(3));
    EXPECT_EQ(screen->m_ownTabs, std::vector<int>{3});

    // The own main home is the blog: its home opens on top with the blog id.
    Tap(screen->m_tabBar->GetTab(1));
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    const auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(blog, nullptr);
    EXPECT_EQ(blog->GetKind(), EBlogHomeKind::FromContent);
    EXPECT_EQ(blog->GetOwnerId(), CString(u"aminji"));
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), screen);
}

// The test's own page that keeps a CBoardItemArg.
CResultReceiverPage* NewCommentsReceiver()
{
    auto* page = new CResultReceiverPage;
    page->Keep<CBoardItemArg>();
    return page;
}

TEST_F(MemberFrame, AReceiverPageKeepsWhatItWasOpenedWith)
{
    CBoardItemArg argument;
    argument.m_kind = NAVKIND_FROM_CONTENT;
    argument.m_ownerId = u"junho";
    argument.m_page = 3;
    ASSERT_TRUE(OpenAndSettle(NewCommentsReceiver(), &argument));
    auto* receiver = dynamic_cast<CResultReceiverPage*>(TopPage());
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(IsScreenOfClass(receiver, u"CResultReceiverPage"));
    ASSERT_NE(receiver->GetLast(), nullptr);
    EXPECT_EQ(receiver->GetLast()->argumentClass, &typeid(CBoardItemArg));
    EXPECT_EQ(receiver->GetLast()->kind, NAVKIND_FROM_CONTENT);
    ASSERT_NE(receiver->GetKept<CBoardItemArg>(), nullptr);
    EXPECT_EQ(receiver->GetKept<CBoardItemArg>()->m_ownerId, CString(u"junho"));
    EXPECT_EQ(receiver->GetKept<CBoardItemArg>()->m_page, 3);
    // An argument of another class is named, not kept.
    CHmydHomeArg other;
    other.m_kind = NAVKIND_BY_ID;
    ASSERT_TRUE(OpenAndSettle(NewCommentsReceiver(), &other));
    receiver = dynamic_cast<CResultReceiverPage*>(TopPage());
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(receiver->GetLast(), nullptr);
    EXPECT_EQ(receiver->GetLast()->argumentClass, &typeid(CHmydHomeArg));
    EXPECT_EQ(receiver->GetKept<CBoardItemArg>(), nullptr);
}

// The upload tool's question: Yes brings a running tool forward with an empty hand-over and opens
// nothing; without a running tool the update screen checks the tool for the member.
int g_handOvers = 0;
DWORD g_handedBytes = 1;

LRESULT CALLBACK UploadToolProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        ++g_handOvers;
        g_handedBytes = reinterpret_cast<const COPYDATASTRUCT*>(lParam)->cbData;
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(MemberFrame, YesToTheUploadToolBringsARunningToolForwardOrChecksTheTool)
{
    CMenuScreen* screen = OpenMenuScreen();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &UploadToolProcedure;
    windowClass.lpszClassName = u"Snap 업로드";
    ASSERT_NE(RegisterClassW(&windowClass), 0);
    HWND tool = CreateWindowExW(0, u"Snap 업로드", u"Snap 업로드", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    ASSERT_NE(tool, nullptr);
    g_handOvers = 0;
    ShowSnapUploadPrompt(u"minji");
    Pump();
    EXPECT_EQ(BoxText(), kSnapUploadQuestion);
    Tap(FindByText(u"예"));
    EXPECT_EQ(g_handOvers, 1);
    EXPECT_EQ(g_handedBytes, 0U);
    EXPECT_EQ(TopPage(), screen);
    DestroyWindow(tool);
    UnregisterClassW(u"Snap 업로드", nullptr);

    ShowSnapUploadPrompt(u"minji");
    Pump();
    Tap(FindByText(u"예"));
    EXPECT_EQ(g_handOvers, 1);
    EXPECT_TRUE(WaitFor([this] {
        return IsScreenOfClass(Manager().GetPendingScreen(), u"CUpdateScreen") ||
               IsScreenOfClass(TopPage(), u"CUpdateScreen");
    }));
}

} // namespace
