// The full-screen photo viewer: the picture placed on the dark stage by its size, the translucent
// bars, the opener's picture left as it was, and both buttons (never the picture) going back.
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/PhotoViewerScreen.h"
#include "shell/NavKinds.h"
#include "ui/ImageButton.h"
#include "ui/Palette.h"

#include "support/Printers.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace testpictures;

// Red left half, blue right half: where the halves land shows how the picture was scaled.
std::unique_ptr<CImage> MakeHalves(int width, int height)
{
    const Bytes png =
        PngOf(MakePicture(width, height, [width](int x, int) { return x < width / 2 ? kRed : kBlue; }));
    return std::make_unique<CImage>(png.data(), static_cast<int>(png.size()));
}

std::string TextOf(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

class PhotoViewerScreen : public CScreenTest
{
protected:
    CPhotoViewerScreen* OpenViewer(CImage* picture)
    {
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
        EXPECT_TRUE(OpenAndSettle(new CPhotoViewerScreen({.picture = picture}), nullptr));
        return dynamic_cast<CPhotoViewerScreen*>(TopPage());
    }

    // The control with the id anywhere on the top page, inside the scroll view too.
    CControl* ById(int id, CControl* within = nullptr)
    {
        return FindWithin(within != nullptr ? within : TopPage(),
                          [id](CControl* control) { return control->m_id == id; });
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

struct SPlacementRow
{
    const char* name;
    int width;
    int height;
    RECT shown; // on the 480 x 748 screen
};

TEST_F(PhotoViewerScreen, PlacesThePictureByItsSize)
{
    const SPlacementRow rows[] = {
        {"small, centred", 300, 200, {90, 274, 390, 474}},
        {"as wide as the screen", 480, 300, {0, 224, 480, 524}},
        {"one pixel wider: brought to the width", 481, 300, {0, 224, 480, 523}},
        {"twice the screen", 960, 720, {0, 194, 480, 554}},
        {"narrow and higher than the screen keeps its size", 200, 1000, {140, -126, 340, 874}},
        {"tiny", 2, 2, {239, 373, 241, 375}},
        {"a thin line ten screens wide", 4800, 3, {0, 373, 480, 374}},
    };
    for (const SPlacementRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<CImage> picture = MakeHalves(row.width, row.height);
        CPhotoViewerScreen* viewer = OpenViewer(picture.get());
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(TextOf(viewer->GetPictureRect()), TextOf(row.shown));
        auto* button = dynamic_cast<CImageButton*>(ById(CPhotoViewerScreen::kPictureId));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(TextOf(button->m_rect), TextOf(row.shown));
        // The opener's picture keeps its size: the viewer scaled a copy.
        SIZE size{};
        EXPECT_EQ(picture->GetSize(&size)->cx, row.width);
        EXPECT_EQ(size.cy, row.height);
    }
}

TEST_F(PhotoViewerScreen, ShowsTheScaledPictureOnTheDarkStageBetweenTranslucentBars)
{
    const std::unique_ptr<CImage> picture = MakeHalves(960, 720);
    ASSERT_NE(OpenViewer(picture.get()), nullptr);
    Screenshot("photo-viewer-landscape");
    EXPECT_EQ(DumpTree(TopPage()), (std::vector<std::string>{"CScrollView 1 (0,0,480,748) \"\" #0"}));
    EXPECT_EQ(DumpTree(ById(CPhotoViewerScreen::kPanelId)),
              (std::vector<std::string>{
                  "CVerticalPanel 5 (0,0,480,748) \"\" #0",
                  "  CImageButton 6 (0,194,480,554) \"\" #0",
                  "CViewerBar 3 (0,0,480,81) \"\" #0",
                  "  CImageButton 1 (387,15,466,69) \"\" #587",
                  "CViewerBar 4 (0,667,480,748) \"\" #0",
                  "  CImageButton 100 (188,14,290,68) \"\" #621",
              }));
    // The halves meet in the middle of the 480-wide copy.
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), GetPixel(100, 374), 8));
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), GetPixel(237, 374), 8));
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), GetPixel(243, 374), 8));
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), GetPixel(470, 374), 8));
    // The stage above and below the picture, and the bars darker over it.
    EXPECT_EQ(GetPixel(240, 150), kViewerBackground);
    EXPECT_EQ(GetPixel(240, 600), kViewerBackground);
    const COLORREF strip = RGB(0x39, 0x39, 0x39); // black at 50 of 255 over the stage
    EXPECT_TRUE(IsNear(strip, GetPixel(20, 40), 1));
    EXPECT_TRUE(IsNear(strip, GetPixel(20, 700), 1));
}

TEST_F(PhotoViewerScreen, ASmallPictureSitsCentredOnTheStage)
{
    const std::unique_ptr<CImage> picture = MakeHalves(100, 60);
    ASSERT_NE(OpenViewer(picture.get()), nullptr);
    Screenshot("photo-viewer-small");
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), GetPixel(191, 345), 8));
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), GetPixel(288, 402), 8));
    EXPECT_EQ(GetPixel(189, 345), kViewerBackground);
    EXPECT_EQ(GetPixel(290, 402), kViewerBackground);
    EXPECT_EQ(GetPixel(240, 343), kViewerBackground);
    EXPECT_EQ(GetPixel(240, 404), kViewerBackground);
}

TEST_F(PhotoViewerScreen, EitherButtonGoesBackWithTheClosedKindAndThePictureDoesNothing)
{
    for (const int bar : {CPhotoViewerScreen::kTopBarId, CPhotoViewerScreen::kBottomBarId}) {
        SCOPED_TRACE(bar);
        const std::unique_ptr<CImage> picture = MakeHalves(300, 200);
        CPhotoViewerScreen* viewer = OpenViewer(picture.get());
        ASSERT_NE(viewer, nullptr);
        Tap(ById(CPhotoViewerScreen::kPictureId));
        Pump();
        EXPECT_EQ(TopPage(), viewer);
        EXPECT_EQ(m_opener->GetReceived().size(), 1U); // only its own opening
        CControl* barControl = ById(bar);
        ASSERT_NE(barControl, nullptr);
        auto* container = dynamic_cast<CContainer*>(barControl);
        ASSERT_NE(container, nullptr);
        Tap(container->GetChildren().GetHead());
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
        // The viewer only leaves: its opener is shown again with no result.
        ASSERT_EQ(m_opener->GetReceived().size(), 2U);
        EXPECT_EQ(m_opener->GetLast()->argumentClass, nullptr);
    }
}

TEST_F(PhotoViewerScreen, WithoutAPictureTheStageAndBarsStillShowAndClose)
{
    const std::unique_ptr<CImage> empty = std::make_unique<CImage>();
    ASSERT_NE(OpenViewer(empty.get()), nullptr);
    EXPECT_EQ(GetPixel(240, 374), kViewerBackground);
    Tap(dynamic_cast<CContainer*>(ById(CPhotoViewerScreen::kTopBarId))->GetChildren().GetHead());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
}

} // namespace
