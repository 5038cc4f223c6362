// An upload that stalls, on the photo upload form and the diary write form: the photo upload host
// takes the head and a little of a photo larger than the connection's buffers, then nothing more.
// Once the clock has passed the read time-out without the host taking more, the form shows its
// failure box, keeps what the member entered, takes the pen again, and its 취소 leaves it.
#include "screens/ContentScreenFixture.h"
#include "screens/ResultReceiverPage.h"
#include "screens/album/CameraConfirmScreen.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "ui/EditFieldRow.h"
#include "ui/ScreenHost.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/harness/PhotoFolder.h"

#include "platform/DeviceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* kStalledUpload = "kind=stall&count=1&delay=600000&path=common/E2/Mobile/"
                                       "upload_photo_tool_OvPhone.asp";
// Far more than the kernel holds between the program and the service.
constexpr std::uintmax_t kLargePhotoBytes = 16 * 1024 * 1024;

class StalledUpload : public CContentScreenFixture
{
protected:
    // The receiver the form goes back to, on top, for minji.
    void OpenReceiver()
    {
        LogInAs(kMinji);
        m_receiver = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_receiver, nullptr));
    }
    // The phone's photo made large, as a camera of many pixels makes them: its picture as it was,
    // zeros after it.
    static void MakeLarge(const CString& phonePath)
    {
        const std::optional<std::string> host = platform::MapPhonePath(phonePath.GetString());
        ASSERT_TRUE(host.has_value());
        std::filesystem::resize_file(*host, kLargePhotoBytes);
    }
    CTitleBar& TitleBar(int id) { return *dynamic_cast<CTitleBar*>(FindById(id)); }
    // The form's upload, while the host stalls it: the row's box, the clock running.
    void ExpectStalledUpload(const char* name, const char16_t* box, CTitleBar& bar)
    {
        ExpectFailure({name, kStalledUpload, box, nullptr, true}, [&bar, this] { Tap(&bar.m_rightButton); });
    }
    std::size_t CountCalls(const std::string& prefix) const
    {
        std::size_t count = 0;
        for (const std::string& call : ServiceCalls()) {
            count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    CResultReceiverPage* m_receiver = nullptr; // not owned: the navigation manager's
};

TEST_F(StalledUpload, ThePhotoUploadFormKeepsThePhotoAndItsTitle)
{
    OpenReceiver();
    ASSERT_FALSE(HasFatalFailure());
    photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/큰 사진.jpg", 400, 300,
                              testpictures::kRed);
    const std::u16string photo = std::u16string(photofolder::kPhoneCameraFolder) + u"\\큰 사진.jpg";
    MakeLarge(photo.c_str());
    ASSERT_TRUE(
        OpenAndSettle(new CPhotoUploadScreen({.ownerId = u"minji", .photoPath = photo.c_str()}), nullptr));
    auto* form = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(form, nullptr);

    const std::u16string box = u"-1000 " + std::u16string(kServiceUnavailableSpacedText);
    ExpectStalledUpload("photo-upload-stalled", box.c_str(), TitleBar(CPhotoUploadScreen::ID_TITLE_BAR));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(TopPage(), form);
    EXPECT_EQ(form->GetTitleText(), CString(u"큰 사진"));
    EXPECT_EQ(form->GetPhotoPath(), CString(photo.c_str()));
    EXPECT_EQ(CountCalls("POST /hmyd.svc/minji/photo/folder/"), 0U);
    Screenshot("stalled-photo-upload-form");

    Tap(&TitleBar(CPhotoUploadScreen::ID_TITLE_BAR).m_leftButton);
    EXPECT_EQ(BoxText(), u"사진 올리기를 취소하시겠습니까? 작성 중이던 게시물을 잃게 됩니다.");
    Tap(FindByText(u"예"));
    EXPECT_TRUE(WaitFor([this] { return TopPage() == m_receiver && Manager().IsIdle(); }));
}

TEST_F(StalledUpload, TheDiaryWriteFormKeepsItsTextAndPhoto)
{
    OpenReceiver();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(OpenAndSettle(new CDiaryWriteScreen({.ownerId = u"minji"}), nullptr));
    auto* form = dynamic_cast<CDiaryWriteScreen*>(TopPage());
    ASSERT_NE(form, nullptr);
    Tap(&dynamic_cast<CEditFieldRow*>(FindWithin(TopPage(), [](CControl* control) {
             return control->m_id == CDiaryWriteScreen::ID_CONTENT_ROW &&
                    dynamic_cast<CEditFieldRow*>(control) != nullptr;
         }))->GetTextBox());
    TypeAndSend(u"큰 사진을 올리는 일기");
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    // The photo area, "사진찍기", and the picture taken used.
    photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/shot.jpg", 640, 480,
                              testpictures::kRed);
    m_driver.SetCameraPicture(std::u16string(photofolder::kPhoneCameraFolder) + u"\\shot.jpg");
    Tap(FindWithin(TopPage(), [](CControl* control) {
        return control->m_id == 1 && control->m_parent != nullptr &&
               control->m_parent->m_id == CDiaryWriteScreen::ID_PHOTO_ROW;
    }));
    Tap(FindByText(u"사진찍기"));
    ASSERT_TRUE(WaitForScreen(u"CCameraConfirmScreen"));
    Tap(dynamic_cast<CTabBar*>(FindById(CCameraConfirmScreen::kTabBarId))
            ->GetTab(CCameraConfirmScreen::kUseTab));
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    ASSERT_EQ(form->GetAttached().GetSize(), 1);
    MakeLarge(form->GetAttached()[0]);

    ExpectStalledUpload("diary-upload-stalled", u"등록이 실패하였습니다.",
                        TitleBar(CDiaryWriteScreen::ID_TITLE_BAR));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(TopPage(), form);
    EXPECT_EQ(form->GetContent(), CString(u"큰 사진을 올리는 일기"));
    EXPECT_EQ(form->GetAttached().GetSize(), 1);
    EXPECT_EQ(CountCalls("POST /hmyd.svc/minji/mydiary/"), 0U);
    Screenshot("stalled-diary-write-form");

    Tap(&TitleBar(CDiaryWriteScreen::ID_TITLE_BAR).m_leftButton);
    EXPECT_TRUE(WaitFor([this] { return TopPage() == m_receiver && Manager().IsIdle(); }));
}

} // namespace
