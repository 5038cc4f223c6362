// The photo detail view: the picture fitted under the title bar, the selection box placed, dragged
// and held on the picture, the dimming and the frame, and the part under the box saved as a
// picture file whose path goes to the screen registered for it.
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/PhotoDetailScreen.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "shell/NavKinds.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Palette.h"
#include "ui/TitleBar.h"

#include "imaging/ImageDecoder.h"
#include "support/Printers.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testpictures;

// RECT has no equality operator of its own, so the tests compare rectangles as text, which also
// makes a failed expectation show all four edges.
std::string TextOf(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

// The tests run against the real navigation manager: OpenDetail stacks the detail view on a
// receiver page, the helpers then act on whatever page is on top, and the receiver shows what came
// back. Detail() is looked up afresh each time and is null once another page is on top, so MovePen
// and Box may be called only while the detail view is open.
class PhotoDetailScreen : public CScreenTest
{
protected:
    // A picture file of the phone, red in its left half and blue in its right, opened in the
    // detail view over a page registered to take the saved selection.
    CPhotoDetailScreen* OpenDetail(int width, int height, const char* name = "halves.jpg")
    {
        // The colour boundary lies at width / 2, so a pixel's colour tells which source column it
        // came from, even after scaling.
        const Bytes jpeg =
            JpegOf(MakePicture(width, height, [width](int x, int) { return x < width / 2 ? kRed : kBlue; }));
        // The same file is named twice: here with forward slashes relative to the host folder,
        // below with a leading backslash as the phone path.
        m_root.WriteHostFile(std::string("My Storage/My Pictures/") + name,
                             std::string(jpeg.begin(), jpeg.end()));
        // The receiver is told what to keep and registered before the detail view opens, so that
        // both are in place when a test taps the save button.
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SPhotoPath>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
        Manager().RegisterReturnTarget(m_opener, kPhotoSelectionReceiverId);
        const CString path = CString(u"\\My Storage\\My Pictures\\") + CString(name);
        EXPECT_TRUE(OpenAndSettle(
            NewScreen(SPhotoDetailOpening{.path = path, .kind = EPhotoDetailKind::PhoneFile}), nullptr));
        // Null when the detail view did not come to the top; callers assert on it before using the
        // other helpers.
        return dynamic_cast<CPhotoDetailScreen*>(TopPage());
    }
    CPhotoDetailScreen* Detail() { return dynamic_cast<CPhotoDetailScreen*>(TopPage()); }
    void MovePen(int x, int y)
    {
        // The point is in screen coordinates and goes straight to the page's handler, with no
        // pen-down before it.
        const POINT point{x, y};
        Detail()->OnPenMove(&point);
        Pump();
    }
    RECT Box() { return Detail()->GetSelection()->m_rect; }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

struct SFitRow
{
    const char* name;
    int width;
    int height;
    RECT container; // on the screen
    RECT box;       // in the container
};

TEST_F(PhotoDetailScreen, FitsThePictureUnderTheTitleAndCentresTheBox)
{
    // The expected numbers follow from a free area of 480 x 667 starting at y = 81. A 960 x 500
    // picture becomes 480 x 250, with its top at 81 + (667 - 250) / 2 = 289. A 400 x 1000 one gets
    // the width 400 * 667 / 1000 = 266, rounded down, and its left edge at (480 - 266) / 2 = 107.
    // The box is 200 x 200, or the picture's size where that is smaller.
    const SFitRow rows[] = {
        {"fits: kept", 300, 200, {90, 314, 390, 514}, {50, 0, 250, 200}},
        {"too wide: halved", 960, 500, {0, 289, 480, 539}, {140, 25, 340, 225}},
        {"too high: by 667/1000", 400, 1000, {107, 81, 373, 748}, {33, 233, 233, 433}},
        {"smaller than the box", 150, 100, {165, 364, 315, 464}, {0, 0, 150, 100}},
    };
    for (const SFitRow& row : rows) {
        SCOPED_TRACE(row.name);
        CPhotoDetailScreen* detail = OpenDetail(row.width, row.height);
        ASSERT_NE(detail, nullptr);
        // The title is the file's name without its extension.
        EXPECT_EQ(detail->GetTitle(), CString(u"halves"));
        ASSERT_NE(detail->GetPictureContainer(), nullptr);
        EXPECT_EQ(TextOf(detail->GetPictureContainer()->m_rect), TextOf(row.container));
        EXPECT_EQ(TextOf(Box()), TextOf(row.box));
    }
    // The tree is that of the last row, the 150 x 100 picture, so changing the order of the rows
    // changes these numbers.
    EXPECT_EQ(DumpTree(TopPage()), (std::vector<std::string>{
                                       "CTitleBar 1 (0,0,480,72) \"\" #0",
                                       "  CImageButton 2 (14,9,95,61) \"\" #181",
                                       "  CImageButton 3 (385,9,466,61) \"\" #193",
                                       "  CLabel 4 (100,17,380,52) \"halves\" #0",
                                       "CContainer 5 (165,364,315,464) \"\" #0",
                                       "  CImageButton 4 (0,0,150,100) \"\" #0",
                                   }));
}

TEST_F(PhotoDetailScreen, TheBoxFollowsThePenAndStaysOnThePicture)
{
    ASSERT_NE(OpenDetail(960, 500), nullptr); // the picture at (0, 289), 480 x 250
    struct SDragRow
    {
        const char* name;
        POINT pen;
        POINT boxCorner;
    };
    // The corner is the pen less the picture's origin less half the box, each axis held on its own
    // between 0 and 280 across and 0 and 50 down. For the pen at (300, 300), x is 300 - 0 - 100 =
    // 200, while y is 300 - 289 - 100 = -89, held at 0.
    const SDragRow rows[] = {
        {"centred under the pen", {240, 414}, {140, 25}},
        {"left and above: held at the corner", {0, 0}, {0, 0}},
        {"far right and below: held at the corner", {5000, 5000}, {280, 50}},
        {"past the top only", {300, 300}, {200, 0}},
        {"past the left only", {30, 420}, {0, 31}},
    };
    for (const SDragRow& row : rows) {
        SCOPED_TRACE(row.name);
        MovePen(row.pen.x, row.pen.y);
        EXPECT_EQ(TextOf(Box()), TextOf(RECT{row.boxCorner.x, row.boxCorner.y, row.boxCorner.x + 200,
                                             row.boxCorner.y + 200}));
    }
}

TEST_F(PhotoDetailScreen, ABoxAsLargeAsThePictureCannotMove)
{
    ASSERT_NE(OpenDetail(150, 100), nullptr);
    // With box and picture the same size, the only corner allowed is (0, 0), wherever the pen is.
    for (const POINT pen : {POINT{0, 0}, POINT{479, 747}, POINT{240, 414}}) {
        MovePen(pen.x, pen.y);
        EXPECT_EQ(TextOf(Box()), "(0,0,150,100)");
    }
}

TEST_F(PhotoDetailScreen, DimsThePictureOutsideTheBoxAndFramesIt)
{
    ASSERT_NE(OpenDetail(960, 500), nullptr);
    MovePen(100, 400); // the box at (0, 11) of the picture: all red
    Screenshot("photo-detail");
    // The box covers x 0 to 200 and y 300 to 500 on the screen; the halved picture is red up to x
    // = 240.
    const int top = 289 + 11;
    // Inside the box the picture as it is; outside it dimmed; the frame in blue around it.
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), GetPixel(100, top + 100), 12));
    // Dimming blends grey 0x47 over the picture with a weight of 150 in 255: red goes from 255 to
    // 146, and green and blue rise from 0 to 41.
    const COLORREF dimmedRed = RGB((255 * 105 + 0x47 * 150) / 255, (0x47 * 150) / 255, (0x47 * 150) / 255);
    // Column 220 is right of the box and its frame but still in the red half.
    EXPECT_TRUE(IsNear(dimmedRed, GetPixel(220, top + 100), 12)) << std::hex << GetPixel(220, top + 100);
    // Row 292 is inside the picture, which starts at 289, and above the frame.
    EXPECT_TRUE(IsNear(dimmedRed, GetPixel(100, 292), 12));
    const COLORREF dimmedBlue = RGB((0x47 * 150) / 255, (0x47 * 150) / 255, (255 * 105 + 0x47 * 150) / 255);
    EXPECT_TRUE(IsNear(dimmedBlue, GetPixel(400, 400), 12));
    // The frame lies just outside the box, whose right edge is 200 and bottom edge 500. Its colour
    // is compared exactly, while picture pixels get a tolerance for JPEG loss.
    EXPECT_EQ(GetPixel(201, top + 100), CPhotoDetailScreen::kFrameColor);
    EXPECT_EQ(GetPixel(100, top - 2), CPhotoDetailScreen::kFrameColor);
    EXPECT_EQ(GetPixel(100, top + 201), CPhotoDetailScreen::kFrameColor);
    // The background around the picture.
    EXPECT_EQ(GetPixel(240, 200), kViewerBackground);
}

TEST_F(PhotoDetailScreen, SavesThePartUnderTheBoxAndHandsItsPathToTheRegisteredScreen)
{
    ASSERT_NE(OpenDetail(960, 500), nullptr); // the box at (140, 25): 100 red columns, 100 blue
    Tap(&Detail()->GetTitleBar()->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SPhotoPath* saved = m_opener->GetKept<SPhotoPath>();
    ASSERT_NE(saved, nullptr);
    std::u16string phonePath = saved->path.Str();
    ASSERT_TRUE(phonePath.ends_with(u".jpg")) << platform::utf8::FromWideLossy(phonePath);
    // Back from phone path to host path: the leading backslash goes and the others become forward
    // slashes.
    std::string relative = platform::utf8::FromWideLossy(phonePath.substr(1));
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::string bytes = m_root.ReadHostFile(relative);
    platform::CPicture picture;
    ASSERT_TRUE(platform::DecodeImage(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), &picture));
    // The saved picture has the box's size on the screen, although the box spans 400 x 400 pixels
    // of the 960 x 500 source.
    ASSERT_EQ(picture.GetWidth(), 200);
    ASSERT_EQ(picture.GetHeight(), 200);
    // Columns 95 and 105 sit close to the colour boundary at 100, so a cut shifted sideways by
    // more than a few pixels fails; they keep some distance because JPEG blurs the edge.
    for (const int y : {5, 100, 195}) {
        EXPECT_TRUE(IsNear(RGB(255, 0, 0), ColorOf(picture.GetPixel(10, y)), 16)) << y;
        EXPECT_TRUE(IsNear(RGB(255, 0, 0), ColorOf(picture.GetPixel(95, y)), 16)) << y;
        EXPECT_TRUE(IsNear(RGB(0, 0, 255), ColorOf(picture.GetPixel(105, y)), 16)) << y;
        EXPECT_TRUE(IsNear(RGB(0, 0, 255), ColorOf(picture.GetPixel(190, y)), 16)) << y;
    }
}

TEST_F(PhotoDetailScreen, WithNobodyToTakeTheSelectionNoFileIsLeft)
{
    ASSERT_NE(OpenDetail(300, 200), nullptr);
    // The receiving page leaves: nothing is registered any more.
    Manager().RegisterReturnTarget(nullptr, kPhotoSelectionReceiverId);
    // Only the registration is gone; the opener still lies below. The tap must leave the detail
    // view on top, so there is no page change to wait for.
    Tap(&Detail()->GetTitleBar()->m_rightButton);
    Pump();
    ASSERT_NE(Detail(), nullptr);
    EXPECT_TRUE(Detail()->GetSavedPath().IsEmpty());
    EXPECT_FALSE(m_root.HostFileExists("Windows/Temporary Internet Files/OvData/ovTemp0.jpg"));
}

TEST_F(PhotoDetailScreen, TheLeftButtonGoesBackWithNothing)
{
    ASSERT_NE(OpenDetail(300, 200), nullptr);
    Tap(&Detail()->GetTitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_NE(m_opener->GetLast(), nullptr);
    // The opener did get a return, but one that carries no argument.
    EXPECT_EQ(m_opener->GetLast()->argumentClass, nullptr);
}

TEST_F(PhotoDetailScreen, ADownloadedPictureIsTitledAsADetailView)
{
    // This opening passes the picture's bytes instead of a path, so there is no file name to make
    // a title from.
    const Bytes jpeg = JpegOf(MakeSolid(960, 500, kGreen));
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
    ASSERT_TRUE(OpenAndSettle(
        new CPhotoDetailScreen(SDownloadedPhotoOpening{.bytes = std::vector<BYTE>(jpeg.begin(), jpeg.end())}),
        nullptr));
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->GetTitle(), CString(u"상세보기"));
    EXPECT_EQ(TextOf(Detail()->GetPictureContainer()->m_rect), "(0,289,480,539)");
    // The middle of the picture, 289 + 125 = 414 down, shows its green undimmed.
    EXPECT_TRUE(IsNear(RGB(0, 255, 0), GetPixel(240, 414), 12));
}

} // namespace
