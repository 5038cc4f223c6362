// A notification's launch end to end in this process: the notification application starts the
// program with its command line (or hands it to the running copy), the member answers the
// question, the member's main id is fetched from a loopback service, and the notification's
// screen opens as the only screen. The screens a launch opens are stand-ins that record which
// screen they are and what argument they were given.
#include "MainWindowFixture.h"

#include "app/LaunchTarget.h"

#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogPostScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/login/LoginScreen.h"
#include "screens/home/login/MobileAuthScreen.h"
#include "screens/home/login/StartScreen.h"

#include "shell/CacheQueue.h"
#include "shell/DeepLink.h"
#include "shell/LaunchScreen.h"
#include "shell/NavKinds.h"
#include "shell/NotificationLauncher.h"
#include "ui/MessageBox.h"
#include "ui/Widget.h"

#include "service/api/RequestManager.h"
#include "service/http/ServiceHosts.h"

#include "platform/ConnMgr.h"
#include "platform/HostRoutes.h"
#include "platform/Time.h"

#include "support/LaunchTargetText.h"
#include "support/Patience.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kYes = 3; // the question's buttons
constexpr int kNo = 2;

// Every launch screen opened, described as DescribeLaunchTarget writes it.
std::vector<std::string> g_opened;

class CTargetProbe : public CProbePage
{
public:
    explicit CTargetProbe(ELaunchScreen screen) : m_screen(screen) {}
    void OnArgs(CNavArg* argument) override
    {
        g_opened.push_back(DescribeLaunchTarget({m_screen, argument}));
        CProbePage::OnArgs(argument);
    }

private:
    const ELaunchScreen m_screen;
};

CPage* MakeTarget(ELaunchScreen screen, const CNavArg* /*argument*/)
{
    return new CTargetProbe(screen);
}

CPage* MakeHome(CNavArg* /*userValue*/, CNavArg* /*argument*/)
{
    return new CTargetProbe(ELaunchScreen::HomeFactory);
}

// The row's text with "{year}" made the current local year (a birthday opens that year's page).
std::string WithYear(std::string text)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::size_t at = text.find("{year}");
    if (at != std::string::npos) {
        text.replace(at, 6, std::to_string(now.wYear));
    }
    return text;
}

std::string MainIdAnswer(int status, const std::string& mainId)
{
    const std::string body = "<data><main_id>" + mainId + "</main_id></data>";
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

class NotificationLaunchThreads : public MainWindow
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        g_opened.clear();
        InstallLaunchScreens({&MakeTarget, &MakeHome});
        platform::ResetConnMgr();
        ASSERT_TRUE(
            platform::SetHostRoute("svc.example.test", "127.0.0.1:" + std::to_string(m_server.GetPort())));
        ServiceHostSettings hosts;
        hosts.serviceHost = u"svc.example.test";
        SetServiceHostSettings(hosts);
        CCacheQueue::GetInstance()->SetFileName(u"\\HmydCache");
        m_server.SetAnswer(MainIdAnswer(200, "minji"));
        CSettingsStore* settings = CSettingsStore::GetInstance();
        settings->SetValue(u"AuthorityKeyOrivo", u"KEY-7");
        settings->SetValue(u"TidOrivoMe", u"12345678");
        settings->SetValue(u"UserName", u"김민지");
        settings->SetLoggedIn(1);
    }

    void TearDown() override
    {
        MainWindow::TearDown();
        InstallLaunchScreens({});
        platform::ClearHostRoutes();
        ResetServiceHostSettings();
        platform::ResetConnMgr();
    }

    static CMessageBox* GetQuestion() { return dynamic_cast<CMessageBox*>(Screens().GetTopScreen()); }

    void Answer(int button)
    {
        CMessageBox* question = GetQuestion();
        ASSERT_NE(question, nullptr);
        auto* widget = dynamic_cast<CWidget*>(question->FindControl(button));
        ASSERT_NE(widget, nullptr);
        widget->OnClick();
        Pump();
    }

    // The main-id call has ended; its answer is brought to the UI thread and handled there, not
    // on the thread that ended the call.
    void FinishMainIdCall()
    {
        const std::size_t opened = g_opened.size();
        ASSERT_TRUE(WaitUntil([] { return !CRequestManager::GetInstance()->IsBusy(); }));
        Pump();
        ASSERT_EQ(g_opened.size(), opened);
        m_device.GetDriver().AdvanceClock(CNotificationLauncher::kReplyDelay);
        Pump();
    }

    static CNotificationLauncher& Launcher() { return *CNotificationLauncher::GetInstance(); }

    CScriptedServer m_server;
};

enum class EArrival
{
    StartUp,   // the process command line, prefix and all, checked as WinMain checks it
    HandedOver // WM_COPYDATA to the running copy, in the ANSI code page
};

struct LaunchRow
{
    EArrival arrival;
    std::u16string line;
    std::u16string question;
    std::string mainId;
    std::string opened;
    std::u16string blogMe;
};

void PrintTo(const LaunchRow& row, std::ostream* out)
{
    *out << (row.arrival == EArrival::StartUp ? "start-up " : "handed-over ")
         << testing::PrintToString(row.line);
}

class NotificationLaunchEndToEnd : public NotificationLaunchThreads,
                                   public testing::WithParamInterface<LaunchRow>
{};

TEST_P(NotificationLaunchEndToEnd, ReachesTheNotificationsScreenAsTheOnlyScreen)
{
    const LaunchRow& row = GetParam();
    m_server.SetAnswer(MainIdAnswer(200, row.mainId));
    const std::u16string prefixed = std::u16string(u"0123456789ABCDEF") + row.line;
    if (row.arrival == EArrival::StartUp) {
        ASSERT_TRUE(CheckNotificationLine(CString(prefixed)));
        Open(CString(prefixed));
    } else {
        Open();
        SendCopyData(AnsiBlock(prefixed));
        Pump();
    }
    CMessageBox* question = GetQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetTitle(), CString(u"알리미"));
    EXPECT_EQ(question->GetText(), CString(row.question));
    EXPECT_EQ(question->GetSecondText(),
              CString(u"(가입하신 요금제에 따라 3G 접속 시 별도 과금 될 수 있습니다.)"));
    EXPECT_TRUE(Launcher().IsQuestionPending());

    Answer(kYes);
    ASSERT_TRUE(m_server.WaitForFinished(1));
    FinishMainIdCall();

    const std::string request = m_server.GetRequest(0);
    EXPECT_EQ(request.rfind("GET /vidiziv.azi/mainid HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("AUTH-ORIVO: KEY-7\r\n"), std::string::npos) << request;
    EXPECT_EQ(g_opened, std::vector<std::string>{WithYear(row.opened)});
    EXPECT_EQ(Screens().GetShownCount(), 1);
    EXPECT_EQ(Screens().GetHistoryCount(), 0);
    EXPECT_FALSE(Launcher().IsQuestionPending());
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"TidBlogMe"), CString(row.blogMe));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NotificationLaunchEndToEnd,
    testing::Values(LaunchRow{EArrival::StartUp, u"HY|P;R|minji;7;9|m1;박|12345678",
                              u"박님이 사진첩 댓글을 남기셨습니다.확인하시겠습니까?\n", "minji",
                              "CPhotoCommentsScreen item kind=5 owner=minji folder=7 item=9", u""},
                    LaunchRow{EArrival::HandedOver, u"HY|P;R|minji;7;9|m1;박|12345678",
                              u"박님이 사진첩 댓글을 남기셨습니다.확인하시겠습니까?\n", "aminji",
                              "CPhotoCommentsScreen item kind=5 owner=minji folder=7 item=9", u"aminji"},
                    LaunchRow{EArrival::StartUp, u"HY|D;R|minji;x;3;44|m1;이|1234567890",
                              u"이님이 다이어리 댓글을 남기셨습니다.확인하시겠습니까?\n", "minji",
                              "CDiaryItemScreen diary owner=minji folder=3 item=44 page=0 date=", u""},
                    LaunchRow{EArrival::HandedOver, u"IE|B||friend;친구|12345678",
                              u"이음 친구님의 생일 1일전입니다.방명록에 축하 인사를 남겨보세요.\n", "minji",
                              "CGuestbookScreen guestbook kind=13 owner=friend name=친구 year={year}", u""}));

// What the answers to the questions lead to, by the login state and whether the notification is
// for the member logged in.
struct AnswerRow
{
    const char* title;
    bool loggedIn;
    const char16_t* autoLogin;
    const char16_t* recipient; // the notification's
    std::vector<int> answers;
    std::u16string secondQuestion; // empty when none is asked
    std::vector<std::string> opened;
    bool pending; // the launch goes on after a login
    bool ended;   // the program ended
};

class NotificationLaunchAnswers : public NotificationLaunchThreads,
                                  public testing::WithParamInterface<AnswerRow>
{};

TEST_P(NotificationLaunchAnswers, LeadWhereTheMemberChose)
{
    const AnswerRow& row = GetParam();
    CSettingsStore* settings = CSettingsStore::GetInstance();
    settings->SetAppRunning(u"RunMobileOrivo", 1);
    settings->SetLoggedIn(row.loggedIn ? 1 : 0);
    settings->SetValue(u"AutoLoginOrivo", row.autoLogin);
    Open(CString(u"0123456789ABCDEFHY|V|1|m1;홍길동|") + row.recipient);
    ASSERT_NE(GetQuestion(), nullptr);
    Answer(row.answers[0]);
    if (!row.secondQuestion.empty()) {
        ASSERT_NE(GetQuestion(), nullptr);
        EXPECT_EQ(GetQuestion()->GetText(), CString(row.secondQuestion));
        Answer(row.answers[1]);
    }
    EXPECT_EQ(g_opened, row.opened);
    EXPECT_EQ(m_server.GetConnectionCount(), 0);
    EXPECT_EQ(Launcher().IsQuestionPending(), row.pending);
    EXPECT_EQ(IsWindow(GetMainWindow()) == FALSE, row.ended);
    if (row.ended) {
        // The program ended through its shutdown: the shared run flag is not left behind.
        EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"RunMobileOrivo"), CString(u"False"));
    }
}

const std::u16string kOtherMember =
    u"현재 다른 아이디로 홈뜰를 실행 중입니다.\n알리미를 받으신 아이디로 로그인을 변경하시겠습니까?";
const std::u16string kAutoLoginDiffers =
    u"현재 유무선인증 아이디와 자동로그인 아이디가 다릅니다.\n자동로그인 된 [김민지]님의 아이디로 "
    u"로그인하시겠습니까?";

INSTANTIATE_TEST_SUITE_P(
    Answers, NotificationLaunchAnswers,
    testing::Values(
        // No: back one screen (past the first screen: the home factory's screen), or the end.
        AnswerRow{"NoLoggedIn", true, u"True", u"12345678", {kNo}, u"", {"CreateHomeScreen"}, false, false},
        AnswerRow{"NoLoggedOut", false, u"False", u"12345678", {kNo}, u"", {}, false, true},
        AnswerRow{
            "YesWithoutAnyLogin", false, u"False", u"12345678", {kYes}, u"", {"CLoginScreen"}, true, false},
        AnswerRow{"OtherMemberYes",
                  true,
                  u"True",
                  u"99999999",
                  {kYes, kYes},
                  kOtherMember,
                  {"CLoginScreen"},
                  false,
                  false},
        AnswerRow{"OtherMemberNo",
                  true,
                  u"True",
                  u"99999999",
                  {kYes, kNo},
                  kOtherMember,
                  {"CreateHomeScreen"},
                  false,
                  false},
        AnswerRow{"AutoLoginKept",
                  false,
                  u"True",
                  u"99999999",
                  {kYes, kYes},
                  kAutoLoginDiffers,
                  {"CreateHomeScreen"},
                  false,
                  false},
        AnswerRow{"AutoLoginLeft",
                  false,
                  u"True",
                  u"99999999",
                  {kYes, kNo},
                  kAutoLoginDiffers,
                  {"CLoginScreen"},
                  false,
                  false}),
    [](const testing::TestParamInfo<AnswerRow>& row) { return std::string(row.param.title); });

TEST_F(NotificationLaunchThreads, LeavingTheAutomaticLoginLogsOut)
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    settings->SetLoggedIn(0);
    settings->SetValue(u"AutoLoginOrivo", u"True");
    settings->SetValue(u"TidBlogMe", u"aminji");
    Open(u"0123456789ABCDEFHY|V|1|m1;홍길동|99999999");
    Answer(kYes);
    Answer(kNo);
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"AutoLoginOrivo"), CString(u"False"));
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"TidBlogMe"), CString(u""));
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"IsOrivo_Login"), CString(u"False"));
}

// The second question's answers are read by the question asked, even after an earlier launch
// went through the recipient check.
TEST_F(NotificationLaunchThreads, AnEarlierLaunchDoesNotChangeWhatTheAutoLoginAnswerMeans)
{
    Open(u"0123456789ABCDEFHY|V|1|m1;홍길동|12345678");
    Answer(kYes);
    ASSERT_TRUE(m_server.WaitForFinished(1));
    FinishMainIdCall();
    ASSERT_EQ(g_opened, std::vector<std::string>{"CGuestbookNewsScreen"});

    CSettingsStore::GetInstance()->SetLoggedIn(0);
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"True");
    SendCopyData(AnsiBlock(u"0123456789ABCDEFHY|V|1|m1;홍길동|99999999"));
    Pump();
    Answer(kYes);
    ASSERT_EQ(GetQuestion()->GetText(), CString(kAutoLoginDiffers));
    Answer(kYes); // keep the automatic login
    EXPECT_EQ(g_opened.back(), "CreateHomeScreen");

    // From then on a notification opens the home factory's screen instead of its own.
    SendCopyData(AnsiBlock(u"0123456789ABCDEFHY|V;R|1|m1;홍길동|12345678"));
    Pump();
    Answer(kYes);
    FinishMainIdCall(); // answered from the URL cache this time
    EXPECT_EQ(g_opened.back(), "CreateHomeScreen");
}

struct ReplyRow
{
    std::string answer;
    std::u16string notice; // empty: none
};

void PrintTo(const ReplyRow& row, std::ostream* out)
{
    *out << testing::PrintToString(row.answer.substr(0, 12));
}

class NotificationLaunchReply : public NotificationLaunchThreads, public testing::WithParamInterface<ReplyRow>
{};

TEST_P(NotificationLaunchReply, AFailedMainIdCallOpensNothingAndEndsTheLaunch)
{
    m_server.SetAnswer(GetParam().answer);
    Open(u"0123456789ABCDEFHY|V|1|m1;홍길동|12345678");
    Answer(kYes);
    ASSERT_TRUE(m_server.WaitForFinished(1));
    FinishMainIdCall();
    EXPECT_TRUE(g_opened.empty());
    EXPECT_FALSE(Launcher().IsQuestionPending());
    CMessageBox* notice = GetQuestion();
    if (GetParam().notice.empty()) {
        EXPECT_EQ(notice, nullptr);
    } else {
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetTitle(), CString(u"알림"));
        EXPECT_EQ(notice->GetText(), CString(GetParam().notice));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NotificationLaunchReply,
    testing::Values(ReplyRow{MainIdAnswer(500, ""),
                             u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오."},
                    ReplyRow{MainIdAnswer(503, "minji"),
                             u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오."},
                    ReplyRow{"HTTP/1.1 204 X\r\nContent-Length: 0\r\n\r\n",
                             u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오."},
                    ReplyRow{MainIdAnswer(401, ""), u""}, ReplyRow{"garbage", u""}));

// WM_LAUNCH_CONTINUE, as the login screens post it: 112 goes on with the notification's launch,
// any other launch mode opens the news screen over the current one. lParam is not read.
struct ContinueRow
{
    WPARAM launchMode;
    LPARAM done;
    bool mainIdCall;
    std::vector<std::string> opened;
};

void PrintTo(const ContinueRow& row, std::ostream* out)
{
    *out << "wParam " << row.launchMode << " lParam " << row.done;
}

// The news screen the main window opens itself, through the kit's factory: a stand-in that
// records the kind it was made for.
CPage* MakeNews(SNotificationOpening opening)
{
    g_opened.push_back("CNotificationScreen kind=" + std::to_string(NavKind(opening.kind)));
    return new CProbePage;
}

class NotificationLaunchContinue : public NotificationLaunchThreads,
                                   public testing::WithParamInterface<ContinueRow>
{
protected:
    void SetUp() override
    {
        NotificationLaunchThreads::SetUp();
        m_installed = RegisterScreen(&MakeNews);
    }
    void TearDown() override
    {
        RegisterScreen(m_installed);
        NotificationLaunchThreads::TearDown();
    }

private:
    TScreenMaker<SNotificationOpening> m_installed = nullptr;
};

TEST_P(NotificationLaunchContinue, GoesOnByTheLaunchMode)
{
    const ContinueRow& row = GetParam();
    Open(u"0123456789ABCDEFIE|B||friend;친구|12345678");
    Answer(kNo);
    g_opened.clear();
    const int history = Screens().GetHistoryCount();
    PostMessageW(GetMainWindow(), WM_LAUNCH_CONTINUE, row.launchMode, row.done);
    Pump();
    if (row.mainIdCall) {
        ASSERT_TRUE(m_server.WaitForFinished(1));
        FinishMainIdCall();
    } else {
        EXPECT_EQ(Screens().GetHistoryCount(), history + 1);
    }
    EXPECT_EQ(m_server.GetConnectionCount(), row.mainIdCall ? 1 : 0);
    ASSERT_EQ(g_opened.size(), row.opened.size());
    for (std::size_t i = 0; i < g_opened.size(); ++i) {
        EXPECT_EQ(g_opened[i], WithYear(row.opened[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NotificationLaunchContinue,
    testing::Values(
        ContinueRow{112, 1, true, {"CGuestbookScreen guestbook kind=13 owner=friend name=친구 year={year}"}},
        ContinueRow{112, 0, true, {"CGuestbookScreen guestbook kind=13 owner=friend name=친구 year={year}"}},
        ContinueRow{0, 1, false, {"CNotificationScreen kind=111"}},
        ContinueRow{106, 0, false, {"CNotificationScreen kind=111"}},
        ContinueRow{111, 1, false, {"CNotificationScreen kind=111"}}));

// A line of a kind nobody knows asks nothing; it must not keep the launcher from asking about the
// next notification.
TEST_F(NotificationLaunchThreads, ALineThatAsksNothingLeavesTheNextLineToBeAsked)
{
    Open(u"0123456789ABCDEFIE|Z||m2;x|12345678");
    EXPECT_EQ(GetQuestion(), nullptr);
    EXPECT_FALSE(Launcher().IsQuestionPending());
    SendCopyData(AnsiBlock(u"0123456789ABCDEFHY|V|1|m1;홍길동|12345678"));
    Pump();
    ASSERT_NE(GetQuestion(), nullptr);
    EXPECT_TRUE(Launcher().IsQuestionPending());
}

// Another program's line that does not pass the checks opens nothing over the current screen.
TEST_F(NotificationLaunchThreads, AHandedOverLineThatIsRefusedLeavesTheCurrentScreen)
{
    Open();
    CPage* before = Screens().GetTopScreen();
    SendCopyData(AnsiBlock(u"0123456789ABCDEFHY|P;R|minji/../admin;7;9|m1;박|12345678"));
    Pump();
    EXPECT_EQ(Screens().GetTopScreen(), before);
    EXPECT_EQ(Screens().GetHistoryCount(), 0);
    EXPECT_EQ(GetQuestion(), nullptr);
}

// A line kept while busy does not take the place of the notification the member is being asked
// about: the answer opens that notification's screen.
TEST_F(NotificationLaunchThreads, ALineKeptWhileAQuestionIsOpenIsDropped)
{
    Open(u"0123456789ABCDEFHY|P;R|minji;7;9|m1;박|12345678");
    ASSERT_TRUE(Launcher().IsQuestionPending());
    Launcher().SetCommandLine(u"BL|B|aminji;1;2;55|m1;최|12345678");
    CNotificationLauncher::OnTransitionDone(&Launcher());
    EXPECT_TRUE(Launcher().GetCommandLine().IsEmpty());
    Answer(kYes);
    ASSERT_TRUE(m_server.WaitForFinished(1));
    FinishMainIdCall();
    EXPECT_EQ(g_opened,
              std::vector<std::string>{"CPhotoCommentsScreen item kind=5 owner=minji folder=7 item=9"});
}

// The start screen's routing of a deep link after the login check: the link's screen as the only
// screen, or nothing for an unknown code or a refused value.
struct RouteRow
{
    const char16_t* code;
    const char16_t* argument;
    int routed;
    std::vector<std::string> opened;
};

void PrintTo(const RouteRow& row, std::ostream* out)
{
    *out << testing::PrintToString(std::u16string(row.code) + u" " + row.argument);
}

class DeepLinkRouteThreads : public NotificationLaunchThreads, public testing::WithParamInterface<RouteRow>
{};

TEST_P(DeepLinkRouteThreads, OpensTheLinksScreenAsTheOnlyScreen)
{
    const RouteRow& row = GetParam();
    Open();
    EXPECT_EQ(OpenDeepLink(row.code, row.argument), row.routed);
    Pump();
    EXPECT_EQ(g_opened, row.opened);
    EXPECT_EQ(Screens().GetHistoryCount(), 0);
    EXPECT_EQ(Screens().GetShownCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Links, DeepLinkRouteThreads,
    testing::Values(RouteRow{u"01", u"minji", 1, {"CHomeScreen home kind=92 owner=minji"}},
                    RouteRow{
                        u"05", u"aminji;31", 1, {"CBlogPostScreen post kind=54 owner=aminji post=31 text3="}},
                    RouteRow{u"07", u"minji", 1, {}}, RouteRow{u"", u"minji", 0, {}},
                    RouteRow{u"0", u"1minji", 1, {}}, RouteRow{u"01", u"minji/../../login.svc", 1, {}},
                    RouteRow{u"02", u"minji;3", 1, {}}));

// A deep link the program refuses (a code it does not know, a value missing, a value that is no
// id, a line too long or not plain text) with the real start screen: at the program's start the
// member sees what a start without a line shows (with automatic login, the stored key's check
// and then the mobile-auth screen on the way to the news; without it, the login form), never the
// start screen, which draws nothing; handed to the running copy it leaves the screen shown as it
// was. A link that opens a screen still does.
enum class ELinkOutcome
{
    CheckedStart, // the key checked, then the mobile-auth screen, as without a line
    LoginForm,    // the login form, as without a line
    ShownBefore,  // the screen shown before the link came
    Target,       // the link's screen, after the key's check
};

struct RefusedLinkRow
{
    EArrival arrival;
    std::u16string line;
    ELinkOutcome outcome = ELinkOutcome::CheckedStart;
};

void PrintTo(const RefusedLinkRow& row, std::ostream* out)
{
    *out << (row.arrival == EArrival::StartUp ? "start-up " : "handed-over ")
         << testing::PrintToString(row.line.substr(0, 40));
}

class DeepLinkStartThreads : public NotificationLaunchThreads,
                             public testing::WithParamInterface<RefusedLinkRow>
{
protected:
    void TearDown() override
    {
        NotificationLaunchThreads::TearDown();
        CStartScreen::SetNotificationLaunchHooks(SNotificationLaunchHooks{});
        CStartScreen::SetDeepLinkRouter(nullptr);
    }

    // The screens shown, bottom first, and the one being opened.
    static std::vector<CPage*> Pages()
    {
        std::vector<CPage*> pages;
        for (int i = 0; i < Screens().GetShownCount(); ++i) {
            pages.push_back(Screens().GetShownAt(i));
        }
        if (Screens().GetPendingScreen() != nullptr) {
            pages.push_back(Screens().GetPendingScreen());
        }
        return pages;
    }
    template <typename Screen>
    static bool Shows()
    {
        const std::vector<CPage*> pages = Pages();
        return std::any_of(pages.begin(), pages.end(),
                           [](CPage* page) { return dynamic_cast<Screen*>(page); });
    }
};

TEST_P(DeepLinkStartThreads, LeadsWhereTheMemberExpects)
{
    const RefusedLinkRow& row = GetParam();
    CPage* before = nullptr;
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo",
                                            row.outcome == ELinkOutcome::LoginForm ? u"False" : u"True");
    if (row.arrival == EArrival::StartUp) {
        SetLaunchScreenFactory(nullptr);
        Open(CString(row.line.c_str()));
    } else {
        Open();
        before = Screens().GetTopScreen();
        ASSERT_NE(before, nullptr);
        SetLaunchScreenFactory(nullptr);
        SendCopyData(WideBlock(row.line));
        Pump();
    }
    if (row.outcome == ELinkOutcome::CheckedStart || row.outcome == ELinkOutcome::Target) {
        // The stored key is checked first.
        ASSERT_TRUE(m_server.WaitForFinished(1));
        ASSERT_TRUE(WaitUntil([] { return !CRequestManager::GetInstance()->IsBusy(); }));
        Pump();
        const std::string request = m_server.GetRequest(0);
        EXPECT_EQ(request.rfind("GET /vidiziv.azi/mainid HTTP/1.1\r\n", 0), 0u) << request;
    }
    EXPECT_EQ(dynamic_cast<CStartScreen*>(Screens().GetTopScreen()), nullptr);
    switch (row.outcome) {
    case ELinkOutcome::CheckedStart:
        EXPECT_TRUE(Shows<CMobileAuthScreen>());
        break;
    case ELinkOutcome::LoginForm:
        EXPECT_NE(dynamic_cast<CLoginScreen*>(Screens().GetTopScreen()), nullptr);
        EXPECT_EQ(m_server.GetConnectionCount(), 0);
        break;
    case ELinkOutcome::ShownBefore:
        EXPECT_EQ(Screens().GetTopScreen(), before);
        EXPECT_EQ(Screens().GetShownCount(), 1);
        EXPECT_EQ(Screens().GetPendingScreen(), nullptr);
        EXPECT_EQ(m_server.GetConnectionCount(), 0);
        break;
    case ELinkOutcome::Target:
        // The blog links' screens: the blog home, the post.
        EXPECT_TRUE(Shows<CBlogHomeScreen>() || Shows<CBlogPostScreen>());
        EXPECT_FALSE(Shows<CMobileAuthScreen>());
        break;
    }
}

const std::u16string kTooLongLink = u"~~OVLINK01" + std::u16string(600, u'a');

INSTANTIATE_TEST_SUITE_P(
    Links, DeepLinkStartThreads,
    testing::Values(RefusedLinkRow{EArrival::StartUp, u"~~OVLINK"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK0"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK99minji"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK07minji"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01;"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01minji/../login.svc"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01min ji"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01김민지"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01%2e%2e"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK02minji;3"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK03minji;;4"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK04"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK05aminji"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK06aminji;31?x=1"},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01minji\r\n"},
                    RefusedLinkRow{EArrival::StartUp, kTooLongLink},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK99minji", ELinkOutcome::LoginForm},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK01minji/../x", ELinkOutcome::LoginForm},
                    RefusedLinkRow{EArrival::HandedOver, u"~~OVLINK99minji", ELinkOutcome::ShownBefore},
                    RefusedLinkRow{EArrival::HandedOver, u"~~OVLINK02minji;3", ELinkOutcome::ShownBefore},
                    RefusedLinkRow{EArrival::HandedOver, u"~~OVLINK", ELinkOutcome::ShownBefore},
                    RefusedLinkRow{EArrival::HandedOver, u"~~OVLINK01minji/../x", ELinkOutcome::ShownBefore},
                    RefusedLinkRow{EArrival::StartUp, u"~~OVLINK04aminji", ELinkOutcome::Target},
                    RefusedLinkRow{EArrival::HandedOver, u"~~OVLINK05aminji;31", ELinkOutcome::Target}));

} // namespace
