// A blog's notification line through the whole program: junho, logged in automatically, is started
// with the line that tells him of a new post on his blog; he answers the question with "예", the
// program asks the service whose the main home is and opens the post itself, whose back button
// leads to the news.
#include "e2e/JourneyFixture.h"

#include "Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

constexpr char kTapYes[] = "tap-text 예\n";

class BlogNotificationJourney : public CJourneyFixture
{
protected:
    // The number the service gave a sample post of the blog.
    std::string PostNumberOf(const char* blogId, const char* title)
    {
        devservice::CDatabase db;
        db.Open(m_folder.Path("service") + "/devservice.db");
        return db.QueryRow("SELECT post_seq FROM blog_posts WHERE blog_id = ? AND title = ?", {blogId, title})
            .Get("post_seq");
    }
};

TEST_F(BlogNotificationJourney, ANewPostsLineOpensThePost)
{
    Run("login", std::string("expect screen CLoginScreen\n") + kTapIdField + "type junho@orivo.test\n" +
                     kTapPasswordField + "type junho1234\n" + kTapAutoLogin + kTapLogin +
                     "expect screen CDataChargePopup\n" + kTickNoticeBox + kTapNoticeOk +
                     "expect screen CNotificationScreen\n" + "done\n");
    const std::string postNo = PostNumberOf("ajunho", "동네 국밥집 발견");
    ASSERT_FALSE(postNo.empty());

    Run("line",
        std::string("settle\n") + Shot("blog-line-01-question") + kTapYes +
            "settle\nexpect screen CBlogPostScreen\n" + kPicturesLoaded + Shot("blog-line-02-post") +
            "dump " + m_folder.Path("post.json") + "\n" + kTapBack +
            "settle\nexpect screen CNotificationScreen\n" + Shot("blog-line-03-back") + "done\n",
        "0123456789ABCDEFBL|B|ajunho;3;32;" + postNo + "|m1;김민지|junho");

    const std::vector<std::string> calls = Calls();
    const auto mainId = std::find(calls.begin(), calls.end(), "GET /vidiziv.azi/mainid 200");
    ASSERT_NE(mainId, calls.end()) << testing::PrintToString(calls);
    const auto post = std::find_if(mainId, calls.end(), [&postNo](const std::string& call) {
        return call.starts_with("GET /blog.svc/ajunho/board/") && call.find(postNo) != std::string::npos &&
               call.ends_with(" 200");
    });
    EXPECT_NE(post, calls.end()) << testing::PrintToString(calls);
    EXPECT_TRUE(AnyHolds(ReadDumpControls(m_folder.Path("post.json")), "동네 국밥집 발견"));
}

} // namespace
