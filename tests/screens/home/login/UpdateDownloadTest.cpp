// The package download of the update screen: a newer version offered at login, downloaded into
// the upgrade folder under the animation and handed to the device's installer; the same version
// passing on; the about screen with the program's version and its own download; and downloads
// that fail, are cut short or bring nothing, each told while the earlier package stays and
// nothing is installed.
#include "LoginFixture.h"

#include "screens/home/login/AboutScreen.h"
#include "screens/home/login/UpdateScreen.h"
#include "ui/Label.h"

#include "platform/File.h"
#include "platform/TestDriver.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr char kUpgradeFolder[] = "My Storage/Program Files/Quenta/Upgrade/";
constexpr char16_t kPackagePath[] = u"\\My Storage\\Program Files\\Quenta\\Upgrade\\MobileOrivo.CAB";

std::tuple<LONG, LONG, LONG, LONG> Edges(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

class CUpdateFixture : public CLoginFixture
{
protected:
    CUpdateScreen* Update() { return dynamic_cast<CUpdateScreen*>(TopPage()); }
    CAboutScreen* About() { return dynamic_cast<CAboutScreen*>(TopPage()); }
    void OfferVersion(const char* version)
    {
        ASSERT_FALSE(AskAdmin("POST", "version", std::string("appid=W61MO10&version=") + version).empty());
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
        FillForm(u"minji@orivo.test", u"minji1234");
        Submit();
        ConfirmBox(); // the data-charge notice
        ASSERT_TRUE(WaitFor(
            [this] { return Update() != nullptr && Update()->IsPromptShown() && Manager().IsIdle(); }));
    }
    // The about screen of this program over a shown start.
    void OpenAbout()
    {
        Manager().OpenScreen(new CAboutScreen(CString(u"W61MO10")), nullptr);
        ASSERT_TRUE(WaitFor([this] { return About() != nullptr && Manager().IsIdle(); }));
    }
};

class UpdateDownload : public CUpdateFixture
{};

TEST_F(UpdateDownload, ANewerVersionAtLoginIsDownloadedAndHandedToTheInstaller)
{
    OfferVersion("1.2");
    LoginToThePrompt();
    EXPECT_NE(FindByText(u"업그레이드 알림"), nullptr);
    Screenshot("update-prompt");

    // The download answers a moment late, so the animation runs meanwhile.
    AddFault("kind=late&path=down/&delay=1500&count=1");
    Tap(FindByText(u"확인"));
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
struct SFailureRow
{
    const char* name;
    const char* fault;
    bool readOnlyPackage; // the earlier package cannot be replaced
    const char16_t* notice;
};

class FailedDownload : public CUpdateFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(FailedDownload, IsToldAndLeavesTheEarlierPackageAlone)
{
    const SFailureRow& row = GetParam();
    m_root.MakeHostFolder(kUpgradeFolder);
    m_root.WriteHostFile(std::string(kUpgradeFolder) + "MobileOrivo.CAB", "MSCF the earlier package");
    if (row.readOnlyPackage) {
        ASSERT_TRUE(SetFileAttributesW(kPackagePath, FILE_ATTRIBUTE_READONLY));
    }
    OfferVersion("1.2");
    OpenAbout();
    if (row.fault[0] != 0) {
        AddFault(row.fault);
    }
    Tap(FindById(CAboutScreen::kCheckButtonId));
    ASSERT_TRUE(WaitForRequests());
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr && Manager().IsIdle(); }));
    EXPECT_EQ(Box()->GetText(), CString(row.notice));
    Screenshot(std::string("update-failed-") + row.name);
    ConfirmBox();
    ASSERT_TRUE(WaitFor([this] { return About() != nullptr && Manager().IsIdle(); }));
    EXPECT_TRUE(Installs().empty());
    EXPECT_EQ(m_root.ReadHostFile(std::string(kUpgradeFolder) + "MobileOrivo.CAB"),
              "MSCF the earlier package");
}

constexpr char16_t kNotSaved[] = u"설치파일을 받지 못했습니다.\n잠시 후 다시 시도해 주십시오.";
constexpr char16_t kGeneric[] = u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.";

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedDownload,
    testing::Values(SFailureRow{"cut", "kind=cut&path=down/", false, kGeneric},
                    SFailureRow{"unwritable", "", true, kNotSaved},
                    SFailureRow{"no_content", "kind=nocontent&path=down/", false, kGeneric},
                    SFailureRow{"status_500", "kind=refuse&path=down/&status=500&description=서버 오류",
                                false, u"서버 오류"},
                    SFailureRow{"status_404", "kind=refuse&path=down/&status=404&description=없음", false,
                                kGeneric},
                    SFailureRow{"status_503", "kind=refuse&path=down/&status=503&description=점검 중입니다",
                                false, u"점검 중입니다"}),
    [](const testing::TestParamInfo<SFailureRow>& row) { return std::string(row.param.name); });

} // namespace
