// The blog guestbook through the whole program. Minji goes from the news to her friend list and
// to junho's blog, opens its guestbook, writes a secret entry and goes back to the blog home.
// Junho goes from the news to his own blog and its guestbook, replies to an entry, and deletes
// that entry with his reply from the delete mode.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's tabs (pictures: buttons of the bar, control 11): the own home, the friends; the
// friend list's second row (junho) and its home button (control 6 of row 101).
constexpr char kTapOwnHomeTabOfTheNews[] = "tap-id 11/2\n";
constexpr char kTapFriendTabOfTheNews[] = "tap-id 11/3\n";
constexpr char kTapJunhosHome[] = "tap-id 101/6\n";
// The guestbook's title bar's right button (write, or delete in delete mode) at its place on the
// screen; the writing form's secret box (control 6) and done button (control 3 of its title bar).
constexpr char kTapTitleRight[] = "tap 425 87\n";
constexpr char kTickSecret[] = "tap-id 6\n";
constexpr char kTapDone[] = "tap-id 3/3\n";
// The guestbook's menu tab (button 4 of its bar, control 5), and the menu's first row (control 2
// of the popup): the delete mode.
constexpr char kTapMenuTab[] = "tap-id 5/4\n";
constexpr char kTapFirstMenuRow[] = "tap-id 2\n";
// The reply button (control 4) and, in delete mode, the check box (control 6) of the entry of the
// first day group (100).
constexpr char kTapFirstReply[] = "tap-id 100/200/4\n";
constexpr char kTickFirstEntry[] = "tap-id 100/200/6\n";

constexpr char kJunhosPage[] =
    "GET /blog.svc/ajunho/visitbook/2024/list?pageno=1&perpage=9&search=&showall=y 200";
constexpr char kJunhosMenus[] = "GET /blog.svc/ajunho/board/lmenu/list 200";

class BlogGuestbookJourney : public CJourneyFixture
{
protected:
    // The calls from the first time the guestbook's page was asked for.
    std::vector<std::string> CallsFromTheGuestbook() const
    {
        const std::vector<std::string> calls = ServiceCalls();
        const auto first = std::find(calls.begin(), calls.end(), kJunhosPage);
        // The menus came just before the page.
        const auto from = first != calls.begin() && first != calls.end() ? first - 1 : first;
        return std::vector<std::string>(from, calls.end());
    }
};

TEST_F(BlogGuestbookJourney, AFriendWritesASecretEntryInTheBlogsGuestbookAndGoesBack)
{
    Run("blog-guestbook-friend", LogIn("minji@orivo.test", "minji1234") + kTapFriendTabOfTheNews +
                                     "expect screen CIeumListScreen\n"
                                     "settle\n" +
                                     kTapJunhosHome +
                                     "expect screen CBlogHomeScreen\n"
                                     "settle\n" +
                                     kPicturesLoaded + "tap-text 방명록\n" +
                                     "expect screen CBlogGuestbookScreen\n"
                                     "settle\n" +
                                     Shot("blog-guestbook-01-friends") + kTapTitleRight +
                                     "expect screen CTextInputScreen\n"
                                     "settle\n"
                                     "type 준호야 이건 우리만 아는 이야기!\n" +
                                     kTickSecret + Shot("blog-guestbook-02-writing-secret") + kTapDone +
                                     "expect screen CBlogGuestbookScreen\n"
                                     "settle\n" +
                                     Shot("blog-guestbook-03-written") +
                                     "tap-text 준호야 이건 우리만 아는 이야기!\n" + kTapBack +
                                     "expect screen CBlogHomeScreen\n"
                                     "settle\n"
                                     "done\n");

    EXPECT_EQ(CallsFromTheGuestbook(),
              (std::vector<std::string>{kJunhosMenus, kJunhosPage, "POST /blog.svc/ajunho/visitbook/2024 200",
                                        kJunhosPage, "GET /blog.svc/ajunho/main 200"}));
}

TEST_F(BlogGuestbookJourney, TheOwnerRepliesAndDeletesInHisBlogsGuestbook)
{
    Run("blog-guestbook-owner",
        LogIn("junho@orivo.test", "junho1234") + kTapOwnHomeTabOfTheNews +
            "expect screen CBlogHomeScreen\n"
            "settle\n" +
            kPicturesLoaded + "tap-text 방명록\n" +
            "expect screen CBlogGuestbookScreen\n"
            "settle\n" +
            Shot("blog-guestbook-11-own") + kTapFirstReply +
            "expect screen CTextInputScreen\n"
            "settle\n"
            "type 와 줘서 고마워요!\n" +
            kTapDone +
            "expect screen CBlogGuestbookScreen\n"
            "settle\n" +
            Shot("blog-guestbook-12-replied") + "tap-text 와 줘서 고마워요!\n" + kTapMenuTab +
            "expect screen CPopupMenu\n"
            "settle\n" +
            kTapFirstMenuRow +
            "expect screen CBlogGuestbookScreen\n"
            "settle\n" +
            kTickFirstEntry + Shot("blog-guestbook-13-ticked") + kTapTitleRight + "tap-text 예\n" +
            "settle\n" + Shot("blog-guestbook-14-deleted") + kTapNoticeOk +
            "expect screen CBlogGuestbookScreen\n"
            "settle\n" +
            Shot("blog-guestbook-15-after") + "done\n");

    const std::vector<std::string> calls = CallsFromTheGuestbook();
    ASSERT_GE(calls.size(), 7U) << testing::PrintToString(calls);
    // The page; the reply to the first entry and the page again.
    EXPECT_EQ(calls[0], kJunhosMenus);
    EXPECT_EQ(calls[1], kJunhosPage);
    const std::string entry = "DELETE /blog.svc/ajunho/visitbook/2024/";
    ASSERT_EQ(calls[2].rfind("POST /blog.svc/ajunho/visitbook/2024/", 0), 0U);
    const std::string listNo = calls[2].substr(
        std::string("POST /blog.svc/ajunho/visitbook/2024/").size(),
        calls[2].find("/reply") - std::string("POST /blog.svc/ajunho/visitbook/2024/").size());
    EXPECT_EQ(calls[2], "POST /blog.svc/ajunho/visitbook/2024/" + listNo + "/reply 200");
    EXPECT_EQ(calls[3], kJunhosPage);
    // Then (the menus for the menu tab and the delete mode between, the program's cache may answer
    // the pages it holds) the reply just written and its entry, one call each, and the page again.
    std::vector<std::string> deletes;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(deletes),
                 [](const std::string& call) { return call.rfind("DELETE ", 0) == 0; });
    EXPECT_EQ(deletes, (std::vector<std::string>{entry + listNo + "/reply/1 200", entry + listNo + " 200"}));
    EXPECT_EQ(calls.back(), kJunhosPage);
    EXPECT_EQ(std::find(calls.begin(), calls.end(), deletes.back()) + 1 < calls.end(), true);
}

} // namespace
