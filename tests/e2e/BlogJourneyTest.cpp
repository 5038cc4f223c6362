// A blog through the whole program: minji logs in, goes from the news to her friend list and to
// junho's main home, his blog; from its menu button to the posts of a menu, to one post with its
// pictures, on to the one before, and back to the list and the blog home.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's friend tab (a picture: button 3 of the bar, control 11); the friend list's second row
// (junho) and its home button (a picture: control 6 of row 101).
constexpr char kTapFriendTabOfTheNews[] = "tap-id 11/3\n";
constexpr char kTapJunhosHome[] = "tap-id 101/6\n";
// The post's bottom bar (control 14): its first tab, the previous (older) post.
constexpr char kTapPreviousPost[] = "tap-id 14/1\n";

class BlogJourney : public CJourneyFixture
{
protected:
    // The service's calls with their statuses, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : m_server->GetReceivedCalls()) {
            if (call.path.find(".jpg") == std::string::npos &&
                call.path.find("login.svc") == std::string::npos) {
                calls.push_back(call.method + " " + call.path + " " + std::to_string(call.status));
            }
        }
        return calls;
    }
};

TEST_F(BlogJourney, AFriendsBlogFromTheFriendListToAPostAndBack)
{
    Run("blog", LogIn("minji@orivo.test", "minji1234") + kTapFriendTabOfTheNews +
                    "expect screen CIeumListScreen\n"
                    "settle\n" +
                    kTapJunhosHome +
                    "expect screen CBlogHomeScreen\n"
                    "settle\n" +
                    kPicturesLoaded + Shot("blog-01-home") + "tap-text 일상 이야기\n" +
                    "expect screen CBlogPostListScreen\n"
                    "settle\n" +
                    Shot("blog-02-list") + "tap-text 새벽까지 하는 국밥집을 찾았다. 깍두기가 일품.\n" +
                    "expect screen CBlogPostScreen\n"
                    "settle\n" +
                    kPicturesLoaded + Shot("blog-03-post") + kTapPreviousPost +
                    "expect screen CBlogPostScreen\n" + "settle\n" + kPicturesLoaded +
                    Shot("blog-04-previous-post") + kTapBack +
                    "expect screen CBlogPostListScreen\n"
                    "settle\n" +
                    kTapBack + "expect screen CBlogHomeScreen\nsettle\n" + kPicturesLoaded + "done\n");

    const std::vector<std::string> calls = ServiceCalls();
    const auto home = std::find(calls.begin(), calls.end(), "GET /blog.svc/ajunho/main 200");
    ASSERT_NE(home, calls.end());
    const std::vector<std::string> after(home, calls.end());
    // The home, the menu's first page, the post, the one before, the page again, the home again.
    ASSERT_EQ(after.size(), 6U) << testing::PrintToString(after);
    EXPECT_EQ(after[1], "GET /blog.svc/ajunho/board/lmenu/3 200");
    EXPECT_EQ(after[2].rfind("GET /blog.svc/ajunho/board/", 0), 0U);
    EXPECT_EQ(after[3].rfind("GET /blog.svc/ajunho/board/", 0), 0U);
    EXPECT_NE(after[2], after[3]);
    EXPECT_EQ(after[4], "GET /blog.svc/ajunho/board/lmenu/3 200");
    EXPECT_EQ(after[5], "GET /blog.svc/ajunho/main 200");
}

} // namespace
