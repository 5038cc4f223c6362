// The photo comments' page in each of its states against the local service, as control-tree
// tables: opened with the photo's picture and with the numbers only (the photo, its picture and
// the page fetched first), the later pages, a page of one comment, the delete mode on the
// member's own album and on another member's; the header's thumbnail sizes and the page a
// written comment leads to.
#include "PhotoCommentsFixture.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/album/GuestbookScreen.h"
#include "screens/album/PhotoHeaderPanel.h"
#include "screens/common/KitOpenings.h"
#include "screens/home/page/HomeScreen.h"
#include "ui/Image.h"
#include "ui/PageNavigator.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <variant>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The first lines of a tree.
Lines Head(const Lines& lines, std::size_t count)
{
    return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

// The screen around the list: the title bar with its write button, the list down to the tab bar,
// the tabs.
const Lines kScreen = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",          "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200", "  CLabel 4 (100,17,380,52) \"사진 댓글\" #0",
    "CScrollView 7 (0,72,480,667) \"\" #0",      "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",  "  CImageButton 2 (132,4,236,77) \"\" #125",
    "  CImageButton 3 (252,4,356,77) \"\" #128", "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// In delete mode: the delete button, the list down to the screen's foot, no tabs.
const Lines kDeleteScreen = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",          "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #185", "  CLabel 4 (100,17,380,52) \"사진 댓글\" #0",
    "CScrollView 7 (0,72,480,748) \"\" #0",
};
// The photo's header: its title on the strip, the frame, the thumbnail, the text, the button over
// it all; then the comment panel 15 pixels below.
const Lines kHeader = {
    "CPhotoHeaderPanel 8 (15,0,465,180) \"\" #0",
    "  CLabel 1 (0,15,450,54) \"봄 전시회\" #702",
    "  CTextBox 4 (0,54,450,180) \"\" #0",
    "  CLabel 3 (10,67,148,170) \"\" #0",
    "  CLabel 2 (156,83,436,146) \"첫 개인 전시회를 열었어요.\" #0",
    "  CImageButton 9 (0,0,450,180) \"\" #0",
    "CCommentListPanel 100 (15,195,465,1595) \"\" #0",
};
// A comment with its reply button, then a reply, as the first page shows them.
const Lines kFirstRows = {
    "  CLabel 1 (0,20,450,20) \"\" #713",
    "  CCommentEntryRow 200 (0,20,450,199) \"\" #0",
    "    CCommentHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CLabel 3 (286,0,440,51) \"2024-03-10 09:07\" #0",
    "    CCommentBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"색감이 정말 따뜻하다!\" #0",
    "    CImageButton 3 (0,0,450,179) \"\" #0",
    "    CImageButton 4 (379,139,443,174) \"\" #598",
    "  CCommentReplyRow 300 (0,199,450,301) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,430,75) \"고마워 민지야 :)\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-03-10 09:14\" #0",
    "    CImageButton 4 (0,0,450,102) \"\" #0",
};
const Lines kFirstPageRows = {
    "C 색감이 정말 따뜻하다!",     "R 고마워 민지야 :)",  "C 전시회 언제까지 해?",
    "R 이번 달 말까지!",           "C 나도 보러 갈게요.", "C 액자도 직접 고른 거예요?",
    "R 네, 나무 액자로 골랐어요.", "C 주말에 같이 가자!", "C 벚꽃 그림이 제일 좋아요.",
};
const Lines kThirdPageRows = {"C 포스터 디자인도 좋아요.", "C 또 보러 갈게!"};

class PhotoCommentsPage : public CPhotoCommentsFixture
{
protected:
    Lines PanelTree()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CPhotoCommentsScreen::ID_SCROLL_VIEW));
        return view != nullptr ? DumpTree(view->m_content) : Lines{};
    }
    // The navigator's place: "panel" inside the list, "screen" on the screen itself, or "none".
    std::string NavigatorPlace()
    {
        CControl* navigator = FindInPage(CPhotoCommentsScreen::ID_NAVIGATOR);
        if (navigator == nullptr) {
            return "none";
        }
        return navigator->m_parent == TopPage() ? "screen" : "panel";
    }
};

TEST_F(PhotoCommentsPage, TheFirstPageUnderThePhotosHeaderIsTheServices)
{
    CPhotoCommentsScreen* screen = Open(kMinji, kExhibition);
    ASSERT_NE(screen, nullptr);
    // Given the picture, the screen fetched nothing but the page.
    EXPECT_EQ(ScreenCalls(), Lines{PageCall(1)});
    EXPECT_EQ(Head(DumpTree(TopPage()), kScreen.size()), kScreen);
    const Lines panel = PanelTree();
    EXPECT_EQ(Head(panel, kHeader.size()), kHeader);
    EXPECT_EQ(Lines(panel.begin() + static_cast<std::ptrdiff_t>(kHeader.size()),
                    panel.begin() + static_cast<std::ptrdiff_t>(kHeader.size() + kFirstRows.size())),
              kFirstRows);
    EXPECT_EQ(RowTexts(), kFirstPageRows);
    EXPECT_EQ(RowTexts(), ServiceRows(1));
    // Three pages, the first one current, under the rows.
    EXPECT_EQ(screen->GetTotalComments(), 20);
    EXPECT_EQ(screen->GetTotalPages(), 3);
    EXPECT_EQ(NavigatorPlace(), "panel");
    // The thumbnail is the photo's, at its proportions.
    const auto* header = dynamic_cast<CPhotoHeaderPanel*>(FindWithin(
        TopPage(), [](CControl* control) { return dynamic_cast<CPhotoHeaderPanel*>(control) != nullptr; }));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->GetThumbnail(), nullptr);
    SIZE thumbnail{};
    const_cast<CImage*>(header->GetThumbnail())->GetSize(&thumbnail);
    EXPECT_EQ(thumbnail.cx, CPhotoHeaderPanel::kThumbnailWidth);
    EXPECT_LE(thumbnail.cy, CPhotoHeaderPanel::kThumbnailHeight);
    // The friends' tab is pressed on another member's album.
    auto* tabs = dynamic_cast<CTabBar*>(FindById(CPhotoCommentsScreen::ID_TAB_BAR));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(screen->GetSelectedTab(), 2);
    Shoot("photo-comments-first-page");
}

TEST_F(PhotoCommentsPage, FromTheNewsThePhotoAndItsPictureComeFirst)
{
    CPhotoCommentsScreen* screen = Open(kMinji, kExhibition, EPhotoCommentsKind::FromCommentNews);
    ASSERT_NE(screen, nullptr);
    const std::string number = platform::utf8::FromWideLossy(m_number.Str());
    EXPECT_EQ(ScreenCalls(), (Lines{"GET /hmyd.svc/jiwoo/photo/folder/7/item/" + number, PageCall(1)}));
    // The picture was fetched from the picture host between the two.
    EXPECT_FALSE(screen->GetPicture().empty());
    EXPECT_EQ(screen->GetPicture(), PictureOf(m_number));
    EXPECT_EQ(screen->GetPhotoTitle(), CString(kExhibition));
    EXPECT_EQ(Head(PanelTree(), kHeader.size()), kHeader);
    EXPECT_EQ(RowTexts(), kFirstPageRows);
}

TEST_F(PhotoCommentsPage, TheNavigatorOpensTheLaterPagesInPlaceOfTheScreen)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    const int below = Manager().GetHistoryCount();
    struct SPage
    {
        int chosen; // 0-based, as the navigator reports it
        std::size_t rows;
    };
    for (const SPage& page : {SPage{1, 9}, SPage{2, 2}, SPage{0, 9}}) {
        SCOPED_TRACE(page.chosen);
        CPageChoice choice{0, 0, page.chosen};
        ChoosePage(choice);
        CPhotoCommentsScreen* screen = Settled();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetPage(), page.chosen + 1);
        EXPECT_EQ(RowTexts(), ServiceRows(page.chosen + 1));
        EXPECT_EQ(RowTexts().size(), page.rows);
        EXPECT_EQ(Manager().GetHistoryCount(), below);
        // The picture went along: the header is drawn again without a call.
        EXPECT_EQ(screen->GetPicture(), m_picture);
        EXPECT_EQ(ServiceCalls().back(), PageCall(page.chosen + 1));
        if (page.chosen == 2) {
            EXPECT_EQ(RowTexts(), kThirdPageRows);
            // Under the header, two rows still reach past the navigator's place.
            EXPECT_EQ(NavigatorPlace(), "panel");
            Shoot("photo-comments-last-page");
        }
    }
}

TEST_F(PhotoCommentsPage, TheOwnersDeleteModeOffersEveryRow)
{
    ASSERT_NE(Open(kJiwoo, kExhibition), nullptr);
    EXPECT_EQ(Comments()->GetSelectedTab(), 1);
    const int below = Manager().GetHistoryCount();
    CPhotoCommentsScreen* screen = EnterDeleteMode();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsDeleteMode());
    // Opened over the normal screen.
    EXPECT_EQ(Manager().GetHistoryCount(), below + 1);
    EXPECT_EQ(Head(DumpTree(TopPage()), kDeleteScreen.size() + 1), kDeleteScreen);
    EXPECT_EQ(FindById(CPhotoCommentsScreen::ID_TAB_BAR), nullptr);
    EXPECT_EQ(FindInPage(CPhotoCommentsScreen::ID_HEADER), nullptr);
    const Lines rows = RowTexts();
    ASSERT_EQ(rows.size(), kFirstPageRows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i], kFirstPageRows[i] + " [v]");
    }
    // The comment panel starts 15 pixels into the list.
    EXPECT_EQ(CommentPanel()->m_rect.top, 15);
    Shoot("photo-comments-delete-own");
}

TEST_F(PhotoCommentsPage, AVisitorsDeleteModeOffersOnlyTheirOwnRows)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    CPhotoCommentsScreen* screen = EnterDeleteMode();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsDeleteMode());
    EXPECT_EQ(RowTexts(), (Lines{"C 색감이 정말 따뜻하다! [v]", "R 고마워 민지야 :)", "C 전시회 언제까지 해?",
                                 "R 이번 달 말까지!", "C 나도 보러 갈게요.", "C 액자도 직접 고른 거예요?",
                                 "R 네, 나무 액자로 골랐어요.", "C 주말에 같이 가자! [v]",
                                 "C 벚꽃 그림이 제일 좋아요."}));
    Shoot("photo-comments-delete-visitor");
}

TEST_F(PhotoCommentsPage, AVisitorWithoutCommentsOnThePageIsToldSo)
{
    ASSERT_NE(Open(kJunho, kStudio), nullptr);
    // One comment: the navigator stays on the screen above the tabs.
    EXPECT_EQ(RowTexts(), Lines{"C 작업실 분위기 최고!"});
    EXPECT_EQ(NavigatorPlace(), "screen");
    const int below = Manager().GetHistoryCount();
    CPopupMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    Tap(MenuRow(menu, 0));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(BoxText(), u"삭제 가능한 댓글이 없습니다.");
    Tap(FindById(IDOK));
    Pump();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Manager().GetHistoryCount(), below);
    ASSERT_NE(Comments(), nullptr);
    EXPECT_FALSE(Comments()->IsDeleteMode());
}

TEST_F(PhotoCommentsPage, TheMenuNamesTheOwnersBoardsOrTheMembersOwn)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    CPopupMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    // The upload tool's entry is hidden by the menu.
    EXPECT_EQ(MenuTexts(menu), (Lines{"  댓글 삭제", "  정지우  홈뜰 홈", "  정지우  방명록",
                                      "  정지우  다이어리", "  알리미 설정", "  버젼정보", "  로그아웃"}));
    Shoot("photo-comments-menu-visitor");
    Manager().CloseOverlay();
    Pump();
    ASSERT_NE(Open(kJiwoo, kExhibition), nullptr);
    menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTexts(menu), (Lines{"  댓글 삭제", "  내 방명록", "  내 다이어리", "  알리미 설정",
                                      "  버젼정보", "  로그아웃"}));
}

// The owner's boards open over the comments with the owner's id alone: the home page (never the
// blog), the guestbook and the diary, each with the kind of a board opened from the album.
TEST_F(PhotoCommentsPage, TheOwnersBoardsOpenOverTheCommentsWithTheOwnersId)
{
    struct SBoardCase
    {
        const char* name;
        const SMember* member;
        int row; // in the menu as shown
        const char16_t* screen;
        // The kind of the screen opened: the home page's, the guestbook's or the diary list's.
        std::variant<EHomeKind, EGuestbookKind, EDiaryListKind> kind;
    };
    const SBoardCase cases[] = {
        {"visitor-home", &kMinji, 1, u"CHomeScreen", EHomeKind::ById},
        {"visitor-guestbook", &kMinji, 2, u"CGuestbookScreen", EGuestbookKind::FromAlbum},
        {"visitor-diary", &kMinji, 3, u"CDiaryListScreen", EDiaryListKind::FromAlbum},
        {"own-guestbook", &kJiwoo, 1, u"CGuestbookScreen", EGuestbookKind::FromAlbum},
        {"own-diary", &kJiwoo, 2, u"CDiaryListScreen", EDiaryListKind::FromAlbum},
    };
    for (const SBoardCase& item : cases) {
        SCOPED_TRACE(item.name);
        CPhotoCommentsScreen* comments = Open(*item.member, kExhibition);
        ASSERT_NE(comments, nullptr);
        CPopupMenu* menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        Tap(MenuRow(menu, item.row));
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitFor([&] {
            AdvanceClock(20);
            return Manager().IsIdle() && IsScreenOfClass(TopPage(), item.screen);
        }));
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), comments);
        if (auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
            EXPECT_EQ(home->GetOwnerId(), CString(u"jiwoo"));
            EXPECT_EQ(home->GetKind(), std::get<EHomeKind>(item.kind));
        } else if (auto* guestbook = dynamic_cast<CGuestbookScreen*>(TopPage())) {
            EXPECT_EQ(guestbook->GetOwnerId(), CString(u"jiwoo"));
            EXPECT_EQ(guestbook->GetKind(), std::get<EGuestbookKind>(item.kind));
        } else if (auto* diary = dynamic_cast<CDiaryListScreen*>(TopPage())) {
            EXPECT_EQ(diary->GetOwnerId(), CString(u"jiwoo"));
            EXPECT_EQ(diary->GetKind(), std::get<EDiaryListKind>(item.kind));
        } else {
            ADD_FAILURE() << "the entry opened a screen of no board";
        }
    }
}

// The thumbnail's size for a picture's size.
TEST(PhotoHeaderThumbnail, FitsInsideTheFrameAtThePicturesProportions)
{
    struct SCase
    {
        SIZE picture;
        SIZE shown;
    };
    const SCase cases[] = {
        {{400, 300}, {138, 103}}, {{640, 480}, {138, 103}}, {{400, 200}, {138, 69}}, {{300, 400}, {77, 103}},
        {{100, 100}, {103, 103}}, {{50, 20}, {138, 55}},    {{0, 300}, {0, 300}},    {{300, 0}, {300, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.cx) + "x" + std::to_string(c.picture.cy));
        const SIZE shown = CPhotoHeaderPanel::FitThumbnail(c.picture);
        EXPECT_EQ(shown.cx, c.shown.cx);
        EXPECT_EQ(shown.cy, c.shown.cy);
    }
}

// The page a written comment leads to: nine rows to a page; a new comment on the last page opens
// the next page when it is the page's tenth.
TEST(PhotoCommentsWrite, ANewCommentOpensANewPageOnlyWhenTheLastPageWasFull)
{
    struct SCase
    {
        int page, pages, total, lastTapped;
        int pageAfter, totalAfter;
    };
    const SCase cases[] = {
        {1, 1, 9, -1, 2, 10},                       // the tenth opens page 2
        {1, 1, 8, -1, 1, 9},                        // the ninth stays on page 1
        {1, 1, 3, -1, 1, 4},   {1, 1, 9, 8, 2, 10}, // a reply under the page's last row
        {1, 1, 9, 3, 1, 9},                         // a reply in the middle counts nothing
        {1, 2, 9, -1, 1, 9},                        // not the last page
        {3, 3, 27, -1, 4, 28}, {2, 3, 20, -1, 2, 20},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.pages) + " " + std::to_string(c.total) +
                     " " + std::to_string(c.lastTapped));
        int total = 0;
        EXPECT_EQ(CPhotoCommentsScreen::GetPageAfterWrite(c.page, c.pages, c.total, c.lastTapped, &total),
                  c.pageAfter);
        EXPECT_EQ(total, c.totalAfter);
    }
}

// The writer's name and the date stand in the middle of a comment's grey header, as on the
// guestbook and the diary, not at its top edge.
TEST_F(PhotoCommentsPage, TheWritersNameAndDateStandInTheMiddleOfTheHeader)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    CCommentEntryRow* row = nullptr;
    for (CControl* control : AllRows()) {
        row = row != nullptr ? row : dynamic_cast<CCommentEntryRow*>(control);
    }
    ASSERT_NE(row, nullptr);
    Shoot("photo-comments-header-middle");
    RECT header{};
    row->m_header.GetScreenRect(&header);
    // The rows of the header that hold pixels of the name's colour (0x9B7B4B).
    const auto isName = [](COLORREF pixel) {
        return std::abs(GetRValue(pixel) - 0x4B) < 40 && std::abs(GetGValue(pixel) - 0x7B) < 40 &&
               std::abs(GetBValue(pixel) - 0x9B) < 40;
    };
    int top = -1;
    int bottom = -1;
    for (int y = header.top; y < header.bottom; ++y) {
        for (int x = header.left + 10; x < header.left + 120; ++x) {
            if (isName(GetPixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    ASSERT_GE(top, 0);
    const int middle = (header.top + header.bottom) / 2;
    EXPECT_LE(std::abs((top + bottom) / 2 - middle), 6)
        << top << ".." << bottom << " in " << header.top << ".." << header.bottom;
}

} // namespace
