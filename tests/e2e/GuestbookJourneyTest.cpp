// The guestbook through the whole program: minji logs in, goes from the news to her friend list
// and to seoyeon's home page, opens seoyeon's guestbook from its button, writes an entry in
// Korean, sees it lead the list, and goes back to the home page, which counts it.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's friend tab (a picture: button 3 of the bar, control 11); the friend list's first row's
// home button (a picture: control 6 of row 100).
constexpr char kTapFriendTabOfTheNews[] = "tap-id 11/3\n";
constexpr char kTapFirstRowHome[] = "tap-id 100/6\n";
// The guestbook's write button, the right button (a picture) of its title bar: its ids repeat in the
// entries' headers, so it is tapped at its place on the screen. The writing form's done button,
// the right button of its title bar (control 3 of the form).
constexpr char kTapWrite[] = "tap 425 87\n";
constexpr char kTapDone[] = "tap-id 3/3\n";

class GuestbookJourney : public CJourneyFixture
{};

TEST_F(GuestbookJourney, AFriendsGuestbookFromHerHomePageTakesAnEntryAndLeadsBack)
{
    Run("guestbook", LogIn("minji@orivo.test", "minji1234") + kTapFriendTabOfTheNews +
                         "expect screen CIeumListScreen\n"
                         "settle\n" +
                         kTapFirstRowHome +
                         "expect screen CHomeScreen\n"
                         "settle\n" +
                         kPicturesLoaded + Shot("guestbook-01-friends-home") + "tap-text 방명록 (1/2)\n" +
                         "expect screen CGuestbookScreen\n"
                         "settle\n" +
                         Shot("guestbook-02-guestbook") +
                         "tap-text 서연아 생일 미리 축하해! 케이크 뭐 먹고 싶어?\n" + kTapWrite +
                         "expect screen CTextInputScreen\n"
                         "settle\n"
                         "type 서연아 주말에 나비 보러 갈게!\n" +
                         Shot("guestbook-03-writing") + kTapDone +
                         "expect screen CGuestbookScreen\n"
                         "settle\n" +
                         Shot("guestbook-04-written") + "tap-text 서연아 주말에 나비 보러 갈게!\n" +
                         kTapBack +
                         "expect screen CHomeScreen\n"
                         "settle\n" +
                         kPicturesLoaded + "tap-text 방명록 (2/3)\n" + "expect screen CGuestbookScreen\n" +
                         "settle\n" + kTapBack + "expect screen CHomeScreen\nsettle\ndone\n");

    const std::vector<std::string> calls = ServiceCalls();
    const auto guestbook = std::find(calls.begin(), calls.end(),
                                     "GET /hmyd.svc/seoyeon/visitbook/year/2024/withreply?page=1 200");
    ASSERT_NE(guestbook, calls.end());
    // The page, the entry, the page again with it, the home page again, then the guestbook again.
    EXPECT_EQ(std::vector<std::string>(guestbook, calls.end()),
              (std::vector<std::string>{"GET /hmyd.svc/seoyeon/visitbook/year/2024/withreply?page=1 200",
                                        "POST /hmyd.svc/seoyeon/visitbook/year/2024/item 200",
                                        "GET /hmyd.svc/seoyeon/visitbook/year/2024/withreply?page=1 200",
                                        "GET /hmyd.svc/seoyeon/main 200",
                                        "GET /hmyd.svc/seoyeon/visitbook/year/2024/withreply?page=1 200",
                                        "GET /hmyd.svc/seoyeon/main 200"}));
}

} // namespace
