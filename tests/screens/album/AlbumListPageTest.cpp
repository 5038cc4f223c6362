// The album list's page against the local service: the folder the album opens on, the thumbnails
// three to a row with the navigator on the screen or under them, the empty album with and without
// the invitation, the closed album; and the folder choice as a table of folder answers.
#include "AlbumFixture.h"

#include "screens/album/AlbumListScreen.h"
#include "ui/PageNavigator.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageCell.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Turns control trees into lines of text, so a whole layout can be compared in one expectation. A
// test first opens an album with the base fixture's Open, then reads the page through Page or the
// scrolled part through Panel. Two spaces of indentation mark a child, and the rectangles read
// left, top, right, bottom.
class AlbumListPage : public CAlbumFixture
{
protected:
    Lines Page() { return DumpTree(TopPage()); }
    // Needs the album's scroll view to be there, so call it after Open has succeeded. The closed
    // album's test compares Page instead.
    Lines Panel() { return DumpTree(View()->m_content); }
    // The lines of the dump that begin with the text (after the indentation).
    static Lines Starting(const Lines& lines, const std::string& prefix)
    {
        Lines found;
        for (const std::string& line : lines) {
            // An empty or blank line gives npos, and compare throws out_of_range for such a
            // position, so this test has to come first.
            if (line.find_first_not_of(' ') != std::string::npos &&
                line.compare(line.find_first_not_of(' '), prefix.size(), prefix) == 0) {
                // The line is kept with its indentation, so the expected text also fixes the
                // depth: "CPageNavigator" is a direct child of the panel, "  CTextButton" lies one
                // level below.
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(AlbumListPage, TheOwnAlbumOpensOnEveryPhotoWithTheNavigatorUnderFiveRows)
{
    // Kind, folder and page are left to the fixture's defaults. Member and owner are the same
    // person, which makes this the own album.
    ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr);
    EXPECT_TRUE(WaitForPictures());
    Screenshot("album-own-page1");
    // The order matters: the folder answer decides which photos are asked for. Here it leads to
    // every photo, so the second call names no folder.
    EXPECT_EQ(ServiceCalls(),
              (Lines{"GET /hmyd.svc/minji/photo/folder/list", "GET /hmyd.svc/minji/photo?page=1"}));
    EXPECT_EQ(Page(), (Lines{
                          "CTitleBar 1 (0,0,480,72) \"\" #0",
                          "  CImageButton 2 (14,9,95,61) \"\" #179",
                          "  CImageButton 3 (385,9,466,61) \"\" #200",
                          "  CLabel 4 (100,17,380,52) \"사진첩\" #0",
                          "CScrollView 5 (0,72,480,667) \"\" #0",
                          "CTabBar 2 (0,667,480,748) \"\" #0",
                          "  CImageButton 1 (12,4,116,77) \"\" #122",
                          "  CImageButton 2 (132,4,236,77) \"\" #125",
                          "  CImageButton 3 (252,4,356,77) \"\" #128",
                          "  CImageButton 4 (372,4,476,77) \"\" #109",
                      }));
    // The own home's tab is the selected one on the member's own album.
    EXPECT_EQ(Tabs()->GetSelectedTab(), 1);
    // Taken once, so the checks below all read the same state. In the dump the folder button
    // starts at 134, 11 and ends at 134 + 464 = 598 and 11 + 61 = 72, while the screen is 480
    // wide.
    const Lines panel = Panel();
    ASSERT_GE(panel.size(), 8U);
    // The folder button is made from the field's edges as its place and size (134, 11, 464 x 61),
    // and its strip grows under it past the screen's edge.
    EXPECT_EQ(Lines(panel.begin(), panel.begin() + 9), (Lines{
                                                           "CContainer auto (0,1,598,76) \"\" #0",
                                                           "  CLabel auto (29,0,129,75) \"폴더선택\" #0",
                                                           "  CContainer auto (134,11,464,61) \"\" #0",
                                                           "    CLabel auto (14,14,289,41) \"전체보기\" #0",
                                                           "    CImageButton 8 (302,21,323,42) \"\" #230",
                                                           "  CImageButton 9 (134,11,598,72) \"\" #0",
                                                           "CWebImageGrid 17 (0,77,480,677) \"\" #0",
                                                           "  CWebImageCell 1 (15,12,155,117) \"\" #0",
                                                           "  CWebImageCell 2 (170,12,310,117) \"\" #0",
                                                       }));
    // Fifteen photos in five rows: the navigator scrolls under them, on page 1 of 2.
    EXPECT_EQ(Starting(panel, "CWebImageCell").size(), 15U);
    // The navigator's top follows the grid: the grid ends at 677 and the navigator starts 16 below
    // it, at 693. More or fewer rows would move it.
    EXPECT_EQ(Starting(panel, "CPageNavigator"), (Lines{"CPageNavigator 18 (0,693,480,785) \"\" #0"}));
    // The button ids count from 100 for page 1, and brackets mark the current page. Two buttons of
    // 50 each run from 190 to 290, centred on 240, half the screen's width.
    EXPECT_EQ(Starting(panel, "CTextButton"), (Lines{"  CTextButton 100 (190,0,240,59) \"[1]\" #0",
                                                     "  CTextButton 101 (240,0,290,59) \"2\" #0"}));
}

// How the album opens: the calls it makes, the folder its field shows, the photos of the page and
// where the navigator stands (on the screen at y 574 under three rows or fewer).
struct SOpening
{
    // Becomes part of the test's name and of the screenshot's, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    // The member who is logged in and looks at the album. It is dereferenced without a check, so
    // each row must set it.
    const SMember* member;
    const char16_t* owner;
    const char16_t* ownerName;
    // Decides how far the folder and page below count: by id, folder 3 is asked for as given,
    // while from the contact screen folder 4 and page 2 end up as folder 1 and page 1.
    int kind;
    // Empty when the opening names no folder.
    const char16_t* folderNo;
    // Counts from 1, and 0 also asks for page 1: the row "ownClosedFolder" passes 0 and expects
    // "?page=1".
    int page;
    // The complete list in the order sent, so an extra call fails the row as well as a missing
    // one.
    Lines calls;
    // Rows that go straight to a numbered folder expect the prompt "폴더선택", because no folder list
    // was fetched to give a name.
    const char16_t* folderShown;
    std::size_t photos;
    // Follows from the photos at three to a row: 5 photos make two rows and leave it on the
    // screen, 15 make five rows and push it into the panel.
    bool navigatorOnScreen;
    const char16_t* title;
};

class AlbumOpenings : public AlbumListPage, public testing::WithParamInterface<SOpening>
{
protected:
    // The photos the grid stands for (its cells beyond them are empty).
    std::size_t ShownPhotos()
    {
        std::size_t shown = 0;
        for (int i = 0; i < Grid()->GetCellCount(); ++i) {
            // Any nonzero answer counts as one photo, so the sum is a number of cells whatever
            // value HasContent uses for true.
            shown += Grid()->GetCell(i)->HasContent() != 0 ? 1 : 0;
        }
        return shown;
    }
};

TEST_P(AlbumOpenings, ShowTheFolderAndThePageAsked)
{
    const SOpening& row = GetParam();
    ASSERT_NE(Open(*row.member, row.owner, row.ownerName, row.kind, row.folderNo, row.page), nullptr);
    EXPECT_TRUE(WaitForPictures());
    Screenshot(std::string("album-opening-") + row.name);
    // Checked before the view is asserted, so a wrong call is still reported when the page did not
    // come up.
    EXPECT_EQ(ServiceCalls(), row.calls);
    // Stops the row here with the page's dump as the message, since the checks below need an open
    // album.
    ASSERT_NE(View(), nullptr) << testing::PrintToString(Page());
    EXPECT_NE(FindByText(row.folderShown, Content()), nullptr);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(ShownPhotos(), row.photos);
    // Together with the next check this demands exactly one place for the navigator: found from
    // the page and missing in the panel, or the reverse. One left behind in both places fails.
    EXPECT_EQ(FindById(CAlbumListScreen::ID_NAVIGATOR, TopPage()) != nullptr, row.navigatorOnScreen);
    EXPECT_EQ(InPanel(CAlbumListScreen::ID_NAVIGATOR) != nullptr, !row.navigatorOnScreen);
    // The top is fixed only for a navigator on the screen; under the pictures it depends on the
    // grid's height.
    if (row.navigatorOnScreen) {
        EXPECT_EQ(FindById(CAlbumListScreen::ID_NAVIGATOR)->m_rect.top, 574);
    }
    EXPECT_EQ(TitleBar()->m_title.m_text, CString(row.title));
}

// The rows fall into two groups. Without a usable folder number the folder list is fetched first,
// and its answer picks every photo or a folder such as 1, "그림". With a number by id, or from the
// photo list, the folder is asked for at once. The title is plain "사진첩" for the owner and carries
// the owner's name for a visitor.
INSTANTIATE_TEST_SUITE_P(
    Openings, AlbumOpenings,
    testing::Values(
        // The second page of twenty: five photos in two rows.
        SOpening{"ownSecondPage", &kMinji, u"minji", u"김민지", NavKind(EAlbumListKind::ById), u"", 2,
                 Lines{"GET /hmyd.svc/minji/photo/folder/list", "GET /hmyd.svc/minji/photo?page=2"},
                 u"전체보기", 5, true, u"사진첩"},
        SOpening{"visitorSecondPage", &kJunho, u"minji", u"김민지", NavKind(EAlbumListKind::ById), u"", 2,
                 Lines{"GET /hmyd.svc/minji/photo/folder/list", "GET /hmyd.svc/minji/photo?page=2"},
                 u"전체보기", 5, true, u"김민지님 사진첩"},
        // The owner's closed folder, hers alone.
        SOpening{"ownClosedFolder", &kJiwoo, u"jiwoo", u"정지우", NavKind(EAlbumListKind::ById), u"5", 0,
                 Lines{"GET /hmyd.svc/jiwoo/photo/folder/5?page=1"}, u"폴더선택", 2, true, u"사진첩"},
        // An album that opens on its first open folder.
        SOpening{"firstOpenFolder", &kMinji, u"jiwoo", u"정지우", NavKind(EAlbumListKind::FromContent), u"",
                 0,
                 Lines{"GET /hmyd.svc/jiwoo/photo/folder/list", "GET /hmyd.svc/jiwoo/photo/folder/1?page=1"},
                 u"그림", 2, true, u"정지우님 사진첩"},
        // A folder asked for by number: no folder list.
        SOpening{"folderByNumber", &kMinji, u"jiwoo", u"정지우", NavKind(EAlbumListKind::ById), u"3", 0,
                 Lines{"GET /hmyd.svc/jiwoo/photo/folder/3?page=1"}, u"폴더선택", 4, true,
                 u"정지우님 사진첩"},
        // The photo list's folder (kind 17) on page 1 whatever page is given.
        SOpening{"photoListFolder", &kJiwoo, u"jiwoo", u"정지우", NavKind(EAlbumListKind::Folder), u"4", 2,
                 Lines{"GET /hmyd.svc/jiwoo/photo/folder/4?page=1"}, u"폴더선택", 15, false, u"사진첩"},
        // The contact screen's album (kind 49): every folder, page 1.
        SOpening{"fromContact", &kMinji, u"jiwoo", u"정지우", NavKind(EAlbumListKind::FromContact), u"4", 2,
                 Lines{"GET /hmyd.svc/jiwoo/photo/folder/list", "GET /hmyd.svc/jiwoo/photo/folder/1?page=1"},
                 u"그림", 2, true, u"정지우님 사진첩"}),
    [](const testing::TestParamInfo<SOpening>& row) { return std::string(row.param.name); });

TEST_F(AlbumListPage, AnEmptyOwnAlbumInvitesAPhotoFromTheCamera)
{
    ASSERT_NE(Open(kHyunwoo, u"hyunwoo", u"최현우"), nullptr);
    Screenshot("album-empty-own");
    // With no photos neither the grid nor the navigator is built, so code that reaches for them on
    // an empty album must expect null.
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_EQ(FindById(CAlbumListScreen::ID_NAVIGATOR), nullptr);
    const Lines panel = Panel();
    ASSERT_GE(panel.size(), 7U);
    // The first six lines are the folder field, as in the full album, so index 6 is where the grid
    // would stand. Comparing up to the end also proves that nothing follows the button.
    EXPECT_EQ(Lines(panel.begin() + 6, panel.end()),
              (Lines{
                  "CContainer auto (0,77,598,672) \"\" #0",
                  "  CLabel auto (0,115,480,142) \"등록된 사진이 없습니다.\" #0",
                  "  CLabel auto (0,157,480,184) \"지금 느낌 그대로 사진을 한 장 올려보세요~\" #0",
                  "  CTextButton 19 (130,221,352,272) \"사진찍어 바로 올리기\" #619",
              }));
}

TEST_F(AlbumListPage, AnotherMembersEmptyAlbumOnlySaysSo)
{
    ASSERT_NE(Open(kMinji, u"hyunwoo", u"최현우"), nullptr);
    Screenshot("album-empty-other");
    const Lines panel = Panel();
    ASSERT_GE(panel.size(), 7U);
    // The same container as in the owner's empty album, but the list ends after the first label: a
    // second label or the button with id 19 would make it longer and fail.
    EXPECT_EQ(Lines(panel.begin() + 6, panel.end()),
              (Lines{
                  "CContainer auto (0,77,598,672) \"\" #0",
                  "  CLabel auto (0,115,480,142) \"등록된 사진이 없습니다.\" #0",
              }));
    EXPECT_EQ(TitleBar()->m_hasRightButton, 0);
}

TEST_F(AlbumListPage, AVisitorFindsAClosedFolderClosed)
{
    // Folder 5 is the one the row "ownClosedFolder" opens for its owner with two photos; here
    // another member asks for it.
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우", NavKind(EAlbumListKind::ById), u"5"), nullptr);
    EXPECT_NE(FindById(CAlbumListScreen::ID_CLOSED_TEXT), nullptr);
    // The closed page joins name and word directly, unlike the open album's "정지우님 사진첩".
    EXPECT_EQ(TitleBar()->m_title.m_text, CString(u"정지우사진첩"));
}

TEST_F(AlbumListPage, AClosedAlbumSaysSoAndKeepsItsTabs)
{
    ASSERT_NE(Open(kMinji, u"dayeon", u"윤다연"), nullptr);
    Screenshot("album-closed");
    // Ending on the closed text must also finish the opening; otherwise the navigation would stay
    // busy behind a page that looks complete.
    EXPECT_TRUE(Manager().IsIdle());
    // The folder answer alone shows that the album is closed, so no photo call may follow it.
    EXPECT_EQ(ServiceCalls(), (Lines{"GET /hmyd.svc/dayeon/photo/folder/list"}));
    // The closed text is a child of the page itself, beside the scroll view and not inside it, and
    // the tabs are still there to leave by.
    EXPECT_EQ(Page(), (Lines{
                          "CTitleBar 1 (0,0,480,72) \"\" #0",
                          "  CImageButton 2 (14,9,95,61) \"\" #179",
                          "  CImageButton 3 (385,9,466,61) \"\" #0",
                          "  CLabel 4 (100,17,380,52) \"윤다연사진첩\" #0",
                          "CScrollView 5 (0,72,480,696) \"\" #0",
                          "CLabel 21 (0,187,480,428) \"해당 사진첩이 닫혀 있습니다.\" #0",
                          "CTabBar 2 (0,667,480,748) \"\" #0",
                          "  CImageButton 1 (12,4,116,77) \"\" #122",
                          "  CImageButton 2 (132,4,236,77) \"\" #125",
                          "  CImageButton 3 (252,4,356,77) \"\" #128",
                          "  CImageButton 4 (372,4,476,77) \"\" #109",
                      }));
    // The friends' tab is the selected one on another member's album.
    EXPECT_EQ(Tabs()->GetSelectedTab(), 2);
}

// The folder an album opens on, from the folder answer.
struct SFolderChoice
{
    const char* name;
    // With "1" the album stays on every photo; with "0" the folders are searched for one to open.
    const char* totView;
    // Kept apart from the size of the list below, so a row can let the two disagree.
    int count;
    std::vector<CAlbumFolderListItem> folders;
    // The folder the opening asked for, or kAll when it named none.
    SShownFolder current;
    // True when the member looks at their own album, which lets a folder with open 0 be chosen.
    bool own;
    SShownFolder shown;
};

CAlbumFolderListItem Folder(const char16_t* number, const char16_t* name, int open, int group)
{
    CAlbumFolderListItem folder;
    folder.board_no = number;
    folder.board_nm = name;
    folder.board_bopen = open;
    folder.board_isgroup = group;
    return folder;
}

// Needs no screen or service, because ChooseShownFolder gets all it works on as arguments.
class AlbumFolderChoice : public testing::TestWithParam<SFolderChoice>
{};

TEST_P(AlbumFolderChoice, FollowsTheAnswer)
{
    const SFolderChoice& row = GetParam();
    CAlbumFolderListResult answer;
    answer.tot_view = platform::utf8::ToWideLossy(row.totView).c_str();
    // Set from the row and not from the number of folders added, so that counts too small, too
    // large or negative can be tried.
    answer.board_cnt = row.count;
    for (const CAlbumFolderListItem& folder : row.folders) {
        answer.folders.Add(folder);
    }
    const SShownFolder shown = ChooseShownFolder(answer, row.current, row.own);
    EXPECT_EQ(shown.number, row.shown.number);
    EXPECT_EQ(shown.name, row.shown.name);
}

// The order carries the cases: folders 1 and 2 have open 0, so a visitor's first open folder is 3,
// while the owner already gets 1.
const std::vector<CAlbumFolderListItem> kFolders = {Folder(u"1", u"가족", 0, 1), Folder(u"2", u"닫힘", 0, 0),
                                                    Folder(u"3", u"여행", 1, 0), Folder(u"4", u"일상", 1, 0)};
// An empty number stands for every photo, under the name shown in the folder field.
const SShownFolder kAll{CString(), CString(u"전체보기")};

// A count of 2 covers just the two closed folders, so a visitor stays on every photo; 40 must stop
// at the four folders present and still finds 3; -3 visits none. A given folder 4 without a name
// gets "일상" from the answer, and the unknown 9 keeps its own name. With "1" a given number is
// dropped but its name stays.
INSTANTIATE_TEST_SUITE_P(
    Answers, AlbumFolderChoice,
    testing::Values(
        SFolderChoice{"everyPhoto", "1", 4, kFolders, kAll, false, kAll},
        SFolderChoice{
            "everyPhotoDropsAGivenFolderNumber", "1", 4, kFolders, {u"4", u"일상"}, false, {u"", u"일상"}},
        SFolderChoice{"firstOpenFolder", "0", 4, kFolders, kAll, false, {u"3", u"여행"}},
        SFolderChoice{"ownClosedGroupFirst", "0", 4, kFolders, kAll, true, {u"1", u"가족"}},
        SFolderChoice{"givenFolderNamed", "0", 4, kFolders, {u"4", u""}, false, {u"4", u"일상"}},
        SFolderChoice{
            "givenFolderMissingKept", "0", 4, kFolders, {u"9", u"옛 폴더"}, false, {u"9", u"옛 폴더"}},
        SFolderChoice{"countStopsTheWalk", "0", 2, kFolders, kAll, false, kAll},
        SFolderChoice{"countPastTheList", "0", 40, kFolders, kAll, false, {u"3", u"여행"}},
        SFolderChoice{"negativeCount", "0", -3, kFolders, kAll, false, kAll},
        SFolderChoice{"noFolders", "", 0, {}, kAll, true, kAll}),
    [](const testing::TestParamInfo<SFolderChoice>& row) { return std::string(row.param.name); });

} // namespace
