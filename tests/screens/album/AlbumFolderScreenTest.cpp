// The album folder screen against the local service: the folders shown under the prompt, the one
// tapped handed back, a folder without photos refused while browsing and taken for an upload,
// leaving with and without an argument.
#include "AlbumFixture.h"

#include "screens/album/AlbumFolderScreen.h"
#include "screens/album/AlbumOpenings.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Opens the folder screen over the receiver page m_opener, taps rows found by the text they show,
// and reads what came back from what that receiver kept. OpenFolders has to come first, as it logs
// the member in and makes the opener that Chosen later waits for. The tests differ mainly in the
// member looking, the owner looked at and the kind of opening, since these decide which folders
// are listed and what leaving hands back.
class AlbumFolderScreen : public CAlbumFixture
{
protected:
    // Returns null when the top page is of another class, so callers assert on the result before
    // going on. Each call puts a new opener in m_opener, so whatever was kept by an earlier one
    // can no longer be reached through it.
    CAlbumFolderScreen* OpenFolders(const SMember& member, const char16_t* ownerId, EAlbumFolderKind kind)
    {
        LogInOverOpener(member);
        m_opener->Keep<SAlbumFolderChosen>();
        EXPECT_TRUE(OpenAndSettle(
            new CAlbumFolderScreen({.kind = kind, .ownerId = ownerId, .ownerName = u"주인"}), nullptr));
        return dynamic_cast<CAlbumFolderScreen*>(TopPage());
    }
    // Matches the whole text, not a part of it, and gives null when nothing on the page shows it;
    // the tests rely on that null for folders that must be absent.
    CControl* Row(const std::u16string& name)
    {
        return FindWithin(TopPage(), [&name](CControl* control) { return GetControlText(control) == name; });
    }
    // Waits until the opener is on top again and the manager is idle, as the result is there only
    // once the way back has ended. A wait that runs out is recorded as a failure but doesn't stop
    // the test, so the caller still checks for null.
    template <class TResult = SAlbumFolderChosen>
    const TResult* Chosen()
    {
        EXPECT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
        return m_opener->GetKept<TResult>();
    }
};

TEST_F(AlbumFolderScreen, ShowsTheFoldersUnderThePromptLedByEveryPhoto)
{
    ASSERT_NE(OpenFolders(kMinji, u"minji", EAlbumFolderKind::FromAlbumList), nullptr);
    Screenshot("album-folders-own");
    const std::vector<SControlRow> page = DumpChildren(TopPage());
    ASSERT_EQ(page.size(), 3U);
    // The four numbers are left, top, right and bottom: the title bar ends at 72 and the prompt
    // begins at 75, leaving three pixels between them.
    EXPECT_EQ(FormatRow(page[0], 0), "CTitleBar 1 (0,0,480,72) \"\" #0");
    // The prompt 480 x 75 at 75 pixels from the top, the list from under it to the foot.
    EXPECT_EQ(FormatRow(page[1], 0),
              "CLabel auto (0,75,480,150) \"사진 보기 할 폴더를 선택해 주세요.\" #260");
    EXPECT_EQ(FormatRow(page[2], 0), "CFolderList 2 (0,150,480,748) \"\" #0");
    for (const char16_t* name : {u"전체보기", u"제주 여행", u"일상"}) {
        EXPECT_NE(Row(name), nullptr) << platform::utf8::FromWideLossy(name);
    }
    // Compares the whole list of calls since the start, so a second request for the folders would
    // fail here too.
    EXPECT_EQ(ServiceCalls(), std::vector<std::string>{"GET /hmyd.svc/minji/photo/folder/list"});
}

TEST_F(AlbumFolderScreen, AVisitorDoesNotSeeTheClosedFolder)
{
    ASSERT_NE(OpenFolders(kJiwoo, u"jiwoo", EAlbumFolderKind::FromAlbumList), nullptr);
    EXPECT_NE(Row(u"비공개 앨범"), nullptr);
    EXPECT_NE(Row(u"스크랩"), nullptr);
    // A folder walk without "전체보기": the album opens on a folder.
    EXPECT_EQ(Row(u"전체보기"), nullptr);
    Manager().GoBack(1, nullptr);
    ASSERT_NE(OpenFolders(kMinji, u"jiwoo", EAlbumFolderKind::FromAlbumList), nullptr);
    // The open folder being there shows that the visitor's list was filled, so the closed one
    // missing below isn't just an empty page.
    EXPECT_NE(Row(u"스크랩"), nullptr);
    EXPECT_EQ(Row(u"비공개 앨범"), nullptr);
}

// A tapped row as the opener gets it back.
struct SChoice
{
    const char* name;
    const SMember* member;
    const char16_t* owner;
    EAlbumFolderKind kind;
    const char16_t* row;
    // Expected in the result, as are the two names below; empty for the row of every photo, which
    // has no folder number of its own.
    const char16_t* folderNo;
    const char16_t* folderName;
    const char16_t* ownerName;
};

class AlbumFolderChoices : public AlbumFolderScreen, public testing::WithParamInterface<SChoice>
{};

TEST_P(AlbumFolderChoices, GoBackAsTheChosenFolder)
{
    const SChoice& row = GetParam();
    ASSERT_NE(OpenFolders(*row.member, row.owner, row.kind), nullptr);
    Tap(Row(row.row));
    const SAlbumFolderChosen* chosen = Chosen();
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(m_opener->GetLast(), nullptr);
    // Checks the class the argument came with as well as the kept value, so a result of another
    // type can't pass.
    EXPECT_TRUE(CResultReceiverPage::Carries<SAlbumFolderChosen>(*m_opener->GetLast()->argumentClass));
    EXPECT_EQ(chosen->ownerId, CString(row.owner));
    EXPECT_EQ(chosen->folderNo, CString(row.folderNo));
    EXPECT_EQ(chosen->folderName, CString(row.folderName));
    EXPECT_EQ(chosen->ownerName, CString(row.ownerName));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AlbumFolderChoices,
    testing::Values(SChoice{"folder", &kMinji, u"minji", EAlbumFolderKind::FromAlbumList, u"일상", u"2",
                            u"일상", u"주인"},
                    SChoice{"everyPhoto", &kMinji, u"minji", EAlbumFolderKind::FromAlbumList, u"전체보기",
                            u"", u"전체보기", u"주인"},
                    // The upload screen takes a folder without photos, and names no owner.
                    SChoice{"emptyForUpload", &kHyunwoo, u"hyunwoo", EAlbumFolderKind::ForUpload, u"사진첩",
                            u"1", u"사진첩", u""}),
    [](const testing::TestParamInfo<SChoice>& row) { return std::string(row.param.name); });

TEST_F(AlbumFolderScreen, AFolderWithoutPhotosIsRefusedWhileBrowsing)
{
    // The same folder that the upload row "emptyForUpload" takes; here the kind is browsing and
    // the member is a visitor.
    CAlbumFolderScreen* folders = OpenFolders(kMinji, u"hyunwoo", EAlbumFolderKind::FromAlbumList);
    ASSERT_NE(folders, nullptr);
    Tap(Row(u"사진첩"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"등록된 사진이 없습니다.");
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() == nullptr; }));
    EXPECT_EQ(TopPage(), folders);
    EXPECT_EQ(m_opener->GetKept<SAlbumFolderChosen>(), nullptr);
}

TEST_F(AlbumFolderScreen, TheBackButtonHandsTheUploadScreenItsOwnerAndTheListNothing)
{
    ASSERT_NE(OpenFolders(kMinji, u"minji", EAlbumFolderKind::FromAlbumList), nullptr);
    Tap(&dynamic_cast<CTitleBar*>(FindById(CAlbumFolderScreen::kTitleBarId))->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_NE(m_opener->GetLast(), nullptr);
    // The way back did happen, as GetLast isn't null, but it carried no argument.
    EXPECT_EQ(m_opener->GetLast()->argumentClass, nullptr);

    Manager().GoBack(1, nullptr);
    ASSERT_NE(OpenFolders(kMinji, u"minji", EAlbumFolderKind::ForUpload), nullptr);
    // Must follow OpenFolders: that call makes a new opener, and a Keep made before it would be
    // registered on the previous one.
    m_opener->Keep<SAlbumFolderLeft>();
    Tap(&dynamic_cast<CTitleBar*>(FindById(CAlbumFolderScreen::kTitleBarId))->m_leftButton);
    const SAlbumFolderLeft* back = Chosen<SAlbumFolderLeft>();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_TRUE(CResultReceiverPage::Carries<SAlbumFolderLeft>(*m_opener->GetLast()->argumentClass));
    EXPECT_EQ(back->ownerId, CString(u"minji"));
}

} // namespace
