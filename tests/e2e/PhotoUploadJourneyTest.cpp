// Uploading a photo through the whole program: minji logs in, goes from the news to her home page
// and her album, picks a picture of the phone's camera folder, looks at it, gives it a title and
// uploads it; the service stores it 400 pixels wide and her album's photo shows it.
#include "e2e/JourneyFixture.h"

#include "PictureMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace journey;

constexpr char kTapOwnHomeTabOfTheNews[] = "tap-id 11/2\n";
// The title bar's right button (the album's new photo, the preview's choice, the form's upload).
constexpr char kTapTitleRight[] = "tap 425 87\n";
// The picker's first thumbnail, on the screen.
constexpr char kTapFirstThumbnail[] = "tap 80 200\n";
constexpr char kTapDone[] = "tap-id 3/3\n";
// Typed after the title the form starts with (the picture's name).
constexpr char kTyped[] = "한강 노을";
constexpr char kTitle[] = "hangang한강 노을";

class PhotoUploadJourney : public CJourneyFixture
{
protected:
    // A picture of 800 x 600 in the phone's camera folder.
    void WriteCameraPicture()
    {
        const std::string folder = m_root + "/My Storage/DCIM/100SSCAM";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/hangang.jpg", std::ios::binary)
            << devservice::MakePictureJpeg("hangang", 800, 600);
    }
};

TEST_F(PhotoUploadJourney, APickedPictureIsUploadedWithItsTitleAndShownInTheAlbum)
{
    WriteCameraPicture();
    const std::string photoDump = m_folder.Path("photo.json");
    Run("photo-upload",
        LogIn("minji@orivo.test", "minji1234") + kTapOwnHomeTabOfTheNews +
            "expect screen CHomeScreen\nsettle\n" + kPicturesLoaded + "tap-text 사진첩 (1/20)\n" +
            "expect screen CAlbumListScreen\nsettle\n" + kPicturesLoaded + kTapTitleRight +
            "settle\ntap-text 폰앨범\n" + "expect screen CPhotoPickerScreen\nsettle\n" + kPicturesLoaded +
            Shot("photo-upload-01-picker") + kTapFirstThumbnail +
            "expect screen CPhotoPreviewScreen\nsettle\n" + Shot("photo-upload-02-preview") + kTapTitleRight +
            "expect screen CPhotoUploadScreen\nsettle\n" + "tap-text hangang\n" +
            "expect screen CLineInputScreen\nsettle\n" + "type " + std::string(kTyped) + "\n" + kTapDone +
            "expect screen CPhotoUploadScreen\nsettle\n" + Shot("photo-upload-03-form") + kTapTitleRight +
            "settle\nexpect screen CPhotoItemScreen\n" + kPicturesLoaded + Shot("photo-upload-04-photo") +
            "dump " + photoDump + "\ndone\n");

    const std::vector<std::string> calls = Calls();
    const auto upload = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("upload_photo_tool_OvPhone.asp") != std::string::npos;
    });
    ASSERT_NE(upload, calls.end()) << testing::PrintToString(calls);
    EXPECT_NE(upload->find(" 200"), std::string::npos) << *upload;
    const auto post = std::find_if(upload, calls.end(), [](const std::string& call) {
        return call.rfind("POST /hmyd.svc/minji/photo/folder/", 0) == 0;
    });
    ASSERT_NE(post, calls.end()) << testing::PrintToString(calls);
    EXPECT_NE(post->find(" 200"), std::string::npos) << *post;
    // The photo's screen shows the title typed and the picture the service stored, 400 pixels wide.
    const std::vector<std::string> controls = ReadDumpControls(photoDump);
    EXPECT_TRUE(AnyHolds(controls, std::string(" ") + kTitle + " ")) << testing::PrintToString(controls);
    EXPECT_TRUE(AnyHolds(controls, " 400x300")) << testing::PrintToString(controls);
}

} // namespace
