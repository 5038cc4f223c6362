// A picture the picture host never answers: the photo and the slideshow show without it and take
// the member's taps meanwhile, nothing busy; the pictures are still on their way when the member
// moves on (the service has answered none of them).
#include "PhotoItemFixture.h"
#include "SlideshowFixture.h"

#include "screens/album/SlideshowBottomBar.h"
#include "ui/harness/UiTestWindow.h"

#include "platform/Utf8.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenFactory.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kHangingPictures = "kind=late&path=photo/minji/&delay=60000";

// Whether the service has answered a picture of minji's album.
template <typename Fixture>
bool AnsweredAPicture(const Fixture& test)
{
    for (const auto& call : test.Calls()) {
        if (call.path.rfind("/photo/minji/", 0) == 0) {
            return true;
        }
    }
    return false;
}

class HangingPhotoPicture : public CPhotoItemFixture
{
public:
    std::vector<devservice::CServiceServer::ReceivedCall> Calls() const { return ReceivedCallRecords(); }

protected:
    // The photo shown, at rest, nothing busy, no box.
    bool ShowsPhoto(const CString& number)
    {
        return WaitFor([&] {
            return Manager().IsIdle() && Photo() != nullptr && Photo()->GetItemNo() == number &&
                   !Photo()->IsStepping() && GetBusyCount() == 0;
        });
    }
};

TEST_F(HangingPhotoPicture, ThePhotoAndTheNextOneShowAndTakeTapsWhileTheirPicturesHang)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_GE(photos.size(), 2u);
    LogInOverOpener(kMinji);
    AddFault(kHangingPictures);
    Manager().OpenScreen(NewPhotoItem({.kind = EPhotoItemKind::FromAlbumList,
                                       .key = {.ownerId = u"minji",
                                               .ownerName = u"김민지",
                                               .folderNo = u"0",
                                               .itemNo = photos[0].number},
                                       .shown = {.folderName = u"전체보기"},
                                       .list = {.page = 1}}),
                         nullptr);
    ASSERT_TRUE(ShowsPhoto(photos[0].number)) << TopPageName();
    EXPECT_EQ(ShownTitle(), photos[0].title);
    EXPECT_NE(Tabs(), nullptr);
    // The next photo, its picture hanging as well.
    Tap(Tabs()->GetTab(CPhotoItemScreen::TAB_NEXT));
    ASSERT_TRUE(ShowsPhoto(photos[1].number)) << TopPageName();
    EXPECT_EQ(ShownTitle(), photos[1].title);
    // Back to the list's page, which takes what the photo hands back.
    Tap(FindById(2, PhotoTitleBar()));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    EXPECT_FALSE(AnsweredAPicture(*this));
    EXPECT_EQ(Box(), nullptr);
}

class HangingSlideshowPicture : public SlideshowTest
{
public:
    std::vector<devservice::CServiceServer::ReceivedCall> Calls() const { return ReceivedCallRecords(); }
};

TEST_F(HangingSlideshowPicture, TheShowOpensWithItsBarsAndTakesTapsWhileTheFirstPictureHangs)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_GE(album.size(), 2u);
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    m_opener->Keep<SSlideshowResult>();
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
    AddFault(kHangingPictures);
    Manager().OpenScreen(new CSlideshowScreen(nullptr, {.key = {.ownerId = u"minji",
                                                                .ownerName = u"김민지",
                                                                .folderNo = u"0",
                                                                .itemNo = CString(album[0].c_str())}}),
                         nullptr);
    // The album's pages and the photo come in on the clock; the picture never does.
    ASSERT_TRUE(WaitFor([this] {
        if (Show() != nullptr && Manager().IsIdle() && GetBusyCount() == 0 && Show()->GetPendingStep() == 0 &&
            ById(CSlideshowScreen::kBottomBarId) != nullptr) {
            return true;
        }
        if (!CRequestManager::GetInstance()->IsBusy()) {
            AdvanceClock(100);
        }
        return false;
    })) << TopPageName();
    EXPECT_EQ(Show()->GetPicture(), nullptr);
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
    // Select hands the photo back at once.
    TapBottomButton(CSlideshowBottomBar::kSelectId);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SSlideshowResult* result = m_opener->GetKept<SSlideshowResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->key.itemNo, CString(album[0].c_str()));
    EXPECT_FALSE(AnsweredAPicture(*this));
}

} // namespace
