// The member's journeys through the whole program from a fresh device against the local service:
// logging out from the own home page (and the next start that asks for the login again), the
// friend list reached from the news and from the home page and paged to a friend's home page, and
// a friend's contact saved into the phone's contacts store from the friend's home page.
#include "e2e/JourneyFixture.h"

#include "platform/DeviceContacts.h"
#include "platform/Utf8.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The bottom tab bar's home and friend tabs (pictures): buttons 2 and 3 of the bar, whose id is
// the screen's own (11 on the news, 4 on the home page, 10 on the friend list).
constexpr char kTapHomeTabOfTheNews[] = "tap-id 11/2\n";
constexpr char kTapFriendTabOfTheNews[] = "tap-id 11/3\n";
constexpr char kTapFriendTabOfTheHomePage[] = "tap-id 4/3\n";
constexpr char kTapHomeTabOfTheFriendList[] = "tap-id 10/2\n";
// The first row's home button (a picture) on the friend list: the rows are 100 and up.
constexpr char kTapFirstRowHome[] = "tap-id 100/6\n";
// The program's own question box: "예" and "아니오".
constexpr char kTapYes[] = "tap-text 예\n";
constexpr char kTapNo[] = "tap-text 아니오\n";

class MemberJourney : public CJourneyFixture
{
protected:
    // The calls since the first count ones, with their queries, without the pictures.
    std::vector<std::string> ServiceCallsAfter(std::size_t count) const
    {
        std::vector<std::string> calls;
        const auto all = m_server->GetReceivedCalls();
        for (std::size_t i = count; i < all.size(); ++i) {
            if (all[i].path.find(".jpg") == std::string::npos) {
                calls.push_back(all[i].method + " " + all[i].target + " " + std::to_string(all[i].status));
            }
        }
        return calls;
    }
    // Where the first call comes, or the end.
    static std::size_t IndexOf(const std::vector<std::string>& calls, const std::string& call)
    {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }
};

// Logged in with automatic login, the member scrolls the own home page to its end (the page's
// bounce runs on the device's clock: "settle" lets it come to rest, so the tap that follows
// presses the button rather than stopping the scroll), says no to the logout question, then yes:
// the login form comes back as the only screen under the start screen, the automatic login is
// off, and the next start asks for the login again.
TEST_F(MemberJourney, LogoutFromTheOwnHomePageEndsTheAutomaticLogin)
{
    constexpr char kScrollToTheEnd[] = "press 240 700\nmove 240 600\nmove 240 400\nmove 240 200\n"
                                       "release 240 200\nsettle\n";
    constexpr char kTapLogout[] = "tap-id 36\n"; // a picture at the page's end
    constexpr char kQuestion[] =
        "expect notice 로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.\n";
    Run("logout", std::string("expect screen CLoginScreen\n") + kTapIdField + "type minji@orivo.test\n" +
                      kTapPasswordField + "type minji1234\n" + kTapAutoLogin + kTapLogin +
                      "expect screen CDataChargePopup\n" + kTickNoticeBox + kTapNoticeOk +
                      "expect screen CNotificationScreen\n"
                      "settle\n"
                      "expect setting AutoLoginOrivo True\n" +
                      kTapHomeTabOfTheNews + "expect screen CHomeScreen\nsettle\n" +
                      Shot("logout-01-own-home") + kScrollToTheEnd + Shot("logout-02-page-end") + kTapLogout +
                      kQuestion + Shot("logout-03-question") + kTapNo +
                      "expect screen CHomeScreen\n"
                      "expect setting AutoLoginOrivo True\n"
                      "expect setting IsOrivo_Login True\n" +
                      kTapLogout + kQuestion + kTapYes +
                      "expect screen CLoginScreen\n"
                      "settle\n" +
                      Shot("logout-04-login-form") +
                      "expect history 1\n"
                      "expect start-screen\n"
                      "expect setting AutoLoginOrivo False\n"
                      "expect setting IsOrivo_Login False\n"
                      "expect setting OrivoId minji@orivo.test\n"
                      "done\n");
    EXPECT_EQ(ReadSetting(u"AutoLoginOrivo"), CString(u"False"));
    EXPECT_EQ(ReadSetting(u"IsOrivo_Login"), CString(u"False"));
    // The logout itself asks the service nothing: the own home page was the last call.
    const std::vector<std::string> calls = ServiceCallsAfter(0);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "GET /hmyd.svc/minji/main 200");

    // The next start shows the form; the stored key is not checked, nothing is loaded.
    const std::size_t before = Calls().size();
    Run("next-start", std::string("expect screen CLoginScreen\n") + "settle\n" +
                          Shot("logout-05-next-start") +
                          "expect history 1\n"
                          "done\n");
    for (const std::string& call : ServiceCallsAfter(before)) {
        EXPECT_EQ(call, "POST /update.svc/lastversion 200");
    }
}

// Jiwoo's friends run to a second page. The list opens from the news's tab bar, pages to its
// second page, opens a friend's home page from a row's home button and comes back to that page;
// the home page's own friend tab opens the list again, as the only screen.
TEST_F(MemberJourney, TheFriendListFromTheNewsAndTheHomePagePagesToAFriendAndBack)
{
    constexpr char kScrollToTheEnd[] = "press 240 600\nmove 240 500\nmove 240 300\nrelease 240 300\nsettle\n";
    constexpr char kTapSecondPage[] = "tap-text 2\n";     // the navigator at the foot of the first page
    constexpr char kTapFirstPageBelow[] = "tap-text 1\n"; // the navigator under the short second page
    Run("friends", LogIn("jiwoo@orivo.test", "jiwoo1234") + kTapFriendTabOfTheNews +
                       "expect screen CIeumListScreen\n"
                       "settle\n"
                       "expect history 0\n" +
                       Shot("friends-01-first-page") + kScrollToTheEnd + Shot("friends-02-navigator") +
                       kTapSecondPage +
                       "expect screen CIeumListScreen\n"
                       "settle\n"
                       "expect history 0\n" +
                       Shot("friends-03-second-page") + kTapFirstRowHome +
                       "expect screen CHomeScreen\n"
                       "settle\n" +
                       Shot("friends-04-friends-home") + "expect history 1\n" + kTapBack +
                       "expect screen CIeumListScreen\n"
                       "settle\n"
                       "expect history 0\n" +
                       Shot("friends-05-back-on-the-second-page") + kTapFirstPageBelow +
                       "expect screen CIeumListScreen\n"
                       "settle\n" +
                       kTapHomeTabOfTheFriendList +
                       "expect screen CHomeScreen\n"
                       "settle\n" +
                       kTapFriendTabOfTheHomePage +
                       "expect screen CIeumListScreen\n"
                       "settle\n"
                       "expect history 0\n" +
                       Shot("friends-06-from-the-home-page") + "done\n");
    const std::vector<std::string> calls = ServiceCallsAfter(0);
    // The first page, the second, the friend's main id and home page, the second page again (the
    // list is loaded anew when it shows again), the first page, the own home, the first page.
    const std::vector<std::string> journey{"GET /vidiziv.azi/ieum/group/0?page=1 200",
                                           "GET /vidiziv.azi/ieum/group/0?page=2 200",
                                           "GET /vidiziv.azi/mainid/eunbi 200",
                                           "GET /hmyd.svc/eunbi/main 200",
                                           "GET /vidiziv.azi/ieum/group/0?page=2 200",
                                           "GET /vidiziv.azi/ieum/group/0?page=1 200",
                                           "GET /hmyd.svc/jiwoo/main 200",
                                           "GET /vidiziv.azi/ieum/group/0?page=1 200"};
    std::vector<std::string> seen;
    for (const std::string& call : calls) {
        if (call.find("/ieum/group/") != std::string::npos || call.find("/mainid/") != std::string::npos ||
            call.find("/main 200") != std::string::npos) {
            seen.push_back(call);
        }
    }
    EXPECT_EQ(seen, journey);
}

// Minji opens a friend's home page from the friend list, its contact button, and the save-to-
// contacts screen; ticks the phone number, the e-mail and the home page address, unticks the
// phone number, saves and declines to open the contacts application. The phone's contacts store
// holds the one contact with exactly the name, e-mail and home page address.
TEST_F(MemberJourney, AFriendsContactIsSavedIntoThePhonesContacts)
{
    std::ofstream(m_root + kProgramFolder + "/PiloContact.exe") << "program";
    constexpr char kTapContact[] = "tap-text 연락하기\n";
    constexpr char kTapSaveRow[] = "tap-text 필로 콘택트에 추가하기\n";
    // The boxes of the phone number, the e-mail and the home page (pictures), and the title bar's
    // register button (a picture).
    constexpr char kTapPhoneBox[] = "tap-id 301\n";
    constexpr char kTapEmailBox[] = "tap-id 302\n";
    constexpr char kTapHomePageBox[] = "tap-id 303\n";
    constexpr char kTapRegister[] = "tap-id 1/3\n";
    Run("contact", LogIn("minji@orivo.test", "minji1234") + kTapFriendTabOfTheNews +
                       "expect screen CIeumListScreen\n"
                       "settle\n" +
                       kTapFirstRowHome +
                       "expect screen CHomeScreen\n"
                       "settle\n" +
                       Shot("contact-01-friends-home") + kTapContact +
                       "settle\n"
                       "expect screen CContactFriendScreen\n" +
                       Shot("contact-02-contact-screen") + kTapSaveRow +
                       "settle\n"
                       "expect screen CSaveContactScreen\n" +
                       kTapPhoneBox + kTapEmailBox + kTapHomePageBox + kTapPhoneBox +
                       Shot("contact-03-ticked") + kTapRegister +
                       "expect notice 필로 콘택트에 추가되었습니다.\n" + Shot("contact-04-saved") + kTapNo +
                       "settle\n"
                       "expect screen CContactFriendScreen\n" +
                       kTapBack + "expect screen CHomeScreen\nsettle\n" + "done\n");

    const std::vector<std::string> calls = ServiceCallsAfter(0);
    // The contact screen's profile and home page, then the save screen's profile.
    const std::size_t contact = IndexOf(calls, "GET /vidiziv.azi/ieum/seoyeon 200");
    ASSERT_LT(contact + 2, calls.size());
    EXPECT_EQ(calls[contact + 1], "GET /hmyd.svc/seoyeon/main 200");
    EXPECT_EQ(calls[contact + 2], "GET /vidiziv.azi/ieum/seoyeon 200");

    // The name in two name fields (the one between them empty), the e-mail and the home page; no phone
    // number; the last property is the SIM flag, a number.
    ExpectOneContactWritten(
        {"박서연", "", "박서연", "seoyeon@orivo.test", "http://api.orivo.test/hmyd/seoyeon", ""});
}

} // namespace
