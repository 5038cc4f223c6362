// The photo-album launch through the whole program, started as the contacts application starts it
// (--album-launch): the login form of the launch, the entry screen's main-id call, the folder
// picker and a photo list; for minji's home-page album a photo shown in the detail view and its
// part saved, which ends the launch and the program; for junho's blog a picture shown, then back
// through the list and the picker, whose back button ends the launch without a picture.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The first thumbnail of a photo list, on the screen (the status bar included).
constexpr char kTapFirstThumbnail[] = "tap 75 180\n";
// The detail view's save button: the title bar's right button.
constexpr char kTapSave[] = "tap-id 1/3\n";
// The downloaded picture is shown a second after it arrived.
constexpr char kDetailShown[] = "advance 1000\nexpect screen CPhotoDetailScreen\nsettle\n";

std::string LogInForTheLaunch(const std::string& id, const std::string& password)
{
    return std::string("expect screen CLoginScreen\n") + kTapIdField + "type " + id + "\n" +
           kTapPasswordField + "type " + password + "\n" + kTapLogin + "expect screen CDataChargePopup\n" +
           kTickNoticeBox + kTapNoticeOk + "expect screen CPhotoFolderPickerScreen\nsettle\n";
}

class AlbumLaunchJourney : public CJourneyFixture
{
protected:
    // The picture files the program saved in its temporary folder.
    std::vector<std::filesystem::path> SavedPictures() const
    {
        std::vector<std::filesystem::path> found;
        if (!std::filesystem::exists(m_root + "/Windows")) {
            return found;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root + "/Windows")) {
            if (entry.is_regular_file() && entry.path().filename().string().rfind("ovTemp", 0) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
};

TEST_F(AlbumLaunchJourney, HerAlbumAFolderAPhotoAndItsPartSaved)
{
    Run("album-launch",
        LogInForTheLaunch("minji@orivo.test", "minji1234") + Shot("album-launch-01-folders") +
            "tap-text 제주 여행\nexpect screen CPhotoListScreen\nsettle\n" + kPicturesLoaded +
            Shot("album-launch-02-list") + kTapFirstThumbnail + "settle\n" + kDetailShown +
            Shot("album-launch-03-detail") + "move 240 400\n" + kTapSave,
        "--album-launch");

    const std::vector<std::string> calls = ServiceCalls();
    const auto entry = std::find(calls.begin(), calls.end(), "GET /vidiziv.azi/mainid 200");
    ASSERT_NE(entry, calls.end()) << testing::PrintToString(calls);
    const std::vector<std::string> walk(entry, calls.end());
    ASSERT_EQ(walk.size(), 3U) << testing::PrintToString(walk);
    EXPECT_EQ(walk[1], "GET /hmyd.svc/minji/photo/folder/list 200");
    EXPECT_EQ(walk[2], "GET /hmyd.svc/minji/photo/folder/1?page=1 200");
    EXPECT_EQ(ReadSetting(u"TidBlogMe"), CString(u""));
    EXPECT_EQ(SavedPictures().size(), 1U);
}

TEST_F(AlbumLaunchJourney, HisBlogAMenuAPictureAndBackOut)
{
    Run("album-launch-blog",
        LogInForTheLaunch("junho@orivo.test", "junho1234") + Shot("album-launch-blog-01-menus") +
            "tap-text 일상 이야기\nexpect screen CPhotoListScreen\nsettle\n" + kPicturesLoaded +
            Shot("album-launch-blog-02-list") + kTapFirstThumbnail + "settle\n" + kDetailShown +
            Shot("album-launch-blog-03-detail") + kTapBack + "expect screen CPhotoListScreen\nsettle\n" +
            kPicturesLoaded + kTapBack + "expect screen CPhotoFolderPickerScreen\nsettle\n" + kTapBack,
        "--album-launch");

    const std::vector<std::string> calls = ServiceCalls();
    const auto entry = std::find(calls.begin(), calls.end(), "GET /vidiziv.azi/mainid 200");
    ASSERT_NE(entry, calls.end()) << testing::PrintToString(calls);
    const std::vector<std::string> walk(entry, calls.end());
    const std::string page =
        "GET /blog.svc/ajunho/board/thumbnail?lmenuno=3&pageno=1&perpage=15&showall=n 200";
    EXPECT_EQ(walk, (std::vector<std::string>{"GET /vidiziv.azi/mainid 200",
                                              "GET /blog.svc/ajunho/board/lmenu/list 200", page, page,
                                              "GET /blog.svc/ajunho/board/lmenu/list 200"}));
    EXPECT_EQ(ReadSetting(u"TidBlogMe"), CString(u"ajunho"));
    EXPECT_TRUE(SavedPictures().empty());
}

} // namespace
