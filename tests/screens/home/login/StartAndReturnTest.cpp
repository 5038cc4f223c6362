// The start screen's routes (a notification line, a deep link while logged in, a logout), and
// what the login screens hand back and take: typed results only, a form built anew each time.
#include "LoginFixture.h"
#include "screens/ResultReceiverPage.h"

#include "app/LaunchHome.h"

#include "screens/blog/BlogHomeScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ResultArg.h"
#include "screens/home/login/DataChargePopup.h"
#include "screens/home/login/ImportTabBar.h"
#include "screens/home/login/LoginResult.h"
#include "screens/home/login/UpdateResult.h"
#include "screens/home/login/UpdateScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/Application.h"
#include "shell/LaunchScreen.h"
#include "shell/NavKinds.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "support/Printers.h"

#include <gtest/gtest.h>
#include <optional>

#include <functional>

namespace {

// The screen below a login screen: it keeps what it is handed back.
class CReceiver : public CScreen
{
public:
    void OnArgs(CNavArg* argument) override
    {
        ++m_args;
        if (const auto* result = dynamic_cast<const CResultArg<SLoginResult>*>(argument)) {
            m_left = result->m_result.left;
        }
        GetScreenManager()->CompleteTransition();
    }
    int m_args = 0;
    std::optional<ELoginLeft> m_left;
};

// An argument of a kind the login screen's own (106) but of another type.
class CForeignArg : public CNavArg
{};

class StartAndReturn : public CLoginFixture
{
protected:
    static bool s_parses;
    static int s_confirmations;
    static bool Parse(const CString& /*line*/) { return s_parses; }
    static void Confirm() { ++s_confirmations; }
    static bool NoQuestion() { return false; }
    static CString s_routedCode;
    static CString s_routedArgument;
    static int Route(const CString& code, const CString& argument)
    {
        s_routedCode = code;
        s_routedArgument = argument;
        return 1;
    }

    void SetUp() override
    {
        CLoginFixture::SetUp();
        s_confirmations = 0;
        s_routedCode.Empty();
        s_routedArgument.Empty();
        SNotificationLaunchHooks hooks;
        hooks.isQuestionPending = &NoQuestion;
        hooks.takeCommandLine = &Parse;
        hooks.showConfirmation = &Confirm;
        CStartScreen::SetNotificationLaunchHooks(hooks);
        CStartScreen::SetDeepLinkRouter(&Route);
        // The program's home factory, which the start screen installs for a launch.
        InstallLaunchScreens({.homeFactory = &CreateHomeScreen});
    }
    void TearDown() override
    {
        InstallLaunchScreens({});
        CStartScreen::SetNotificationLaunchHooks(SNotificationLaunchHooks{});
        CStartScreen::SetDeepLinkRouter(nullptr);
        CLoginFixture::TearDown();
    }
};

bool StartAndReturn::s_parses = true;
int StartAndReturn::s_confirmations = 0;
CString StartAndReturn::s_routedCode;
CString StartAndReturn::s_routedArgument;

TEST_F(StartAndReturn, ANotificationLineGoesToTheLauncherAndTheNewsBecomeHome)
{
    s_parses = true;
    Manager().OpenScreenClearHistory(
        new CStartScreen({.autoLogin = 1, .commandLine = CString(u"HY|V|12|a;보낸이|12345678")}), nullptr);
    Pump();
    EXPECT_EQ(s_confirmations, 1);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_NE(dynamic_cast<CStartScreen*>(TopPage()), nullptr);
    EXPECT_TRUE(ReceivedCalls().empty());
    // Going back past the start screen builds the news screen, which asks for its summary.
    Manager().GoBack(0, nullptr);
    Pump();
    EXPECT_NE(dynamic_cast<CNotificationScreen*>(
                  Manager().GetPendingScreen() != nullptr ? Manager().GetPendingScreen() : TopPage()),
              nullptr);
}

TEST_F(StartAndReturn, ANotificationLineThatDoesNotParseLeavesTheShownScreen)
{
    s_parses = true;
    Manager().OpenScreenClearHistory(
        new CStartScreen({.autoLogin = 1, .commandLine = CString(u"HY|V|12|a;보낸이|12345678")}), nullptr);
    Pump();
    CPage* shown = TopPage();
    ASSERT_NE(shown, nullptr);
    s_parses = false;
    Manager().OpenScreen(new CStartScreen({.autoLogin = 1, .commandLine = CString(u"HY|broken")}), nullptr);
    Pump();
    EXPECT_EQ(s_confirmations, 1);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), shown);
}

// The program started with a line that opens nothing is not left without a screen: it starts as
// without a line.
TEST_F(StartAndReturn, AFirstStartWithALineThatDoesNotParseShowsTheLoginForm)
{
    s_parses = false;
    Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = 1, .commandLine = CString(u"HY|broken")}),
                                     nullptr);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(s_confirmations, 0);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_NE(LoginForm(), nullptr);
    EXPECT_TRUE(ReceivedCalls().empty());
}

TEST_F(StartAndReturn, ADeepLinkWhileLoggedInIsCheckedAndRoutedWithItsMembersHomeBehindIt)
{
    LogInWithForm(kJunho);
    EXPECT_EQ(Setting(u"TidBlogMe"), CString(u"ajunho"));
    Manager().OpenScreen(new CStartScreen({.autoLogin = 0, .commandLine = CString(u"~~OVLINK01seoyeon;x")}),
                         nullptr);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(s_routedCode, CString(u"01"));
    EXPECT_EQ(s_routedArgument, CString(u"seoyeon;x"));
    EXPECT_EQ(ReceivedCalls().back(), "GET /vidiziv.azi/mainid");
    // The home factory now builds the member's home: the blog home, since the member's own
    // main home is a blog.
    Manager().GoBack(Manager().GetHistoryCount(), nullptr);
    Pump();
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(blog, nullptr);
    EXPECT_EQ(blog->GetOwnerId(), CString(u"ajunho"));
}

// A member without a blog: the home factory builds the home page of the member the link named,
// going back past the history and opened as a launch's home (no argument) alike.
TEST_F(StartAndReturn, ADeepLinksHomeFactoryBuildsTheLinkedMembersHomePage)
{
    LogInWithForm(kMinji);
    Manager().OpenScreen(new CStartScreen({.autoLogin = 0, .commandLine = CString(u"~~OVLINK01seoyeon;x")}),
                         nullptr);
    ASSERT_TRUE(WaitForRequests());
    const std::function<void()> openings[] = {
        [this] { Manager().GoBack(Manager().GetHistoryCount(), nullptr); },
        [this] { Manager().OpenHomeScreen(nullptr); },
    };
    CPage* before = nullptr;
    for (const std::function<void()>& open : openings) {
        open();
        Pump();
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(u"CHomeScreen"));
        auto* home = dynamic_cast<CHomeScreen*>(TopPage());
        ASSERT_NE(home, nullptr);
        // A new page each time, not the one before left on top.
        ASSERT_NE(home, before);
        before = home;
        EXPECT_EQ(home->GetOwnerId(), CString(u"seoyeon"));
        EXPECT_EQ(home->GetKind(), EHomeKind::DeepLink);
    }
}

TEST_F(StartAndReturn, ALogoutOpensAFreshStartScreenAndTheFormWithTheSavedId)
{
    LogInWithForm(kJunho);
    CSettingsStore::GetInstance()->SetLoggedIn(0);
    Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = 0, .commandLine = CString()}), nullptr);
    ASSERT_TRUE(WaitForRequests());
    CLoginScreen* form = LoginForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
    EXPECT_EQ(form->GetIdField()->GetText(), CString(u"junho@orivo.test"));
    EXPECT_EQ(form->GetPasswordField()->GetText(), CString());
}

TEST_F(StartAndReturn, TheImportTabsHandBackATypedCodeAndAForeignArgumentIsIgnored)
{
    auto* receiver = new CReceiver;
    Manager().OpenScreen(receiver, nullptr);
    Pump();
    auto* form = new CLoginScreen({.launchMode = 106, .backButtonShown = false});
    Manager().OpenScreen(form, nullptr);
    Pump();
    ASSERT_EQ(TopPage(), form);
    auto* tabs = dynamic_cast<CImportTabBar*>(FindById(CImportTabBar::kControlId));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(FindControl([](CControl* control) { return dynamic_cast<CTitleBar*>(control) != nullptr; }),
              nullptr);
    EXPECT_EQ(Setting(u"ContactIeumLogin"), CString(u"False"));
    Screenshot("login-import-tabs");
    // The selected tab reports too; the login screens ignore it.
    Tap(&tabs->GetTab(2));
    EXPECT_EQ(TopPage(), form);
    Tap(&tabs->GetTab(0));
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(receiver->m_left, ELoginLeft::Back);

    // A foreign argument with an update kind is not read as the update's result: the form is
    // opened with its opening alone.
    auto* again = new CLoginScreen({.launchMode = 106, .backButtonShown = true});
    CForeignArg foreign;
    foreign.m_kind = 106;
    Manager().OpenScreen(again, &foreign);
    Pump();
    ASSERT_EQ(TopPage(), again);
    EXPECT_EQ(again->GetSkipUpdate(), 0);
    // The update check the form opens hands back the member's declining the upgrade it offers.
    ASSERT_FALSE(AskAdmin("POST", "version", "appid=W61PC10&version=9.9").empty());
    FillForm(kMinji.login, kMinji.password);
    Submit();
    const auto update = [this] { return dynamic_cast<CUpdateScreen*>(TopPage()); };
    ASSERT_TRUE(WaitFor([this, &update] {
        if (dynamic_cast<CDataChargePopup*>(TopPage()) != nullptr) {
            ConfirmBox(); // the data-charge notice
        }
        return update() != nullptr && update()->IsPromptShown() && Manager().IsIdle();
    }));
    Tap(FindByText(u"취소"));
    ASSERT_TRUE(WaitFor([this, again] { return TopPage() == again && Manager().IsIdle(); }));
    EXPECT_EQ(again->GetSkipUpdate(), 1);
}

TEST_F(StartAndReturn, AFormShownAgainBuildsItsControlsAnewWithoutPilingThemUp)
{
    Launch();
    CLoginScreen* form = LoginForm();
    ASSERT_NE(form, nullptr);
    const int children = form->GetChildCount();
    for (int i = 0; i < 3; ++i) {
        auto* probe = new CResultReceiverPage;
        Manager().OpenScreen(probe, nullptr);
        Pump();
        ASSERT_EQ(TopPage(), probe);
        // Going back from the page over it leads to the form again.
        Manager().GoBack(0, nullptr);
        Pump();
        ASSERT_EQ(TopPage(), form);
    }
    EXPECT_EQ(form->GetChildCount(), children);
}

} // namespace
