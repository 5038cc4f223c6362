// An upload that stalls on the blog write form, of one photo (call 173) and of two (call 174): the
// blog upload host takes the head and a little of a photo larger than the connection's buffers,
// then nothing more. Once the clock has passed the read time-out without the host taking more,
// the form shows "등록이 실패하였습니다.", keeps its texts and photos with nothing stored or
// posted, takes the pen again, and its 취소 leaves it.
#include "BlogWriteFixture.h"

#include "platform/DeviceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Far more than the kernel holds between the program and the service.
constexpr std::uintmax_t kLargePhotoBytes = 16 * 1024 * 1024;

class StalledBlogUpload : public CBlogWriteFixture
{};

TEST_F(StalledBlogUpload, TheFormKeepsItsTextsAndPhotos)
{
    const struct
    {
        const char* name;
        int photos;
        const char* fault;
    } cases[] = {
        {"one-photo-stalled", 1, "kind=stall&count=1&delay=600000&path=upload_mo.xfs"},
        {"two-photos-stalled", 2, "kind=stall&count=1&delay=600000&path=upload.xfs"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        ASSERT_NE(Open(), nullptr);
        for (int i = 0; i < item.photos; ++i) {
            TakePhoto("photo" + std::to_string(i) + ".jpg", testpictures::kGreen);
        }
        FillTexts(u"멈춘 업로드", u"큰 사진이 올라가다 멈춘다");
        ASSERT_EQ(Form()->GetPhotos().size(), static_cast<std::size_t>(item.photos));
        // The photo the camera made, made large: its picture as it was, zeros after it.
        const std::optional<std::string> photo =
            platform::MapPhonePath(Form()->GetPhotos()[0].path.GetString());
        ASSERT_TRUE(photo.has_value());
        std::filesystem::resize_file(*photo, kLargePhotoBytes);
        const std::size_t before = WriteCalls().size();

        ExpectFailure({item.name, item.fault, u"등록이 실패하였습니다.", nullptr, true}, [this] {
            Tap(&dynamic_cast<CTitleBar*>(FindById(CBlogWriteScreen::ID_TITLE_BAR))->m_rightButton);
        });
        ASSERT_FALSE(HasFatalFailure());
        CBlogWriteScreen* form = Form();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetDraft().title, CString(u"멈춘 업로드"));
        EXPECT_EQ(form->GetDraft().content, CString(u"큰 사진이 올라가다 멈춘다"));
        ASSERT_EQ(form->GetPhotos().size(), static_cast<std::size_t>(item.photos));
        for (const auto& kept : form->GetPhotos()) {
            EXPECT_TRUE(kept.storedName.IsEmpty());
        }
        // The stalled upload, answered once the service let it go, and no post.
        ASSERT_TRUE(WaitFor([&] { return !FormCalls(before).empty(); }));
        const std::vector<std::string> calls = FormCalls(before);
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].rfind(item.photos == 1 ? "POST /upload_mo.xfs" : "POST /upload.xfs", 0), 0U);
        Screenshot(std::string("stalled-blog-write-") + item.name);

        Tap(&dynamic_cast<CTitleBar*>(FindById(CBlogWriteScreen::ID_TITLE_BAR))->m_leftButton);
        EXPECT_TRUE(WaitFor([this] { return TopPage() == m_opener && Manager().IsIdle(); }));
        EXPECT_EQ(HandedBack(), nullptr);
    }
}

} // namespace
