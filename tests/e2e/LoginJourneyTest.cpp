// The login journey of the whole program from a fresh device against the local service: the
// form, a wrong password and a refused member each with their box, the right password through
// the data-charge notice (first time only), the version check and the progress screen to the
// screen that follows, the settings written, and the next start that logs in by itself. And a
// newer version offered: declined at the login, taken at the stored-key start that follows,
// downloaded into the upgrade folder.
#include "e2e/JourneyFixture.h"

#include "support/Printers.h"

#include "RawHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The upgrade prompt's OK and Cancel, and the OK of the download-complete panel. The prompt's OK
// hands the download to the loop on a one-shot timer of a millisecond.
constexpr char kTapUpgradeOk[] = "tap-text 확인\nadvance 1\n";
constexpr char kTapUpgradeCancel[] = "tap-text 취소\n";
constexpr char kTapInstall[] = "tap-text 확인\n";

class LoginJourney : public CJourneyFixture
{
protected:
    // The latest version the service reports for this program.
    void OfferVersion(const std::string& version)
    {
        const std::string form = "appid=W61MO10&version=" + version;
        CRawConnection connection(m_server->GetPort());
        const std::string answer = connection.Exchange(
            "POST /__admin/version HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(m_server->GetPort()) +
            "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);
        ASSERT_EQ(GetRawStatus(answer), 200) << answer;
    }
};

TEST_F(LoginJourney, RefusalsThenTheRightPasswordThenTheNextStartLogsInByItself)
{
    // A wrong password: the notice first (never confirmed yet), then the refusal, back to the form.
    Run("wrong", std::string("expect screen CLoginScreen\n") + Shot("01-login-form") + kTapIdField +
                     "type minji@orivo.test\n" + kTapPasswordField + "type wrong-password\n" + kTapLogin +
                     "expect screen CDataChargePopup\n" + Shot("02-data-charge") + kTapNoticeOk +
                     "expect notice 없는 이메일 아이디거나, 잘못된 비밀번호입니다.\n" +
                     Shot("03-wrong-password") +
                     "advance 3100\n"
                     "expect screen CLoginScreen\n"
                     "expect setting AuthorityKeyOrivo\n"
                     "done\n");
    // A member the service refuses.
    Run("bomil", std::string("expect screen CLoginScreen\n") + kTapIdField + "type bomil@orivo.test\n" +
                     kTapPasswordField + "type bomil1234\n" + kTapLogin + "expect screen CDataChargePopup\n" +
                     kTapNoticeOk + "expect notice BOMIL사용자는 로그인 하실수 없습니다.\n" +
                     Shot("04-bomil") +
                     "advance 3100\n"
                     "expect screen CLoginScreen\n"
                     "done\n");
    // The right password, with automatic login ticked; the notice's box ticked too, so it never
    // comes back.
    Run("right", std::string("expect screen CLoginScreen\n") + kTapIdField + "type minji@orivo.test\n" +
                     kTapPasswordField + "type minji1234\n" + kTapAutoLogin + Shot("05-typed") + kTapLogin +
                     "expect screen CDataChargePopup\n" + kTickNoticeBox + kTapNoticeOk +
                     "expect screen CNotificationScreen\n" + Shot("06-landed") +
                     "expect setting TidOrivoMe minji\n"
                     "expect setting UserName 김민지\n"
                     "expect setting AutoLoginOrivo True\n"
                     "expect setting SaveOrivoId True\n"
                     "expect setting OrivoId minji@orivo.test\n"
                     "expect setting IsOrivo_Login True\n"
                     "expect setting OrivoAutoNetWorkPass True\n"
                     "done\n");
    EXPECT_FALSE(ReadSetting(u"AuthorityKeyOrivo").IsEmpty());
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
    // The login, the key check, and the version check of the mobile-auth screen (its network
    // notice passed for good) before the news.
    // The news then load their summary and pictures.
    const std::vector<std::string> afterRight = Calls();
    const std::vector<std::string> login{"POST /update.svc/lastversion 200", "POST /login.svc/orivo 200",
                                         "GET /vidiziv.azi/mainid 200", "POST /update.svc/lastversion 200",
                                         "GET /vidiziv.azi/intro 200"};
    EXPECT_NE(std::search(afterRight.begin(), afterRight.end(), login.begin(), login.end()),
              afterRight.end());

    // The next start: no form, the stored key is checked and the member goes on to the news.
    Run("again", std::string("expect screen CNotificationScreen\n") + Shot("07-next-start") + "done\n");
    const std::vector<std::string> afterAgain = Calls();
    ASSERT_GE(afterAgain.size(), afterRight.size() + 3);
    EXPECT_EQ(afterAgain[afterRight.size()], "GET /vidiziv.azi/mainid 200");
    EXPECT_EQ(afterAgain[afterRight.size() + 1], "POST /update.svc/lastversion 200");
    EXPECT_EQ(afterAgain[afterRight.size() + 2], "GET /vidiziv.azi/intro 200");
    // The password is in no file of the device.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(bytes.find("minji1234"), std::string::npos) << entry.path();
        }
    }
}

// After the login the member lands on the news; each news screen opens from its row and its menu
// leads back.
TEST_F(LoginJourney, LandsOnTheNewsAndOpensEachNewsScreenAndComesBack)
{
    constexpr char kTapNewsMenu[] = "tap-text 알림\n"; // of the news menu bar
    constexpr char kTapGuestbookRow[] = "tap-text 신규 방명록 업데이트\n";
    constexpr char kTapCommentsRow[] = "tap-text 반가운 댓글 등록\n";
    constexpr char kTapUpdatesRow[] = "tap-text 이음 업데이트\n";
    // Each news screen is tapped once it is at rest: its answers and pictures in (the menu bar takes
    // no pen while anything is busy).
    Run("news", std::string("expect screen CLoginScreen\n") + kTapIdField + "type minji@orivo.test\n" +
                    kTapPasswordField + "type minji1234\n" + kTapLogin + "expect screen CDataChargePopup\n" +
                    // The notice's box ticked: the mobile-auth screen lets the member on to the news.
                    kTickNoticeBox + kTapNoticeOk + "expect screen CNotificationScreen\nsettle\n" +
                    Shot("news-01-notification") + kTapGuestbookRow +
                    "expect screen CGuestbookNewsScreen\nsettle\n" + Shot("news-02-guestbook") +
                    kTapNewsMenu + "expect screen CNotificationScreen\nsettle\n" + kTapCommentsRow +
                    "expect screen CNewCommentsScreen\nsettle\n" + Shot("news-03-comments") + kTapNewsMenu +
                    "expect screen CNotificationScreen\nsettle\n" + kTapUpdatesRow +
                    "expect screen CIeumUpdatesScreen\nsettle\n" + Shot("news-04-updates") + kTapNewsMenu +
                    "expect screen CNotificationScreen\n" + "expect history 0\n" + "done\n");
    int summaries = 0;
    for (const std::string& call : Calls()) {
        summaries += call == "GET /vidiziv.azi/intro 200" ? 1 : 0;
    }
    EXPECT_EQ(summaries, 4);
}

// A member's home pages: logged in once with automatic login, the program is started by a deep
// link to a friend's home page, then by one to the member's own page; each time the page's back
// button ends the program with its whole shutdown.
TEST_F(LoginJourney, DeepLinksOpenHomePagesAndTheirBackButtonEndsTheProgram)
{
    // The mobile-auth screen passes on to the news by itself: the login has ended once they show.
    Run("login", std::string("expect screen CLoginScreen\n") + kTapIdField + "type minji@orivo.test\n" +
                     kTapPasswordField + "type minji1234\n" + kTapAutoLogin + kTapLogin +
                     "expect screen CDataChargePopup\n" + kTickNoticeBox + kTapNoticeOk +
                     "expect screen CNotificationScreen\n" + "done\n");
    Run("friend-home",
        std::string("expect screen CHomeScreen\n") + kPicturesLoaded + Shot("10-friend-home") +
            "expect history 0\n" + kTapBack,
        "~~OVLINK01seoyeon");
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
    std::vector<std::string> calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "GET /hmyd.svc/seoyeon/main 200"), calls.end());

    Run("own-home",
        std::string("expect screen CHomeScreen\n") + kPicturesLoaded + Shot("11-own-home") +
            "expect history 0\n" + kTapBack,
        "~~OVLINK01minji");
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
    calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "GET /hmyd.svc/minji/main 200"), calls.end());
    EXPECT_EQ(ReadSetting(u"AutoLoginOrivo"), CString(u"True"));
}

TEST_F(LoginJourney, ANewerVersionDeclinedAtLoginIsDownloadedAtTheNextCheck)
{
    OfferVersion("1.2");
    const std::string package = m_root + kProgramFolder + "/Upgrade/MobileOrivo.CAB";
    Run("upgrade", std::string("expect screen CLoginScreen\n") + kTapIdField + "type minji@orivo.test\n" +
                       kTapPasswordField + "type minji1234\n" + kTapAutoLogin + kTapLogin +
                       "expect screen CDataChargePopup\n" + kTapNoticeOk +
                       // The version check of the login offers the upgrade; the member declines once
                       // the prompt is at rest (its check's call ended, nothing busy).
                       "expect screen CUpdateScreen\nsettle\n" + Shot("08-upgrade-offered") +
                       kTapUpgradeCancel +
                       // The login goes on; the stored-key start checks again and offers it again.
                       "expect setting TidOrivoMe minji\n"
                       "expect screen CUpdateScreen\nsettle\n" +
                       kTapUpgradeOk + "wait-file " + package + "\n" +
                       // The separator of the download-complete panel.
                       "expect pixel 100 429 D0CFCF\n" + Shot("09-downloaded") + kTapInstall + "done\n");
    std::ifstream in(package, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 4), "MSCF");
    EXPECT_NE(bytes.find("version 1.2"), std::string::npos);
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "POST /__admin/version 200", "POST /update.svc/lastversion 200",
                         "POST /login.svc/orivo 200", "GET /vidiziv.azi/mainid 200",
                         "POST /update.svc/lastversion 200", "GET /down/MobileOrivo.CAB 200"}));
}

} // namespace
