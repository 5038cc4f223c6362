// Every failure of the blog write form's calls against the local service, row by row: the menus
// and folders of its opening (the form does not open, the member stays where they were), each
// upload of the photos and the post (nothing is posted, the form stays with its texts and photos);
// a registering that failed part-way sends again only what was not stored yet.
#include "BlogWriteFixture.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogWritePickerPage.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "ui/ImageButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char16_t* kFailed = u"등록이 실패하였습니다.";
constexpr char kUploadPath[] = "upload_mo.xfs";
constexpr char kUpload[] = "POST /upload_mo.xfs?ftype=image&id=asora";
constexpr char kSeveralUploadPath[] = "upload.xfs";
constexpr char kSeveralUpload[] = "POST /upload.xfs?id=asora&category=ovwidget&ftype=image";
constexpr char kPost[] = "POST /blog.svc/asora/board";

class BlogWriteFailures : public CBlogWriteFixture
{};

TEST_F(BlogWriteFailures, AFailedOpeningLeavesTheMemberWhereTheyWere)
{
    LogInAs(kSora);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    // The folders first: the service's going down ends the rows of the menus.
    for (const char* path : {"blog.svc/asora/board/lmenu/1/smenu/list", "blog.svc/asora/board/lmenu/list"}) {
        for (const SFailureRow& row : WithPath(kWriteListFailures, path)) {
            SCOPED_TRACE(std::string(path) + " " + row.name);
            if (row.fault == kServiceDown && std::string(path).find("smenu") != std::string::npos) {
                continue;
            }
            ExpectFailure(row, [this] {
                Manager().OpenScreen(NewUnawaitedScreen(SBlogWriteOpening{.ownerId = u"asora"}), nullptr);
                Pump();
            });
            EXPECT_EQ(TopPage(), m_opener);
        }
    }
}

// The rows of a photo's upload and of the post: whatever failed, the same notice.
const SFailureRow kRegisterFailures[] = {
    {"500", "kind=refuse&status=500&description=점검 중", kFailed},
    {"400-described", "kind=refuse&status=400&description=잘못된 요청", kFailed},
    {"403", "kind=refuse&status=403", kFailed},
    {"404-bare", "kind=bare&status=404", kFailed},
    {"204", "kind=nocontent", kFailed},
    {"malformed", "kind=malformed", kFailed},
    {"cut", "kind=cut", kFailed},
    {"late", "kind=late&delay=12000", kFailed, nullptr, true},
    {"down", kServiceDown, kFailed},
};

TEST_F(BlogWriteFailures, AFailedUploadPostsNothingAndKeepsTheForm)
{
    for (const SFailureRow& row : WithPath(kRegisterFailures, kUploadPath)) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(Open(), nullptr);
        TakePhoto("one.jpg", testpictures::kRed);
        FillTexts(u"실패할 글", u"사진이 올라가지 않는다");
        const std::size_t before = WriteCalls().size();
        ExpectFailure(row, [this] {
            Tap(&dynamic_cast<CTitleBar*>(FindById(CBlogWriteScreen::ID_TITLE_BAR))->m_rightButton);
            Pump();
        });
        // A late answer is still on its way at the service; no post followed it either way.
        if (row.fault != kServiceDown && !row.clockRuns) {
            EXPECT_EQ(FormCalls(before), (Lines{kUpload}));
        }
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Form()->GetDraft().title, CString(u"실패할 글"));
        ASSERT_EQ(Form()->GetPhotos().size(), 1U);
        EXPECT_TRUE(Form()->GetPhotos()[0].storedName.IsEmpty());
        EXPECT_EQ(HandedBack(), nullptr);
        if (row.fault == kServiceDown) {
            return; // the service does not come back
        }
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
}

// Every failure of the post is told, a refusal other than 500 and an answer cut short as well as
// those: nothing was posted, and the member must not take the form left in front of them for a post
// made.
TEST_F(BlogWriteFailures, AFailedPostKeepsTheForm)
{
    for (const SFailureRow& row : WithPath(kRegisterFailures, "blog.svc/asora/board")) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(Open(), nullptr);
        FillTexts(u"실패할 글", u"올라가지 않는다");
        ExpectFailure(row, [this] {
            Tap(&dynamic_cast<CTitleBar*>(FindById(CBlogWriteScreen::ID_TITLE_BAR))->m_rightButton);
            Pump();
        });
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Form()->GetDraft().content, CString(u"올라가지 않는다"));
        EXPECT_EQ(HandedBack(), nullptr);
        if (row.fault == kServiceDown) {
            return;
        }
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
}

TEST_F(BlogWriteFailures, ABlockNoticeOpensTheBlockedScreen)
{
    ASSERT_NE(Open(), nullptr);
    FillTexts(u"막힌 글", u"막혔다");
    const SFailureRow rows[] = {{"blocked", "", nullptr}};
    AddFault("kind=block&count=1&path=blog.svc/asora/board");
    ExpectFailure(rows[0], [this] {
        Tap(&dynamic_cast<CTitleBar*>(FindById(CBlogWriteScreen::ID_TITLE_BAR))->m_rightButton);
        Pump();
    });
    LeaveBlockedScreen("sora");
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    EXPECT_EQ(Form()->GetDraft().title, CString(u"막힌 글"));
}

// Five photos whose upload (one call) is refused: nothing is stored or posted, the form keeps its
// five photos; registering again uploads the five, then a refused post keeps them stored; a sixth
// photo attached then goes up by itself, and the post names the six.
TEST_F(BlogWriteFailures, ARegisteringThatFailedPartWaySendsOnlyWhatIsLeft)
{
    ASSERT_NE(Open(), nullptr);
    const std::uint32_t colours[] = {testpictures::kRed, testpictures::kGreen, testpictures::kBlue,
                                     testpictures::kRed, testpictures::kGreen};
    for (int i = 0; i < 5; ++i) {
        TakePhoto("photo" + std::to_string(i) + ".jpg", colours[i], 320 + 40 * i, 240);
    }
    ASSERT_EQ(Form()->GetPhotos().size(), 5U);
    FillTexts(u"다섯 장", u"한 번에 올라간다");
    std::size_t before = WriteCalls().size();
    AddFault(std::string("kind=refuse&status=500&count=1&path=") + kSeveralUploadPath);
    TapSave();
    EXPECT_EQ(BoxText(), kFailed);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    EXPECT_EQ(FormCalls(before), (Lines{kSeveralUpload}));
    ASSERT_EQ(Form()->GetPhotos().size(), 5U);
    for (const auto& photo : Form()->GetPhotos()) {
        EXPECT_TRUE(photo.storedName.IsEmpty());
    }
    EXPECT_EQ(HandedBack(), nullptr);

    before = WriteCalls().size();
    AddFault("kind=refuse&status=500&count=1&path=blog.svc/asora/board");
    TapSave();
    EXPECT_EQ(BoxText(), kFailed);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    EXPECT_EQ(FormCalls(before), (Lines{kSeveralUpload, kPost}));
    for (const auto& photo : Form()->GetPhotos()) {
        EXPECT_FALSE(photo.storedName.IsEmpty());
    }

    TakePhoto("photo5.jpg", testpictures::kBlue);
    before = WriteCalls().size();
    TapSave();
    EXPECT_EQ(FormCalls(before), (Lines{kUpload, kPost}));
    ASSERT_EQ(TopPage(), m_opener);
    const SBlogPostWritten* written = HandedBack();
    ASSERT_NE(written, nullptr);
    CBlogPostRequest post;
    ASSERT_TRUE(ReadPost(written->blogId, written->postNo, post));
    const std::u16string body = post.GetPost().content.Str();
    int pictures = 0;
    for (std::size_t at = body.find(u"{{{"); at != std::u16string::npos; at = body.find(u"{{{", at + 1)) {
        ++pictures;
    }
    EXPECT_EQ(pictures, 6);
}

// The menus fetched again after the menu picker answered fail: the picker stays with the notice,
// and the member's next choice there is taken as the first would have been.
TEST_F(BlogWriteFailures, AFailedMenuFetchAfterThePickerKeepsThePicker)
{
    ASSERT_NE(Open(), nullptr);
    TapField(CBlogWriteScreen::ID_MENU_FIELD);
    ASSERT_TRUE(WaitForScreen(u"CBlogMenuPickerScreen"));
    const auto tapRow = [this](int row) {
        CControl* button = FindWithin(TopPage(), [row](CControl* control) {
            return control->m_id == kPickerFirstRowId + row &&
                   dynamic_cast<CImageButton*>(control) != nullptr;
        });
        ASSERT_NE(button, nullptr);
        Tap(button);
        Pump();
    };
    const SFailureRow row{"menus-again-500", "", kServiceUnavailableText, u"CBlogMenuPickerScreen"};
    AddFault("kind=refuse&status=500&count=1&path=blog.svc/asora/board/lmenu/list");
    ExpectFailure(row, [&] { tapRow(1); });
    tapRow(1);
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    EXPECT_EQ(Form()->GetDraft().menuName, CString(u"여행"));
    EXPECT_EQ(Form()->GetDraft().folderName, CString(u"바다 여행"));
    EXPECT_EQ(Form()->GetDraft().folderNo, 41);
}

} // namespace
