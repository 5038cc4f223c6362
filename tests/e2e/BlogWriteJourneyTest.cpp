// Writing blog posts through the whole program: junho goes from the news to his blog, opens a
// board's posts and writes a post with a Korean title and content and three photos picked in the
// phone album, the last one decorated; the post screen shows it with its pictures and the post
// list lists it. Then a private post with one photo. The service stored both.
#include "e2e/JourneyFixture.h"
#include "e2e/PhoneAlbumPictures.h"

#include "Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace journey;

constexpr char kTapHomeTabOfTheNews[] = "tap-id 11/2\n";
// The post list's and the write form's right title bar button (write, register).
constexpr char kTapTitleRight[] = "tap-id 1/3\n";
// The text input's done button.
constexpr char kTapDone[] = "tap-id 3/3\n";

class BlogWriteJourney : public CJourneyFixture
{
protected:
    // A sample picture of the build's device root into the phone album.
    void CopySamplePicture(const std::string& name) { journey::CopySamplePicture(m_root, name); }
    static std::string TypeInto(int fieldId, const std::string& text)
    {
        return "tap-id " + std::to_string(fieldId) + "\nexpect screen CTextInputScreen\nsettle\ntype " +
               text + "\n" + kTapDone + "expect screen CBlogWriteScreen\nsettle\n";
    }
    // The n-th picture of the phone album (a cell of the picker's grid), confirmed in its preview.
    static std::string PickPhoto(int cell)
    {
        return std::string("tap-id 16\ntap-text 폰앨범\nexpect screen CPhotoPickerScreen\nsettle\n"
                           "advance 500\nsettle\ntap-id 2/") +
               std::to_string(cell) + "\nexpect screen CPhotoPreviewScreen\nsettle\n" + kTapTitleRight +
               "expect screen CBlogWriteScreen\nsettle\n";
    }
    int CountCalls(const std::string& call) const
    {
        const std::vector<std::string> calls = Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::string ReadFile(const std::string& path) const
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
};

TEST_F(BlogWriteJourney, APostWithThreePhotosThenAPrivateOne)
{
    CopySamplePicture("SAM_0001.JPG");
    CopySamplePicture("SAM_0002.JPG");
    CopySamplePicture("SAM_0003.JPG");
    const std::string postDump = m_folder.Path("post.json");
    const std::string listDump = m_folder.Path("list.json");
    Run("blog-write",
        LogIn("junho@orivo.test", "junho1234") + kTapHomeTabOfTheNews +
            "expect screen CBlogHomeScreen\nsettle\n" + kPicturesLoaded + "tap-text 일상 이야기\n" +
            "expect screen CBlogPostListScreen\nsettle\n" + kTapTitleRight +
            "expect screen CBlogWriteScreen\nsettle\n" + Shot("blog-write-01-form") +
            TypeInto(14, "주말 바닷가 산책") +
            TypeInto(15, "파도 소리를 들으며 오래 걸었다. 사진 세 장을 남긴다.") + PickPhoto(1) +
            PickPhoto(2) + PickPhoto(3) + "tap-id 18\nexpect screen CPhotoDecorateScreen\nsettle\n" +
            Shot("blog-write-02-decorate") + kTapTitleRight + "expect screen CBlogWriteScreen\nsettle\n" +
            Shot("blog-write-03-filled") + kTapTitleRight +
            "settle\nexpect screen CBlogPostScreen\nsettle\n" + kPicturesLoaded + "settle\n" +
            Shot("blog-write-04-post") + "dump " + postDump + "\n" + kTapBack +
            "expect screen CBlogPostListScreen\nsettle\n" + Shot("blog-write-05-list") + "dump " + listDump +
            "\n" + kTapTitleRight + "expect screen CBlogWriteScreen\nsettle\n" +
            TypeInto(14, "나만 보는 메모") + TypeInto(15, "비공개로 남겨 둔다.") + PickPhoto(2) +
            "tap-id 19/1\nsettle\n" + Shot("blog-write-06-private") + kTapTitleRight +
            "settle\nexpect screen CBlogPostScreen\nsettle\n" + kPicturesLoaded + "settle\n" +
            Shot("blog-write-07-private-post") + kTapBack +
            "expect screen CBlogPostListScreen\nsettle\ndone\n");

    // Four pictures stored: the first post's three in one call, the second's one by itself; and
    // two posts naming them.
    EXPECT_EQ(CountCalls("POST /upload.xfs 200"), 1);
    EXPECT_EQ(CountCalls("POST /upload_mo.xfs 200"), 1);
    EXPECT_EQ(CountCalls("POST /blog.svc/ajunho/board 200"), 2);
    // The post screen downloaded the stored pictures.
    const std::vector<std::string> calls = Calls();
    const auto pictures = std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("GET /upload/") && call.ends_with(" 200");
    });
    EXPECT_GE(pictures, 4);
    const std::string post = ReadFile(postDump);
    EXPECT_NE(post.find("주말 바닷가 산책"), std::string::npos) << post.substr(0, 2000);
    EXPECT_NE(ReadFile(listDump).find("주말 바닷가 산책"), std::string::npos);

    // The service stored both posts in the board's first folder, the first one public with its three
    // pictures, the second private with one.
    m_server->Stop();
    devservice::CDatabase db;
    db.Open(m_folder.Path("service") + "/devservice.db");
    const devservice::CRow open =
        db.QueryRow("SELECT open, smenu_seq, content FROM blog_posts WHERE blog_id = 'ajunho' AND title = ?",
                    {"주말 바닷가 산책"});
    EXPECT_EQ(open.Get("open"), "1");
    EXPECT_EQ(open.Get("smenu_seq"), "31");
    EXPECT_EQ(open.Get("content").rfind("파도 소리를 들으며 오래 걸었다.", 0), 0U);
    const devservice::CRow secret = db.QueryRow(
        "SELECT open, content FROM blog_posts WHERE blog_id = 'ajunho' AND title = ?", {"나만 보는 메모"});
    EXPECT_EQ(secret.Get("open"), "0");
    const std::string content = secret.Get("content");
    EXPECT_NE(content.find("{{{pic:upload/"), std::string::npos);
}

} // namespace
