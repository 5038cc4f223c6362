// The camera dialog as the device answers it: a test's chosen picture or cancel, and, without a
// test's choice, the device's own picture (the configuration's, else the picture folder's first
// photo) saved into the picture folder under the program's name.
#include "platform/Camera.h"
#include "platform/DeviceConfig.h"
#include "platform/TestDriver.h"

#include "imaging/JpegCodec.h"
#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr char kFolder[] = "My Storage/DCIM/100SSCAM";
constexpr char16_t kSavedPath[] = u"\\My Storage\\DCIM\\100SSCAM\\20261216120000.jpg";

class Camera : public testing::Test
{
protected:
    void TearDown() override { platform::ReloadDeviceConfig(); }

    void WriteJpeg(const std::string& relative, int width, int height)
    {
        const testpictures::Bytes bytes =
            testpictures::JpegOf(testpictures::MakeSolid(width, height, testpictures::kBlue));
        m_root.WriteHostFile(relative, std::string(bytes.begin(), bytes.end()));
    }

    // The camera asked as the program asks it, with a default file name.
    HRESULT Capture(const char16_t* defaultName = u"20261216120000.jpg")
    {
        m_capture = SHCAMERACAPTURE{};
        m_capture.cbSize = sizeof(m_capture);
        m_capture.pszDefaultFileName = defaultName;
        m_capture.pszTitle = u"PiloContact";
        m_capture.VideoTypes = CAMERACAPTURE_VIDEOTYPE_MESSAGING;
        m_capture.Mode = CAMERACAPTURE_MODE_STILL;
        return SHCameraCapture(&m_capture);
    }

    std::u16string TakenPath() const { return m_capture.szFile; }

    // The size of the JPEG at the host path below the root; nothing when it does not decode.
    std::optional<std::pair<int, int>> DecodedSize(const std::string& relative) const
    {
        const std::string bytes = m_root.ReadHostFile(relative);
        platform::CPicture picture;
        if (!platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), &picture)) {
            return std::nullopt;
        }
        return std::make_pair(picture.GetWidth(), picture.GetHeight());
    }

    CTemporaryDeviceRoot m_root;
    platform::CTestDriver m_driver;
    SHCAMERACAPTURE m_capture{};
};

TEST_F(Camera, RefusesAnythingButAStillPictureRequest)
{
    SHCAMERACAPTURE capture{};
    capture.cbSize = sizeof(capture) - 1;
    EXPECT_EQ(SHCameraCapture(&capture), E_INVALIDARG);
    capture.cbSize = sizeof(capture);
    capture.Mode = 1;
    EXPECT_EQ(SHCameraCapture(&capture), E_INVALIDARG);
    capture.Mode = CAMERACAPTURE_MODE_STILL;
    m_driver.SetCameraPicture(std::nullopt); // the member cancels
    EXPECT_EQ(SHCameraCapture(&capture), S_FALSE);
    EXPECT_EQ(SHCameraCapture(nullptr), E_INVALIDARG);
}

TEST_F(Camera, TakesTheFirstPhotoOfThePictureFolderWithoutATestsChoice)
{
    WriteJpeg(std::string(kFolder) + "/SAM_0002.JPG", 64, 48);
    WriteJpeg(std::string(kFolder) + "/SAM_0001.JPG", 80, 60);
    WriteJpeg(std::string(kFolder) + "/AAA.jpg/inside.jpg", 32, 24); // a folder is no photo
    m_root.WriteHostFile(std::string(kFolder) + "/0000.png", "not a JPEG");

    ASSERT_EQ(Capture(), S_OK);
    EXPECT_EQ(TakenPath(), kSavedPath);
    EXPECT_EQ(DecodedSize(std::string(kFolder) + "/20261216120000.jpg"), std::make_pair(80, 60));
    EXPECT_EQ(DecodedSize(std::string(kFolder) + "/SAM_0001.JPG"), std::make_pair(80, 60));

    // Another photo within the same second: the saved photo is now the folder's first and stays whole.
    ASSERT_EQ(Capture(), S_OK);
    EXPECT_EQ(TakenPath(), kSavedPath);
    EXPECT_EQ(DecodedSize(std::string(kFolder) + "/20261216120000.jpg"), std::make_pair(80, 60));

    // A second later: a new file.
    ASSERT_EQ(Capture(u"20261216120001.jpg"), S_OK);
    EXPECT_EQ(TakenPath(), u"\\My Storage\\DCIM\\100SSCAM\\20261216120001.jpg");
    EXPECT_EQ(DecodedSize(std::string(kFolder) + "/20261216120001.jpg"), std::make_pair(80, 60));
}

TEST_F(Camera, TakesThePictureTheConfigurationNames)
{
    WriteJpeg(std::string(kFolder) + "/SAM_0001.JPG", 80, 60);
    WriteJpeg("My Storage/사진/풍경.jpg", 120, 90);
    m_root.WriteHostFile(".device/device.conf", "camera_picture = \\My Storage\\사진\\풍경.jpg\n");

    ASSERT_EQ(Capture(), S_OK);
    EXPECT_EQ(TakenPath(), kSavedPath);
    EXPECT_EQ(DecodedSize(std::string(kFolder) + "/20261216120000.jpg"), std::make_pair(120, 90));
    EXPECT_EQ(DecodedSize("My Storage/사진/풍경.jpg"), std::make_pair(120, 90));
}

TEST_F(Camera, ATestsChoiceWinsOverTheDevicesPicture)
{
    WriteJpeg(std::string(kFolder) + "/SAM_0001.JPG", 80, 60);
    WriteJpeg("My Storage/Samples/chosen.jpg", 40, 30);
    m_driver.SetCameraPicture(std::u16string(u"\\My Storage\\Samples\\chosen.jpg"));
    ASSERT_EQ(Capture(), S_OK);
    EXPECT_EQ(DecodedSize(std::string(kFolder) + "/20261216120000.jpg"), std::make_pair(40, 30));

    m_driver.SetCameraPicture(std::nullopt);
    EXPECT_EQ(Capture(u"20261216120001.jpg"), S_FALSE);
    EXPECT_TRUE(TakenPath().empty());
    EXPECT_FALSE(m_root.HostFileExists(std::string(kFolder) + "/20261216120001.jpg"));
}

TEST_F(Camera, FailsWhenTheDeviceHasNoPictureToTake)
{
    struct SCase
    {
        const char* name;
        const char* photo;  // a JPEG below the root, or null
        const char* config; // the device configuration, or null
    };
    const SCase cases[] = {
        {"no picture folder", nullptr, nullptr},
        {"a folder without a JPEG photo", "My Storage/DCIM/100SSCAM/SAM_0001.png", nullptr},
        {"a JPEG only in a sub-folder", "My Storage/DCIM/100SSCAM/여행/SAM_0101.JPG", nullptr},
        {"the named picture missing", "My Storage/DCIM/100SSCAM/SAM_0001.JPG",
         "camera_picture = \\My Storage\\gone.jpg\n"},
    };
    for (const SCase& test : cases) {
        CTemporaryDeviceRoot root;
        platform::ReloadDeviceConfig();
        if (test.photo != nullptr) {
            const testpictures::Bytes bytes =
                testpictures::JpegOf(testpictures::MakeSolid(8, 8, testpictures::kRed));
            root.WriteHostFile(test.photo, std::string(bytes.begin(), bytes.end()));
        }
        if (test.config != nullptr) {
            root.WriteHostFile(".device/device.conf", test.config);
        }
        EXPECT_EQ(Capture(), E_FAIL) << test.name;
        EXPECT_TRUE(TakenPath().empty()) << test.name;
        EXPECT_FALSE(root.HostFileExists(std::string(kFolder) + "/20261216120000.jpg")) << test.name;
    }
}

} // namespace
