// A blog's owner saved into the phone's contacts through the whole program: minji logs in, goes
// from the news to her friend list and junho's main home, his blog; from its contact button to
// his profile, on to the contact form, where she ticks the e-mail address and the blog address,
// saves and declines to open the contacts application; back on the profile and then on the blog.
// The phone's contacts store holds the one contact with exactly the ticked values.
#include "e2e/JourneyFixture.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's friend tab (a picture: button 3 of the bar, control 11); the friend list's second row
// (junho) and its home button (a picture: control 6 of row 101).
constexpr char kTapFriendTabOfTheNews[] = "tap-id 11/3\n";
constexpr char kTapJunhosHome[] = "tap-id 101/6\n";
// The form's boxes of the e-mail address and the blog address (pictures in rows 7), and the title
// bar's save button (a picture).
constexpr char kTapEmailBox[] = "tap-id 7/302\n";
constexpr char kTapBlogBox[] = "tap-id 7/303\n";
constexpr char kTapSave[] = "tap-id 1/3\n";

class BlogProfileJourney : public CJourneyFixture
{};

TEST_F(BlogProfileJourney, AFriendsBlogOwnerIsSavedIntoThePhonesContacts)
{
    std::ofstream(m_root + kProgramFolder + "/PiloContact.exe") << "program";
    Run("blog-profile", LogIn("minji@orivo.test", "minji1234") + kTapFriendTabOfTheNews +
                            "expect screen CIeumListScreen\n"
                            "settle\n" +
                            kTapJunhosHome +
                            "expect screen CBlogHomeScreen\n"
                            "settle\n" +
                            kPicturesLoaded + "tap-text 연락하기\n" +
                            "settle\n"
                            "expect screen CBlogProfileScreen\n" +
                            kPicturesLoaded + Shot("blog-profile-01-profile") +
                            "tap-text 필로 콘택트에 추가하기\n" +
                            "settle\n"
                            "expect screen CBlogContactFormScreen\n" +
                            kTapEmailBox + kTapBlogBox + Shot("blog-profile-02-ticked") + kTapSave +
                            "expect notice 필로 콘택트에 추가되었습니다.\n" + Shot("blog-profile-03-saved") +
                            "tap-text 아니오\n"
                            "settle\n"
                            "expect screen CBlogProfileScreen\n" +
                            kPicturesLoaded + kTapBack + "expect screen CBlogHomeScreen\nsettle\n" +
                            kPicturesLoaded + "done\n");

    const std::vector<std::string> calls = ServiceCalls();
    const auto profile = std::find(calls.begin(), calls.end(), "GET /blog.svc/ajunho/board/lmenu/list 200");
    ASSERT_NE(profile, calls.end()) << testing::PrintToString(calls);
    const std::vector<std::string> after(profile, calls.end());
    // The profile's three calls, the form's profile, the profile's three calls again, the blog home.
    const std::vector<std::string> expected = {
        "GET /blog.svc/ajunho/board/lmenu/list 200", "GET /blog.svc/ajunho/profile 200",
        "GET /vidiziv.azi/ieum/junho 200",           "GET /blog.svc/ajunho/profile 200",
        "GET /blog.svc/ajunho/board/lmenu/list 200", "GET /blog.svc/ajunho/profile 200",
        "GET /vidiziv.azi/ieum/junho 200",           "GET /blog.svc/ajunho/main 200"};
    EXPECT_EQ(after, expected);

    // The name in two name fields (the one between them empty), the e-mail and the blog address; no
    // number; the last property is the SIM flag, a number.
    ExpectOneContactWritten(
        {"이준호", "", "이준호", "junho@orivo.test", "http://api.orivo.test/blog/ajunho", ""});
}

} // namespace
