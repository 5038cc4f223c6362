// The version check and the package download of the update screen: a newer version offered at
// login, downloaded into the upgrade folder under the animation and handed to the device's
// installer; the same version passing on; the upload tool started before it runs; the about
// screen with the program's version, its check and its own download; the failures of the version
// checks, and downloads that fail or are cut short, each told while the earlier package stays
// and nothing is installed; a download answered with nothing.
#include "LoginFixture.h"

#include "screens/ResultReceiverPage.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/gate/ServiceBlockedScreen.h"
#include "screens/home/login/AboutScreen.h"
#include "screens/home/login/UpdateScreen.h"
#include "shell/ProgramLaunch.h"
#include "ui/Label.h"

#include "platform/File.h"
#include "platform/TestDriver.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr char kUpgradeFolder[] = "My Storage/Program Files/Quenta/Upgrade/";
constexpr char16_t kPackagePath[] = u"\\My Storage\\Program Files\\Quenta\\Upgrade\\MobileOrivo.CAB";

class CUpdateFixture : public CLoginFixture
{
protected:
    CUpdateScreen* Update() { return dynamic_cast<CUpdateScreen*>(TopPage()); }
    CAboutScreen* About() { return dynamic_cast<CAboutScreen*>(TopPage()); }
    void OfferVersion(const char* version, const char* appId = "W61MO10")
    {
        ASSERT_FALSE(
            AskAdmin("POST", "version", std::string("appid=") + appId + "&version=" + version).empty());
    }
    std::vector<platform::CProgramLaunch> Installs() const
    {
        std::vector<platform::CProgramLaunch> installs;
        for (const platform::CProgramLaunch& launch : m_driver.GetLaunches()) {
            if (launch.how == u"ShellExecuteEx") {
                installs.push_back(launch);
            }
        }
        return installs;
    }
    void LoginToThePrompt()
    {
        Launch();
        FillForm(kMinji.login, kMinji.password);
        Submit();
        ConfirmBox(); // the data-charge notice
        ASSERT_TRUE(WaitFor(
            [this] { return Update() != nullptr && Update()->IsPromptShown() && Manager().IsIdle(); }));
    }
    // The about screen of this program over a shown start.
    void OpenAbout()
    {
        Manager().OpenScreen(new CAboutScreen({.appId = CString(u"W61MO10")}), nullptr);
        ASSERT_TRUE(WaitFor([this] { return About() != nullptr && Manager().IsIdle(); }));
    }
    // A screen with nothing to wait for, as the screens that open the update screen are.
    CPage* OpenShownScreen()
    {
        auto* shown = new CResultReceiverPage;
        Manager().OpenScreen(shown, nullptr);
        Pump();
        return shown;
    }
    // The about box's question answered "예": the download of this program's package starts.
    void DownloadFromAbout()
    {
        Tap(FindById(CAboutScreen::kCheckButtonId));
        ASSERT_TRUE(WaitForRequests());
        Tap(FindByText(u"예"));
    }
    // The package of an earlier download, left in the upgrade folder.
    void KeepEarlierPackage()
    {
        m_root.MakeHostFolder(kUpgradeFolder);
        m_root.WriteHostFile(std::string(kUpgradeFolder) + "MobileOrivo.CAB", "MSCF the earlier package");
    }
    std::string ReadPackage() { return m_root.ReadHostFile(std::string(kUpgradeFolder) + "MobileOrivo.CAB"); }
};

class UpdateDownload : public CUpdateFixture
{};

TEST_F(UpdateDownload, ANewerVersionAtLoginIsDownloadedAndHandedToTheInstaller)
{
    OfferVersion("1.2");
    LoginToThePrompt();
    EXPECT_NE(FindByText(u"업그레이드 알림"), nullptr);
    Screenshot("update-prompt");

    // The download answers a moment late, so the animation runs meanwhile: the clock runs while
    // the service holds the answer back.
    AddFault("kind=late&path=down/&delay=1500&count=1");
    RunClockOverHeldAnswers(true);
    Tap(FindByText(u"확인"));
    // The prompt is replaced from the loop, not under the button that asked for it.
    EXPECT_FALSE(Update()->IsDownloading());
    AdvanceClock(CUpdateScreen::kDownloadStartDelay);
    ASSERT_TRUE(Update()->IsDownloading());
    EXPECT_NE(FindByText(u"설치파일 다운로드"), nullptr);
    EXPECT_NE(FindByText(u"다운로드 중 입니다!"), nullptr);
    EXPECT_EQ(FindByText(u"업그레이드 알림"), nullptr);
    AdvanceClock(CUpdateScreen::kAnimationInterval);
    EXPECT_EQ(Update()->GetFrameIndex(), 1);
    auto* frame = dynamic_cast<CLabel*>(FindById(CUpdateScreen::kAnimationId));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Edges(frame->m_rect), std::make_tuple(220, 315, 248, 337));
    Screenshot("update-downloading");

    ASSERT_TRUE(WaitFor([this] { return Update() != nullptr && !Update()->IsDownloading(); }));
    Pump();
    EXPECT_NE(FindByText(u"다운로드 완료"), nullptr);
    EXPECT_NE(FindByText(u"설치파일 다운로드를\n완료하였습니다."), nullptr);
    Screenshot("update-downloaded");
    const auto download = ReceivedCallRecords().back();
    EXPECT_EQ(download.method + " " + download.path, "GET /down/MobileOrivo.CAB");
    const std::string package = m_root.ReadHostFile(std::string(kUpgradeFolder) + "MobileOrivo.CAB");
    EXPECT_EQ(package.substr(0, 4), "MSCF");
    EXPECT_NE(package.find("version 1.2"), std::string::npos);
    EXPECT_TRUE(Installs().empty());

    // "확인" hands the package to the device's installer; the screen stays.
    Tap(FindById(CUpdateScreen::kInstallId));
    const std::vector<platform::CProgramLaunch> installs = Installs();
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].program, kPackagePath);
    EXPECT_EQ(installs[0].parameters, kPackagePath);
    EXPECT_EQ(installs[0].verb, u"open");
    EXPECT_EQ(installs[0].show, 5);
    EXPECT_NE(Update(), nullptr);
}

TEST_F(UpdateDownload, DeclinedAtLoginTheLoginGoesOnAndTheStartTellsTheDecline)
{
    OfferVersion("1.2");
    LoginToThePrompt();
    Tap(FindByText(u"취소"));
    // The login goes on; the stored-key start checks again and is declined again.
    ASSERT_TRUE(WaitFor([this] {
        return Update() != nullptr && Update()->IsPromptShown() && Manager().IsIdle() &&
               !Setting(u"AuthorityKeyOrivo").IsEmpty();
    }));
    Tap(FindByText(u"취소"));
    // Declined without login data: the main window is told to go on, with the decline.
    ASSERT_TRUE(WaitFor([] { return !CUiTestWindow::GetLaunchContinues().empty(); }));
    EXPECT_EQ(CUiTestWindow::GetLaunchContinues().back(), (std::pair<WPARAM, LPARAM>{0, 1}));
    EXPECT_TRUE(Installs().empty());
    for (const std::string& call : ReceivedCalls()) {
        EXPECT_NE(call, "GET /down/MobileOrivo.CAB");
    }
}

TEST_F(UpdateDownload, TheAboutScreenShowsTheProgramsVersionAndOffersNothingWhenItIsTheLatest)
{
    OpenAbout();
    struct SRow
    {
        const char* className;
        int id;
        RECT rect;
        const char* text;
        int imageId;
    };
    const SRow expected[] = {
        {"CTitleBar", 1, {0, 0, 480, 72}, "", 0},
        {"CLabel", 0, {46, 159, 434, 289}, "", 209},
        {"CLabel", 0, {75, 179, 163, 270}, "", 318},
        {"CLabel", 0, {185, 195, 397, 225}, "홈뜰", 0},
        {"CLabel", 0, {185, 229, 397, 255}, "ver.1.1  [2010.03.08]", 0},
        {"CLabel", 0, {93, 319, 397, 372}, "", 0},
        {"CImageButton", 2, {123, 510, 357, 570}, "", 310},
    };
    const std::vector<SControlRow> rows = DumpChildren(About());
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].className, expected[i].className);
        if (expected[i].id != 0) {
            EXPECT_EQ(rows[i].id, expected[i].id);
        }
        EXPECT_EQ(Edges(rows[i].rect), Edges(expected[i].rect));
        if (expected[i].text[0] != 0) {
            EXPECT_EQ(rows[i].text, expected[i].text);
        }
        EXPECT_EQ(rows[i].imageId, expected[i].imageId);
    }
    EXPECT_NE(FindByText(u"버전정보"), nullptr);
    Screenshot("about");

    Tap(FindById(CAboutScreen::kCheckButtonId));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetTitle(), CString(u"최신 버젼 받기"));
    EXPECT_EQ(Box()->GetText(), CString(u"현재 최신 버젼을\n사용하고 계십니다."));
    ConfirmBox();
    EXPECT_NE(About(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(ReceivedCalls(), std::vector<std::string>{"POST /update.svc/lastversion"});
}

TEST_F(UpdateDownload, TheAboutScreensDownloadStartsAtOnceAndInstalls)
{
    OfferVersion("1.3");
    OpenAbout();
    Tap(FindById(CAboutScreen::kCheckButtonId));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(),
              CString(u"최신 버젼 홈뜰\n어플리케이션이 있습니다.\n지금 다운로드 하시겠습니까?"));
    Screenshot("about-newer");
    Tap(FindByText(u"예"));
    ASSERT_TRUE(
        WaitFor([this] { return Update() != nullptr && Manager().IsIdle() && !Update()->IsDownloading(); }));
    Pump();
    const std::vector<std::string> calls = ReceivedCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"POST /update.svc/lastversion", "GET /down/MobileOrivo.CAB"}));
    Tap(FindById(CUpdateScreen::kInstallId));
    ASSERT_EQ(Installs().size(), 1u);
    EXPECT_EQ(Installs()[0].program, kPackagePath);
    EXPECT_NE(m_root.ReadHostFile(std::string(kUpgradeFolder) + "MobileOrivo.CAB").find("version 1.3"),
              std::string::npos);
}

// A download that does not bring the whole package: told, the earlier package untouched, nothing
// installed, and the member back on the about screen.
struct SDownloadFailureRow
{
    SFailureRow failure;
    bool readOnlyPackage; // the earlier package cannot be replaced
};

class FailedDownload : public CUpdateFixture, public testing::WithParamInterface<SDownloadFailureRow>
{};

TEST_P(FailedDownload, IsToldAndLeavesTheEarlierPackageAlone)
{
    const SDownloadFailureRow& row = GetParam();
    KeepEarlierPackage();
    if (row.readOnlyPackage) {
        ASSERT_TRUE(SetFileAttributesW(kPackagePath, FILE_ATTRIBUTE_READONLY));
    }
    OfferVersion("1.2");
    OpenAbout();
    ExpectFailure(row.failure, [this] { DownloadFromAbout(); });
    EXPECT_TRUE(Installs().empty());
    EXPECT_EQ(ReadPackage(), "MSCF the earlier package");
}

constexpr char16_t kNotSaved[] = u"설치파일을 받지 못했습니다.\n잠시 후 다시 시도해 주십시오.";

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedDownload,
    testing::Values(
        SDownloadFailureRow{{"cut", "kind=cut&path=down/", kServiceUnavailableText, u"CAboutScreen"}, false},
        SDownloadFailureRow{{"unwritable", "", kNotSaved, u"CAboutScreen"}, true},
        SDownloadFailureRow{{"status_500", "kind=refuse&path=down/&status=500&description=서버 오류",
                             u"서버 오류", u"CAboutScreen"},
                            false},
        SDownloadFailureRow{{"status_503_undescribed", "kind=bare&path=down/&status=503",
                             kServiceUnavailableText, u"CAboutScreen"},
                            false},
        SDownloadFailureRow{{"status_404", "kind=refuse&path=down/&status=404&description=없음",
                             kServiceUnavailableText, u"CAboutScreen"},
                            false},
        SDownloadFailureRow{{"status_503", "kind=refuse&path=down/&status=503&description=점검 중입니다",
                             u"점검 중입니다", u"CAboutScreen"},
                            false}),
    [](const testing::TestParamInfo<SDownloadFailureRow>& row) {
        return std::string(row.param.failure.name);
    });

// A download answered with nothing brings no package and shows nothing: the panel stays, its
// animation stopped; the earlier package stays and nothing is installed.
TEST_F(UpdateDownload, ADownloadAnsweredWithNothingLeavesThePanelWithItsAnimationStopped)
{
    KeepEarlierPackage();
    OfferVersion("1.2");
    OpenAbout();
    AddFault("kind=nocontent&path=down/");
    DownloadFromAbout();
    ASSERT_TRUE(WaitFor([this] { return Update() != nullptr && Manager().IsIdle(); }));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(ReceivedCallRecords().back().path, "/down/MobileOrivo.CAB");
    EXPECT_EQ(ReceivedCallRecords().back().status, 204);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(Update()->IsDownloading());
    EXPECT_NE(FindByText(u"다운로드 중 입니다!"), nullptr);
    const int frame = Update()->GetFrameIndex();
    AdvanceClock(3 * CUpdateScreen::kAnimationInterval);
    EXPECT_EQ(Update()->GetFrameIndex(), frame);
    EXPECT_EQ(Box(), nullptr);
    Screenshot("update-download-no-content");
    EXPECT_TRUE(Installs().empty());
    EXPECT_EQ(ReadPackage(), "MSCF the earlier package");
}

// The version check after a stored-key start (no login data) that gets no usable answer: told
// over the screen that opened it; the update screen is never shown. That screen is the start's
// empty one, so once the notice is closed the start goes on as without an update.
class VersionCheckFaults : public CUpdateFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(VersionCheckFaults, AreToldOverTheOpenerAndTheStartGoesOnAfterThem)
{
    LogInAs(kMinji);
    OpenShownScreen();
    ExpectFailure(GetParam(), [this] {
        Manager().OpenScreen(NewScreen(SUpdateOpening{.launchMode = LAUNCH_START_UP}), nullptr);
    });
    // One start going on for every notice closed (the runner may meet the fault twice).
    const auto& continues = CUiTestWindow::GetLaunchContinues();
    ASSERT_FALSE(continues.empty());
    EXPECT_LE(continues.size(), 2u);
    for (const auto& going : continues) {
        EXPECT_EQ(going, (std::pair<WPARAM, LPARAM>{0, 0}));
    }
}

// While the notice of a failed check is shown the start waits for the member.
TEST_F(UpdateDownload, AFailedCheckOfTheStartGoesOnOnlyOnceItsNoticeIsClosed)
{
    LogInAs(kMinji);
    OpenShownScreen();
    AddFault("kind=cut&path=update.svc/");
    Manager().OpenScreen(NewScreen(SUpdateOpening{.launchMode = LAUNCH_START_UP}), nullptr);
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(CUiTestWindow::GetLaunchContinues().empty());
    ConfirmBox();
    ASSERT_TRUE(WaitFor([] { return !CUiTestWindow::GetLaunchContinues().empty(); }));
    EXPECT_EQ(CUiTestWindow::GetLaunchContinues(), (std::vector<std::pair<WPARAM, LPARAM>>{{0, 0}}));
}

// A check with login data (the form's login) is told over the form, which stays: the member
// can log in again; nothing goes on by itself.
TEST_F(UpdateDownload, AFailedCheckWithLoginDataLeavesTheStartWhereItIs)
{
    LogInAs(kMinji);
    CPage* shown = OpenShownScreen();
    AddFault("kind=cut&path=update.svc/");
    CLoginData login;
    login.Id = u"minji@orivo.test";
    Manager().OpenScreen(
        new CUpdateScreen(SUpdateBeforeLoginOpening{.launchMode = LAUNCH_START_UP, .login = login}), nullptr);
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    ConfirmBox();
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(TopPage(), shown);
    EXPECT_TRUE(CUiTestWindow::GetLaunchContinues().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VersionCheckFaults,
    testing::Values(
        SFailureRow{"refused_503", "kind=refuse&path=update.svc/&status=503&description=점검 중입니다",
                    u"점검 중입니다"},
        SFailureRow{"refused_409_undescribed", "kind=bare&path=update.svc/&status=409",
                    kServiceUnavailableText},
        // A description with any other status is not shown.
        SFailureRow{"status_401", "kind=refuse&path=update.svc/&status=401&description=설명",
                    kServiceUnavailableText},
        SFailureRow{"status_404", "kind=refuse&path=update.svc/&status=404", kServiceUnavailableText},
        SFailureRow{"malformed", "kind=malformed&path=update.svc/", kServiceUnavailableText},
        SFailureRow{"cut", "kind=cut&path=update.svc/", kServiceUnavailableText},
        SFailureRow{"down", kServiceDown, kServiceUnavailableText},
        SFailureRow{"slow", "kind=late&path=update.svc/&delay=600000", kServiceUnavailableText, nullptr,
                    true}),
    [](const testing::TestParamInfo<SFailureRow>& row) { return std::string(row.param.name); });

// A version check answered with nothing counts as no newer version: the start goes on.
TEST_F(UpdateDownload, AVersionCheckAnsweredWithNothingGoesOnAsWithoutAnUpdate)
{
    OpenShownScreen();
    AddFault("kind=nocontent&path=update.svc/");
    Manager().OpenScreen(NewScreen(SUpdateOpening{.launchMode = LAUNCH_START_UP}), nullptr);
    ASSERT_TRUE(WaitFor([] { return !CUiTestWindow::GetLaunchContinues().empty(); }));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(CUiTestWindow::GetLaunchContinues().back(), (std::pair<WPARAM, LPARAM>{0, 0}));
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(Update(), nullptr);
}

// Before the upload tool runs (launch mode 0, the member id as the text): when no update is
// needed, or the member declines the one offered, the tool is started with the member id; a tool
// that does not start is told, after the tool's own notice when it is missing.
struct SUploadToolRow
{
    const char* name;
    const char* offered; // the upload tool's latest version; "1.1" needs no update
    const char* fault;   // of the version check; empty: none
    bool installed;
};

class UploadToolStart : public CUpdateFixture, public testing::WithParamInterface<SUploadToolRow>
{};

TEST_P(UploadToolStart, StartsTheToolWithTheMemberIdOrTellsWhyNot)
{
    const SUploadToolRow& row = GetParam();
    if (row.installed) {
        m_root.WriteHostFile("My Storage/Program Files/Quenta/SnapTool.exe", "");
    }
    OfferVersion(row.offered, "W61ST10");
    if (row.fault[0] != 0) {
        AddFault(row.fault);
    }
    LogInAs(kMinji);
    CPage* shown = OpenShownScreen();
    Manager().OpenScreen(NewScreen(SUpdateOpening{.launchMode = LAUNCH_UPLOAD_TOOL, .text = u"minji"}),
                         nullptr);
    ASSERT_TRUE(WaitForRequests());
    if (std::string(row.offered) != "1.1") {
        ASSERT_NE(Update(), nullptr);
        ASSERT_TRUE(Update()->IsPromptShown());
        Tap(FindByText(u"취소"));
        ASSERT_TRUE(WaitForRequests());
    }
    std::vector<platform::CProgramLaunch> launches;
    for (const platform::CProgramLaunch& launch : m_driver.GetLaunches()) {
        if (launch.program == u"\\My Storage\\Program Files\\Quenta\\SnapTool.exe") {
            launches.push_back(launch);
        }
    }
    if (row.installed) {
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_EQ(launches[0].parameters, u"minji");
        EXPECT_EQ(Box(), nullptr);
    } else {
        EXPECT_TRUE(launches.empty());
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(BoxText(), kServiceUnavailableText);
        Screenshot(std::string("upload-tool-") + row.name);
        ConfirmBox();
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(BoxText(), kProgramMissingNotice);
        ConfirmBox();
    }
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), shown);
    // Nothing else was started: no package was downloaded or installed.
    EXPECT_EQ(m_driver.GetLaunches().size(), launches.size());
    for (const std::string& call : ReceivedCalls()) {
        EXPECT_EQ(call.find("/down/"), std::string::npos) << call;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UploadToolStart,
    testing::Values(SUploadToolRow{"current", "1.1", "", true},
                    SUploadToolRow{"current_missing", "1.1", "", false},
                    SUploadToolRow{"version_no_content", "1.1", "kind=nocontent&path=update.svc/", true},
                    SUploadToolRow{"declined", "1.2", "", true},
                    SUploadToolRow{"declined_missing", "1.2", "", false}),
    [](const testing::TestParamInfo<SUploadToolRow>& row) { return std::string(row.param.name); });

// The about box's check that gets no usable answer: told over the about box, which stays. The
// service's refusals show its description as it gave it, also none.
class AboutCheckFaults : public CUpdateFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(AboutCheckFaults, AreToldOverTheAboutBox)
{
    OpenAbout();
    ExpectFailure(GetParam(), [this] { Tap(FindById(CAboutScreen::kCheckButtonId)); });
    EXPECT_EQ(Update(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AboutCheckFaults,
    testing::Values(SFailureRow{"refused_503",
                                "kind=refuse&path=update.svc/&status=503&description=점검 중입니다",
                                u"점검 중입니다"},
                    // Without description the notice is empty.
                    SFailureRow{"refused_500_undescribed", "kind=bare&path=update.svc/&status=500", u""},
                    SFailureRow{"status_401", "kind=refuse&path=update.svc/&status=401&description=설명",
                                kServiceUnavailableText},
                    SFailureRow{"malformed", "kind=malformed&path=update.svc/", kServiceUnavailableText},
                    SFailureRow{"cut", "kind=cut&path=update.svc/", kServiceUnavailableText},
                    SFailureRow{"down", kServiceDown, kServiceUnavailableText},
                    SFailureRow{"slow", "kind=late&path=update.svc/&delay=600000", kServiceUnavailableText,
                                nullptr, true}),
    [](const testing::TestParamInfo<SFailureRow>& row) { return std::string(row.param.name); });

// The about box's check answered with nothing shows nothing.
TEST_F(UpdateDownload, TheAboutBoxsCheckAnsweredWithNothingShowsNothing)
{
    OpenAbout();
    AddFault("kind=nocontent&path=update.svc/");
    Tap(FindById(CAboutScreen::kCheckButtonId));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_NE(About(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(ReceivedCalls(), std::vector<std::string>{"POST /update.svc/lastversion"});
}

} // namespace
