// The photo item's page against the local service: its rows in the scrolled panel, the date line's
// half-day words, a wide picture shown 480 wide, the source line of a copied photo, the badge, the
// tabs at both ends of the album and the delete button on the member's own album only.
#include "PhotoItemFixture.h"
#include "screens/album/AlbumOpenings.h"

#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class PhotoItemPage : public CPhotoItemFixture
{
protected:
    static CString Number(int value)
    {
        CString text;
        text.Format(u"%d", value);
        return text;
    }
};

TEST_F(PhotoItemPage, ShowsTheAlbumsFirstPhotoWithoutAPreviousTab)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_EQ(photos.size(), 20U);
    const std::size_t before = ServiceCalls().size();
    ASSERT_NE(OpenPhoto(kMinji, u"minji", photos[0].number), nullptr);
    Screenshot("photo-item-own");
    EXPECT_EQ(CallsSince(before),
              (Lines{"GET /hmyd.svc/minji/photo/item/" + ToUtf8(photos[0].number.Str())}));
    EXPECT_EQ(ShownTitle(), photos[0].title);
    const Lines page = DumpTree(TopPage());
    ASSERT_GE(page.size(), 6U);
    EXPECT_EQ(Lines(page.begin(), page.begin() + 6),
              (Lines{
                  "CTitleBar 1 (0,0,480,72) \"\" #0",
                  "  CImageButton 2 (14,9,95,61) \"\" #179",
                  "  CImageButton 3 (385,9,466,61) \"\" #185",
                  "  CLabel 4 (100,17,380,52) \"" + ToUtf8(photos[0].title.Str()) + "\" #0",
                  "CScrollView 4 (0,72,480,673) \"\" #0",
                  "CTabBar 9 (0,667,480,748) \"\" #0",
              }));
    // The previous tab is an empty slot on the album's first photo; the next one leads on to the
    // photo after it in the album's order.
    const Lines tabs(page.begin() + 6, page.end());
    EXPECT_EQ(
        tabs,
        (Lines{"  CImageButton 1 (12,4,116,77) \"\" #58", "  CImageButton 2 (132,4,236,77) \"\" #152",
               "  CImageButton 3 (252,4,356,77) \"\" #99", "  CImageButton 4 (372,4,476,77) \"\" #131"}));
    EXPECT_EQ(Tabs()->GetTab(CPhotoItemScreen::TAB_PREVIOUS)->m_visible, 0);
    EXPECT_EQ(Tabs()->GetTab(CPhotoItemScreen::TAB_NEXT)->m_visible, 1);
    EXPECT_EQ(Photo()->GetPreviousPhoto(), 0);
    EXPECT_EQ(Number(Photo()->GetNextPhoto()), photos[1].number);

    const Lines rows = DumpTree(PhotoPanel());
    ASSERT_GE(rows.size(), 5U);
    // The date line, then the 640 x 480 picture shown 480 x 360 at x 0.
    EXPECT_EQ(rows[0].rfind("CLabel auto (0,1,480,40) \"   2024-", 0), 0U) << rows[0];
    EXPECT_TRUE(rows[0].find(" 오전 ") != std::string::npos || rows[0].find(" 오후 ") != std::string::npos)
        << rows[0];
    EXPECT_EQ(rows[1], "CImageButton 6 (0,41,480,401) \"\" #0");
    EXPECT_EQ(rows[2].rfind("CLabel auto (0,402,480,", 0), 0U) << rows[2];
    EXPECT_NE(FindById(CPhotoItemScreen::ID_BADGE, PhotoPanel()), nullptr);
}

// The tabs keep their pictures' transparency: the bar's own background shows around their ink,
// as between the tabs, instead of a pale square that reads as a tab out of use.
TEST_F(PhotoItemPage, TheTabsStandOnTheBarsBackground)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_GE(photos.size(), 3U);
    ASSERT_NE(OpenPhoto(kMinji, u"minji", photos[1].number), nullptr);
    Pump();
    Screenshot("photo-item-tabs");
    struct STabCase
    {
        int tab;
        int image;
    };
    const STabCase tabs[] = {
        {CPhotoItemScreen::TAB_PREVIOUS, 58},
        {CPhotoItemScreen::TAB_SLIDESHOW, 152},
        {CPhotoItemScreen::TAB_ALBUM, 99},
        {CPhotoItemScreen::TAB_NEXT, 131},
    };
    const RECT bar = Tabs()->m_rect;
    // Between the second and the third tab nothing but the bar is drawn.
    const COLORREF background = GetPixel(bar.left + 244, bar.top + 8);
    EXPECT_NE(background, kScreenGrey);
    for (const STabCase& item : tabs) {
        SCOPED_TRACE(item.image);
        auto* tab = dynamic_cast<CImageButton*>(Tabs()->GetTab(item.tab));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->m_visible, 1);
        EXPECT_EQ(tab->m_normalImage, GetSourceImage(item.image, kUndecodedColor));
        EXPECT_EQ(tab->m_pressedImage, GetSourceImage(item.image + 1, kUndecodedColor));
        // The picture's top-left corner, clear of its icon and caption.
        EXPECT_EQ(GetPixel(bar.left + tab->m_rect.left + 8, bar.top + tab->m_rect.top + 4), background);
    }
}

TEST_F(PhotoItemPage, AVisitorHasNoDeleteButtonAndTheAlbumsLastPhotoNoNextTab)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kJunho, u"minji");
    ASSERT_GE(photos.size(), 2U);
    ASSERT_NE(OpenPhoto(kJunho, u"minji", photos.back().number), nullptr);
    EXPECT_EQ(PhotoTitleBar()->m_hasRightButton, 0);
    EXPECT_EQ(Photo()->GetNextPhoto(), 0);
    EXPECT_EQ(Number(Photo()->GetPreviousPhoto()), photos[photos.size() - 2].number);
    EXPECT_EQ(Tabs()->GetTab(CPhotoItemScreen::TAB_PREVIOUS)->m_visible, 1);
    EXPECT_EQ(Tabs()->GetTab(CPhotoItemScreen::TAB_NEXT)->m_visible, 0);
}

TEST_F(PhotoItemPage, ACopiedPhotoNamesWhereItCameFrom)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kJiwoo, u"jiwoo", u"6");
    ASSERT_EQ(photos.size(), 1U);
    ASSERT_NE(OpenPhoto(kJiwoo, u"jiwoo", photos[0].number, NavKind(EPhotoItemKind::FromAlbumList), u"6"),
              nullptr);
    Screenshot("photo-item-source");
    EXPECT_EQ(ServiceCalls().back(),
              "GET /hmyd.svc/jiwoo/photo/folder/6/item/" + ToUtf8(photos[0].number.Str()));
    EXPECT_NE(FindByText(u"출처 : 김민지님의 사진첩", PhotoPanel()), nullptr);
    EXPECT_NE(FindByText(u"민지가 찍은 제주 바다.", PhotoPanel()), nullptr);
}

TEST_F(PhotoItemPage, APhotoWithoutTextOrCommentsShowsAPlusBadge)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kJiwoo, u"jiwoo", u"5");
    ASSERT_EQ(photos.size(), 2U);
    ASSERT_EQ(photos[1].title, CString(u"제목만 있는 사진"));
    ASSERT_NE(OpenPhoto(kJiwoo, u"jiwoo", photos[1].number), nullptr);
    Screenshot("photo-item-no-text");
    ASSERT_NE(Badge(), nullptr);
    EXPECT_TRUE(Badge()->ShowsPlus());
    EXPECT_EQ(
        FindWithin(PhotoPanel(), [](CControl* control) { return GetControlText(control) == u"출처 : "; }),
        nullptr);
}

TEST_F(PhotoItemPage, ABadgeCountsThePhotosComments)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    const auto commented = std::find_if(photos.begin(), photos.end(),
                                        [](const SListedPhoto& photo) { return photo.comments > 1; });
    ASSERT_NE(commented, photos.end());
    ASSERT_NE(OpenPhoto(kMinji, u"minji", commented->number), nullptr);
    ASSERT_NE(Badge(), nullptr);
    EXPECT_FALSE(Badge()->ShowsPlus());
    EXPECT_EQ(Badge()->GetText(), Number(commented->comments));
}

// The date line: hours 0 to 11 keep their two digits before 오전, 12 to 23 are written plainly
// after 오후 (12 stays 12).
struct STimeLine
{
    const char16_t* time;
    const char16_t* line;
};

class PhotoTimeLine : public testing::TestWithParam<STimeLine>
{};

TEST_P(PhotoTimeLine, ReadsAsTheMemberSaysIt)
{
    EXPECT_EQ(FormatPhotoTime(GetParam().time), CString(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Hours, PhotoTimeLine,
                         testing::Values(STimeLine{u"200910051507", u"2009-10-05 오후 3:07"},
                                         STimeLine{u"200910050907", u"2009-10-05 오전 09:07"},
                                         STimeLine{u"200910051230", u"2009-10-05 오후 12:30"},
                                         STimeLine{u"200910050005", u"2009-10-05 오전 00:05"},
                                         STimeLine{u"200910051300", u"2009-10-05 오후 1:00"},
                                         STimeLine{u"200912312359", u"2009-12-31 오후 11:59"}));

} // namespace
