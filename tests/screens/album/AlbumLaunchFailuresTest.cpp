// Every failure the photo-album launch's calls meet against the local service, row by row of
// their tables: the text shown, no transition left pending, and where the member is afterwards:
// where they were for the entry screen and the photo list, one screen back for the folder picker.
#include "AlbumLaunchFixture.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "ui/ScreenHost.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char16_t* kGeneric = kServiceUnavailableSpacedText;
constexpr const char16_t* kDelayed =
    u"일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주십시오.";

class AlbumLaunchFailures : public CAlbumLaunchFixture
{
protected:
    // A page in the place of the entry screen, which the picker replaces when it opens.
    void OpenEntryPlace()
    {
        m_entryPlace = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_entryPlace, nullptr));
    }
    void RunRows(const std::vector<SFailureRow>& rows, const std::function<void()>& action)
    {
        for (const SFailureRow& row : rows) {
            SCOPED_TRACE(row.name);
            ExpectFailure(row, action);
        }
    }

    CResultReceiverPage* m_entryPlace = nullptr; // not owned: the navigation manager's
};

// The main id: the service's refusals that it explains in its words, anything else the generic
// text.
constexpr SFailureRow kEntryRows[] = {
    {"noContent", "kind=nocontent", kGeneric},
    {"described306", "kind=refuse&status=306&description=로그인 정보를 확인해 주세요",
     u"로그인 정보를 확인해 주세요"},
    {"described400", "kind=refuse&status=400&description=잘못된 요청입니다", u"잘못된 요청입니다"},
    {"described401", "kind=refuse&status=401&description=다시 로그인해 주세요", u"다시 로그인해 주세요"},
    {"described503", "kind=refuse&status=503&description=점검 중입니다", u"점검 중입니다"},
    {"bare503", "kind=bare&status=503", kGeneric},
    {"refused500", "kind=refuse&status=500&description=오류", kGeneric},
    {"refused403", "kind=refuse&status=403&description=금지", kGeneric},
    {"bare410", "kind=bare&status=410", kGeneric},
    {"malformed", "kind=malformed", kGeneric},
    {"cut", "kind=cut", kGeneric},
    {"late", "kind=late&delay=12000", kGeneric, nullptr, true},
};

TEST_F(AlbumLaunchFailures, TheMainIdLeavesTheMemberWhereTheyWere)
{
    BeginLaunch(kMinji);
    std::vector<std::string> keep;
    RunRows(callrecords::WithFaultPath(kEntryRows, "vidiziv.azi/mainid", keep),
            [this] { Manager().OpenScreen(NewScreen(SAlbumEntryOpening{}), nullptr); });
    EXPECT_EQ(TopPage(), m_caller);
    ExpectFailure({"down", kServiceDown, kGeneric},
                  [this] { Manager().OpenScreen(NewScreen(SAlbumEntryOpening{}), nullptr); });
}

// The folders and the menus: nothing to show and the explained refusals in the service's words or
// the delayed text, anything else the generic text; closing goes back one screen.
constexpr SFailureRow kPickerRows[] = {
    {"noContent", "kind=nocontent", kDelayed, u"CResultReceiverPage"},
    {"bare306", "kind=bare&status=306", kDelayed, u"CResultReceiverPage"},
    {"described306", "kind=refuse&status=306&description=준비 중입니다", u"준비 중입니다",
     u"CResultReceiverPage"},
    {"described401", "kind=refuse&status=401&description=다시 로그인해 주세요", u"다시 로그인해 주세요",
     u"CResultReceiverPage"},
    {"refused500", "kind=refuse&status=500&description=오류", kGeneric, u"CResultReceiverPage"},
    {"bare403", "kind=bare&status=403", kGeneric, u"CResultReceiverPage"},
    {"malformed", "kind=malformed", kGeneric, u"CResultReceiverPage"},
    {"cut", "kind=cut", kGeneric, u"CResultReceiverPage"},
};

struct SPickerSource
{
    const char* name;
    const SMember* member;
    ELaunchPhotoSource mode;
    const char16_t* owner;
    const char* path;
};

class AlbumLaunchPickerFailures : public AlbumLaunchFailures,
                                  public testing::WithParamInterface<SPickerSource>
{};

TEST_P(AlbumLaunchPickerFailures, GoBackOneScreen)
{
    const SPickerSource& source = GetParam();
    BeginLaunch(*source.member);
    std::vector<std::string> keep;
    const auto open = [this, &source] {
        Manager().ReplaceTopScreen(
            new CPhotoFolderPickerScreen({.source = source.mode, .ownerId = source.owner}), nullptr);
    };
    for (const SFailureRow& row : callrecords::WithFaultPath(kPickerRows, source.path, keep)) {
        SCOPED_TRACE(row.name);
        OpenEntryPlace();
        ExpectFailure(row, open);
        EXPECT_EQ(TopPage(), m_caller);
    }
    OpenEntryPlace();
    ExpectFailure({"down", kServiceDown, kGeneric, u"CResultReceiverPage"}, open);
    EXPECT_EQ(TopPage(), m_caller);
}

INSTANTIATE_TEST_SUITE_P(Sources, AlbumLaunchPickerFailures,
                         testing::Values(SPickerSource{"album", &kMinji, ELaunchPhotoSource::Album, u"minji",
                                                       "hmyd.svc/minji/photo/folder/list"},
                                         SPickerSource{"blog", &kJunho, ELaunchPhotoSource::Blog, u"ajunho",
                                                       "blog.svc/ajunho/board/lmenu/list"}),
                         [](const testing::TestParamInfo<SPickerSource>& row) {
                             return std::string(row.param.name);
                         });

// Back from a photo list, the picker asks for its folders again: a refusal leaves the photo list
// where it was, and closing the notice goes back to the picker, which asks once more.
TEST_F(AlbumLaunchFailures, ARefusedReloadGoesBackToThePickerAgain)
{
    BeginLaunch(kMinji);
    OpenEntryPlace();
    CPhotoFolderPickerScreen* picker = OpenPicker(ELaunchPhotoSource::Album, u"minji");
    ASSERT_NE(picker, nullptr);
    Tap(Row(u"제주 여행"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoListScreen"));
    ASSERT_TRUE(WaitForPictures());
    CPage* list = TopPage();
    AddFault("kind=refuse&status=500&description=오류&count=1&path=hmyd.svc/minji/photo/folder/list");
    TapBack();
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), kGeneric);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoFolderPickerScreen"));
    EXPECT_EQ(TopPage(), picker);
    EXPECT_NE(TopPage(), list);
    EXPECT_NE(Row(u"제주 여행"), nullptr);
}

// A page of photos: nothing to show and the explained refusals in the service's words (else the
// generic text), anything else the generic text; the member stays where they were.
constexpr SFailureRow kListRows[] = {
    {"noContent", "kind=nocontent", kGeneric},
    {"described306", "kind=refuse&status=306&description=준비 중입니다", u"준비 중입니다"},
    {"described403", "kind=refuse&status=403&description=친구에게만 공개된 폴더입니다",
     u"친구에게만 공개된 폴더입니다"},
    {"bare403", "kind=bare&status=403", kGeneric},
    {"refused500", "kind=refuse&status=500&description=오류", kGeneric},
    {"refused409", "kind=refuse&status=409&description=충돌", kGeneric},
    {"bare410", "kind=bare&status=410", kGeneric},
    {"malformed", "kind=malformed", kGeneric},
    {"cut", "kind=cut", kGeneric},
    {"late", "kind=late&delay=12000", kGeneric, nullptr, true},
};

TEST_F(AlbumLaunchFailures, TheAlbumPage)
{
    BeginLaunch(kMinji);
    std::vector<std::string> keep;
    const auto open = [this] {
        Manager().OpenScreen(new CPhotoListScreen({.source = ELaunchPhotoSource::Album,
                                                   .ownerId = u"minji",
                                                   .folderNo = u"1",
                                                   .name = u"제주 여행"}),
                             nullptr);
    };
    RunRows(callrecords::WithFaultPath(kListRows, "hmyd.svc/minji/photo/folder/1", keep), open);
    EXPECT_EQ(TopPage(), m_caller);
    ExpectFailure({"down", kServiceDown, kGeneric}, open);
}

TEST_F(AlbumLaunchFailures, TheBlogPage)
{
    BeginLaunch(kJunho);
    std::vector<std::string> keep;
    const auto open = [this] {
        Manager().OpenScreen(
            new CPhotoListScreen(
                {.source = ELaunchPhotoSource::Blog, .menuNo = u"3", .name = u"일상 이야기"}),
            nullptr);
    };
    RunRows(callrecords::WithFaultPath(kListRows, "blog.svc/ajunho/board/thumbnail", keep), open);
    EXPECT_EQ(TopPage(), m_caller);
    ExpectFailure({"down", kServiceDown, kGeneric}, open);
}

// The picture's download: the list stays and no detail view follows.
constexpr SFailureRow kPictureRows[] = {
    {"noContent", "kind=nocontent", kGeneric},
    {"refused500", "kind=refuse&status=500&description=오류", kGeneric},
    {"described403", "kind=refuse&status=403&description=볼 수 없는 사진입니다", u"볼 수 없는 사진입니다"},
    {"bare404", "kind=bare&status=404", kGeneric},
    {"cut", "kind=cut", kGeneric},
};

TEST_F(AlbumLaunchFailures, ThePictureDownload)
{
    BeginLaunch(kMinji);
    CPhotoListScreen* list = OpenAlbumList(u"1", u"제주 여행");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitForPictures());
    std::vector<std::string> keep;
    const auto tap = [this] {
        CWebImageGrid::CClickPosition tapped{0, 0, 0};
        EXPECT_TRUE(Grid()->m_cellChosen.Call(tapped));
    };
    RunRows(callrecords::WithFaultPath(kPictureRows, "photo/minji/", keep), tap);
    AdvanceClock(CPhotoListScreen::kDetailDelay * 2);
    Pump();
    EXPECT_EQ(TopPage(), list);
    EXPECT_EQ(list->GetArmedTimer(), 0U);
}

TEST_F(AlbumLaunchFailures, ABlogPageWithoutPicturesSaysSoAfterItsCall)
{
    BeginLaunch(kJunho);
    // A page past the menu's pictures: answered, but with none on it.
    Manager().OpenScreen(
        new CPhotoListScreen(
            {.source = ELaunchPhotoSource::Blog, .menuNo = u"3", .name = u"일상 이야기", .page = 99}),
        nullptr);
    ASSERT_TRUE(WaitForRequests());
    Pump();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(Manager().IsIdle());
    AdvanceClock(CPhotoListScreen::kNoPicturesDelay);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"등록된 사진이 없습니다.");
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() == nullptr; }));
    EXPECT_EQ(TopPage(), m_caller);
    EXPECT_FALSE(GetScreenHost()->IsBusy());
}

} // namespace
