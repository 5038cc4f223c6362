// The photo decoration screen through the pen: the photo fitted and centred, strokes in the
// chosen colour and width (the layer's key colour drawn one step off), a sticker from the sticker
// picker placed, dragged within the photo and deleted through its delete mark, the eraser, the
// pen tab, and the saved JPEG handed back (or nothing on cancel or when it cannot be written).
#include "screens/writing/WritingToolTest.h"
#include "screens/writing/compose/PhotoDecorateScreen.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "ui/harness/PhotoFolder.h"
#include "ui/harness/SolidImages.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ComposerImages.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Screen.h"
#include "ui/StickerGrid.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "platform/Rect.h"

#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

// The device folder the build fills with the sample photos (support/TestPaths.h, whose resource
// path this test program gets from its own definition).
extern const char* const kOrivoDeviceRoot;

namespace {

constexpr std::uint32_t kPhotoPixel = platform::MakeArgb(0xFF, 0xC0, 0xD0, 0xE0);
const COLORREF kPhotoColour = testpictures::ColorOf(kPhotoPixel);
constexpr int kPhotoTolerance = 6;

class PhotoDecorate : public CWritingToolTest
{
protected:
    void SetUp() override
    {
        CWritingToolTest::SetUp();
        CPenToolPanel::s_popupOpen = 0;
        m_receiver->Keep<SPhotoPath>();
        const std::string camera = photofolder::kCameraFolder;
        photofolder::WritePicture(m_root, camera + "/wide.jpg", 955, 600, kPhotoPixel);
        photofolder::WritePicture(m_root, camera + "/small.jpg", 300, 200, kPhotoPixel);
    }

    static std::u16string Camera(const std::u16string& name)
    {
        return std::u16string(photofolder::kPhoneCameraFolder) + u"\\" + name;
    }
    CPhotoDecorateScreen* Open(const std::u16string& photo)
    {
        auto* screen = new CPhotoDecorateScreen({.photo = &m_callerPhoto, .photoPath = photo.c_str()});
        Manager().OpenScreen(screen, nullptr);
        Pump();
        EXPECT_EQ(TopPage(), screen);
        return screen;
    }
    CPhotoDecorateScreen* Screen() { return dynamic_cast<CPhotoDecorateScreen*>(TopPage()); }
    // The canvas's top-left on the screen.
    POINT Origin()
    {
        RECT rect{};
        Screen()->GetCanvas().GetScreenRect(&rect);
        return POINT{rect.left, rect.top};
    }
    // A stroke through the canvas points, as the pen draws it.
    void Stroke(const std::vector<POINT>& points)
    {
        const POINT origin = Origin();
        m_driver.PenDown(origin.x + points.front().x, origin.y + points.front().y + kStatusBarHeight);
        for (std::size_t i = 1; i < points.size(); ++i) {
            m_driver.PenMove(origin.x + points[i].x, origin.y + points[i].y + kStatusBarHeight);
        }
        m_driver.PenUp(origin.x + points.back().x, origin.y + points.back().y + kStatusBarHeight);
        Pump();
    }
    void PenDownAt(POINT canvasPoint)
    {
        const POINT origin = Origin();
        m_driver.PenDown(origin.x + canvasPoint.x, origin.y + canvasPoint.y + kStatusBarHeight);
        Pump();
    }
    void PenMoveTo(POINT canvasPoint)
    {
        const POINT origin = Origin();
        m_driver.PenMove(origin.x + canvasPoint.x, origin.y + canvasPoint.y + kStatusBarHeight);
        Pump();
    }
    void PenUpAt(POINT canvasPoint)
    {
        const POINT origin = Origin();
        m_driver.PenUp(origin.x + canvasPoint.x, origin.y + canvasPoint.y + kStatusBarHeight);
        Pump();
    }
    COLORREF CanvasPixel(int x, int y)
    {
        const POINT origin = Origin();
        return GetPixel(origin.x + x, origin.y + y);
    }
    void TapTab(int index) { TapAt(160 * index + 80, 707); }
    void TapTitleLeft() { TapAt(54, 35); }
    void TapTitleRight() { TapAt(425, 35); }
    // The pen panel's black button, and its first pen size from the size popup.
    void TapBlack() { TapAt(7 + 385, 607 + 32); }
    void ChooseFirstSize()
    {
        TapAt(7 + 57, 607 + 30);
        ASSERT_TRUE(Manager().HasOverlay());
        TapAt(64, 454);
    }
    // A sticker from the sticker picker (1-based number).
    void PickSticker(int number)
    {
        TapTab(0);
        auto* picker = dynamic_cast<CStickerPicker*>(TopPage());
        ASSERT_NE(picker, nullptr);
        RECT rect{};
        picker->GetGrid()->GetButton(number - 1)->GetScreenRect(&rect);
        TapAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ASSERT_NE(Screen(), nullptr);
    }

    CImage m_callerPhoto;
};

struct SFitCase
{
    const char* name;
    std::u16string file;
    int width;
    int height;
    int left;
    int top;
};

void PrintTo(const SFitCase& item, std::ostream* out)
{
    *out << item.name;
}

class PhotoFit : public PhotoDecorate, public testing::WithParamInterface<SFitCase>
{};

TEST_P(PhotoFit, PhotoIsFittedAndCentredBetweenTheBars)
{
    const SFitCase& item = GetParam();
    if (item.file == u"SAM_0004.JPG") {
        const std::string sample = std::string(photofolder::kCameraFolder) + "/SAM_0004.JPG";
        std::filesystem::copy_file(std::filesystem::path(kOrivoDeviceRoot) / sample, m_root.HostPath(sample),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    CPhotoDecorateScreen* screen = Open(Camera(item.file));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetCallerPhoto(), &m_callerPhoto);
    const std::vector<SControlRow> rows = DumpChildren(screen);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].className, "CTitleBar");
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(GetControlText(FindById(CTitleBar::kTitleId, screen->GetTitleBar())), u"사진꾸미기");
    EXPECT_EQ(rows[1].className, "CDrawingCanvas");
    EXPECT_EQ(rows[1].id, 6);
    EXPECT_EQ(rows[1].rect.left, item.left);
    EXPECT_EQ(rows[1].rect.top, item.top);
    EXPECT_EQ(rows[1].rect.right - rows[1].rect.left, item.width);
    EXPECT_EQ(rows[1].rect.bottom - rows[1].rect.top, item.height);
    EXPECT_EQ(rows[2].className, "CPenToolPanel");
    EXPECT_EQ(rows[2].id, 3);
    EXPECT_EQ(rows[2].rect.left, 7);
    EXPECT_EQ(rows[2].rect.top, 607);
    EXPECT_EQ(rows[3].className, "CTabBar");
    EXPECT_EQ(rows[3].id, 2);
    EXPECT_EQ(rows[3].rect.top, 667);
    EXPECT_EQ(screen->GetCanvas().GetPenWidth(), 15);
    EXPECT_EQ(screen->GetCanvas().m_toolMode, TOOL_PEN);

    // The photo fills the canvas; white around it.
    if (item.file != u"SAM_0004.JPG") {
        for (POINT corner : {POINT{1, 1}, POINT{item.width - 2, item.height - 2}}) {
            EXPECT_TRUE(testpictures::IsNear(kPhotoColour, CanvasPixel(corner.x, corner.y), kPhotoTolerance));
        }
    }
    if (item.left > 0) {
        EXPECT_EQ(GetPixel(item.left - 1, item.top + 10), 0xFFFFFFu);
    }
    EXPECT_EQ(GetPixel(item.left + 10, item.top - 1), 0xFFFFFFu);
    Screenshot(std::string("photo-decorate-") + item.name);
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoFit,
                         testing::Values(SFitCase{"wide", u"wide.jpg", 480, 301, 0, 219},
                                         SFitCase{"small", u"small.jpg", 300, 200, 90, 269},
                                         SFitCase{"sample", u"SAM_0004.JPG", 480, 360, 0, 189}),
                         [](const testing::TestParamInfo<SFitCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(PhotoDecorate, UnreadablePhotoLeavesTheWholeCanvasForDrawing)
{
    CPhotoDecorateScreen* screen = Open(Camera(u"missing.jpg"));
    EXPECT_FALSE(screen->GetCanvas().HasPhoto());
    EXPECT_EQ(screen->GetCanvas().GetWidth(), 480);
    EXPECT_EQ(screen->GetCanvas().GetHeight(), 594);
    Stroke({{100, 100}, {200, 100}});
    EXPECT_EQ(CanvasPixel(150, 100), 0u);
    // The screen is built again after the sticker picker, and the photo still cannot be read:
    // the sticker and the strokes stay.
    PickSticker(1);
    ASSERT_EQ(Screen(), screen);
    EXPECT_EQ(screen->GetCanvas().GetStickerCount(), 1);
    EXPECT_EQ(CanvasPixel(150, 100), 0u);
}

TEST_F(PhotoDecorate, StrokesTakeThePanelsColourAndWidth)
{
    CPhotoDecorateScreen* screen = Open(Camera(u"wide.jpg"));
    // Black, 15 wide: covers 7 pixels either side of the line.
    TapBlack();
    Stroke({{100, 50}, {300, 50}});
    EXPECT_EQ(CanvasPixel(200, 50), 0u);
    EXPECT_EQ(CanvasPixel(200, 50 + 6), 0u);
    EXPECT_TRUE(testpictures::IsNear(kPhotoColour, CanvasPixel(200, 50 + 10), kPhotoTolerance));
    EXPECT_EQ(CanvasPixel(100, 50 - 6), 0u); // the dot where the stroke began

    // The slider's colour at knob position 50, 5 wide after the first size is chosen.
    m_driver.PenDown(200, 640 + kStatusBarHeight);
    m_driver.PenMove(250, 640 + kStatusBarHeight);
    m_driver.PenUp(250, 640 + kStatusBarHeight);
    Pump();
    EXPECT_EQ(screen->GetCanvas().GetPenColour(), CToolPanel::ColourAt(50));
    ChooseFirstSize();
    EXPECT_EQ(screen->GetCanvas().GetPenWidth(), 5);
    Stroke({{100, 120}, {300, 120}});
    EXPECT_EQ(CanvasPixel(200, 120), CToolPanel::ColourAt(50));
    EXPECT_EQ(CanvasPixel(200, 121), CToolPanel::ColourAt(50));
    EXPECT_TRUE(testpictures::IsNear(kPhotoColour, CanvasPixel(200, 120 + 5), kPhotoTolerance));

    // The stroke layer's key colour would not show: it is drawn one step off.
    screen->GetPenPanel().m_colourChosen.Call(CDrawingCanvas::kKeyColour);
    EXPECT_EQ(screen->GetCanvas().GetPenColour(), CDrawingCanvas::kKeyStandIn);
    Stroke({{100, 200}, {300, 200}});
    EXPECT_EQ(CanvasPixel(200, 200), CDrawingCanvas::kKeyStandIn);
    EXPECT_EQ(screen->GetCanvas().GetStrokePixel(200, 200), CDrawingCanvas::kKeyStandIn);
    Screenshot("photo-decorate-strokes");
}

TEST_F(PhotoDecorate, EraserAndThePenTab)
{
    CPhotoDecorateScreen* screen = Open(Camera(u"wide.jpg"));
    CDrawingCanvas& canvas = screen->GetCanvas();
    TapBlack();
    Stroke({{50, 100}, {400, 100}});
    ASSERT_EQ(CanvasPixel(200, 100), 0u);

    TapTab(2);
    EXPECT_EQ(canvas.m_toolMode, TOOL_ERASER);
    EXPECT_EQ(screen->GetPenPanel().m_visible, 0);
    Stroke({{150, 100}, {250, 100}});
    EXPECT_TRUE(testpictures::IsNear(kPhotoColour, CanvasPixel(200, 100), kPhotoTolerance));
    EXPECT_EQ(canvas.GetStrokePixel(250 + 20, 100), CDrawingCanvas::kKeyColour); // the square at the end
    EXPECT_EQ(CanvasPixel(100, 100), 0u);
    EXPECT_EQ(CanvasPixel(350, 100), 0u);
    EXPECT_EQ(canvas.GetStrokePixel(200, 100), CDrawingCanvas::kKeyColour);
    // A pen move that repeats the last point erases the square there without harm.
    const POINT still{100, 100};
    canvas.OnPenDown(&still);
    canvas.OnPenMove(&still);
    canvas.OnPenUp(&still);
    Pump();
    EXPECT_EQ(canvas.GetStrokePixel(100, 100), CDrawingCanvas::kKeyColour);
    Screenshot("photo-decorate-erased");

    // From the eraser the pen tab goes back to the pen; then it toggles to no drawing and back.
    TapTab(1);
    EXPECT_EQ(canvas.m_toolMode, TOOL_PEN);
    EXPECT_EQ(screen->GetPenPanel().m_visible, 1);
    TapTab(1);
    EXPECT_EQ(canvas.m_toolMode, TOOL_STICKERS);
    EXPECT_EQ(screen->GetPenPanel().m_visible, 0);
    Stroke({{50, 250}, {400, 250}});
    EXPECT_TRUE(testpictures::IsNear(kPhotoColour, CanvasPixel(200, 250), kPhotoTolerance));
    TapTab(1);
    EXPECT_EQ(canvas.m_toolMode, TOOL_PEN);
    Stroke({{50, 250}, {400, 250}});
    EXPECT_EQ(CanvasPixel(200, 250), 0u);

    // The panel's close button leaves the pen too.
    TapAt(7 + 432, 607 + 31);
    EXPECT_EQ(canvas.m_toolMode, TOOL_STICKERS);
}

TEST_F(PhotoDecorate, StickerIsPlacedDraggedWithinThePhotoAndDeleted)
{
    CPhotoDecorateScreen* screen = Open(Camera(u"wide.jpg"));
    CDrawingCanvas& canvas = screen->GetCanvas();

    // Back from the picker with nothing: nothing changes.
    TapTab(0);
    ASSERT_NE(dynamic_cast<CStickerPicker*>(TopPage()), nullptr);
    TapTitleLeft();
    ASSERT_EQ(Screen(), screen);
    EXPECT_EQ(canvas.GetStickerCount(), 0);

    PickSticker(6);
    ASSERT_EQ(canvas.GetStickerCount(), 1);
    CStickerItem* sticker = canvas.GetSticker(0);
    EXPECT_EQ(sticker->m_stickerImageId, GetStickerPageId(6));
    EXPECT_EQ(sticker->m_rect.left, 0);
    EXPECT_EQ(sticker->m_rect.top, 0);
    EXPECT_EQ(sticker->GetWidth(), 96);
    EXPECT_EQ(sticker->GetHeight(), 96);
    // Drawn at the photo's top-left corner: the picture over the photo.
    {
        CImage* picture = GetSourceImage(GetStickerPageId(6), kUndecodedColor);
        ASSERT_NE(picture, nullptr);
        CTestSurface expected(96, 96, CanvasPixel(200, 200));
        picture->Draw(expected.GetDC(), 0, 0, 0);
        int far = 0;
        for (int y = 0; y < 96; y += 3) {
            for (int x = 0; x < 96; x += 3) {
                far +=
                    testpictures::IsNear(expected.GetPixel(x, y), CanvasPixel(x, y), kPhotoTolerance) ? 0 : 1;
            }
        }
        EXPECT_EQ(far, 0);
    }
    Screenshot("photo-decorate-sticker");

    // Dragged by a point 10 pixels inside it, and never past the photo's edges.
    PenDownAt({10, 10});
    PenMoveTo({210, 110});
    EXPECT_EQ(sticker->m_rect.left, 200);
    EXPECT_EQ(sticker->m_rect.top, 100);
    PenMoveTo({479 - Origin().x, 300});
    PenMoveTo({479, 747 - Origin().y});
    EXPECT_EQ(sticker->m_rect.left, 480 - 96);
    EXPECT_EQ(sticker->m_rect.top, 301 - 96);
    PenMoveTo({-Origin().x, -Origin().y + 1});
    EXPECT_EQ(sticker->m_rect.left, 0);
    EXPECT_EQ(sticker->m_rect.top, 0);
    PenMoveTo({110, 60});
    PenUpAt({110, 60});
    EXPECT_EQ(sticker->m_rect.left, 100);
    EXPECT_EQ(sticker->m_rect.top, 50);
    EXPECT_EQ(sticker->GetWidth(), 96);
    // Dragging it drew nothing.
    EXPECT_EQ(canvas.GetStrokePixel(150, 80), CDrawingCanvas::kKeyColour);

    // Its delete box: pressed, then the pen slides out of it: the sticker stays.
    const POINT box{196 + 5 + 10, 50 + 10};
    PenDownAt(box);
    EXPECT_EQ(sticker->m_state, WIDGET_PRESSED);
    EXPECT_EQ(CanvasPixel(196 + 5 + 2, 50 + 2), 0x18249Eu); // the pressed mark
    PenMoveTo({box.x + 60, box.y});
    EXPECT_EQ(sticker->m_state, WIDGET_NORMAL);
    PenUpAt({box.x + 60, box.y});
    ASSERT_EQ(canvas.GetStickerCount(), 1);
    EXPECT_EQ(CanvasPixel(196 + 5 + 2, 50 + 2), 0x2B3AD9u);
    // The same, sliding off the photo altogether and lifting the pen there; a later tap with
    // the stickers tool deletes nothing.
    PenDownAt(box);
    EXPECT_EQ(sticker->m_state, WIDGET_PRESSED);
    PenMoveTo({box.x, 301 + 60});
    PenUpAt({box.x, 301 + 60});
    EXPECT_EQ(sticker->m_state, WIDGET_NORMAL);
    TapTab(1);
    ASSERT_EQ(canvas.m_toolMode, TOOL_STICKERS);
    PenDownAt({300, 250});
    PenUpAt({300, 250});
    EXPECT_EQ(canvas.GetStickerCount(), 1);

    // Pressed and released inside the box: gone.
    PenDownAt(box);
    PenUpAt(box);
    EXPECT_EQ(canvas.GetStickerCount(), 0);
    EXPECT_TRUE(testpictures::IsNear(kPhotoColour, CanvasPixel(150, 100), kPhotoTolerance));
    EXPECT_TRUE(testpictures::IsNear(kPhotoColour, CanvasPixel(196 + 5 + 2, 50 + 2), kPhotoTolerance));
}

TEST_F(PhotoDecorate, SavedPictureIsWhatTheScreenShowedWithoutDeleteMarks)
{
    CPhotoDecorateScreen* screen = Open(Camera(u"wide.jpg"));
    TapBlack();
    Stroke({{40, 40}, {440, 260}});
    Stroke({{40, 260}, {440, 40}});
    PickSticker(3);
    PenDownAt({10, 10});
    PenMoveTo({310, 190});
    PenUpAt({310, 190});
    const RECT& sticker = screen->GetCanvas().GetSticker(0)->m_rect;
    const RECT mark{sticker.right + 5, sticker.top, sticker.right + 5 + 28, sticker.top + 28};
    const POINT origin = Origin();
    const std::vector<COLORREF> shown = m_driver.ReadScreen(
        RECT{origin.x, origin.y + kStatusBarHeight, origin.x + 480, origin.y + 301 + kStatusBarHeight});
    Screenshot("photo-decorate-before-save");

    TapTitleRight();
    ASSERT_EQ(TopPage(), m_receiver);
    ASSERT_NE(HandedBack<SPhotoPath>(), nullptr);
    const std::u16string path = HandedBack<SPhotoPath>()->path.Str();
    const std::string narrow(path.begin(), path.end());
    EXPECT_TRUE(std::regex_match(
        narrow, std::regex(R"(\\Windows\\Temporary Internet Files\\OvData\\ovTemp[0-9]+\.jpg)")))
        << narrow;

    CImage saved{CImageFileName(CString(path.c_str()))};
    SIZE size{};
    saved.GetSize(&size);
    ASSERT_EQ(size.cx, 480);
    ASSERT_EQ(size.cy, 301);
    CTestSurface decoded(480, 301, 0x00FF00);
    saved.Draw(decoded.GetDC(), 0, 0, 0);
    long long total = 0;
    int far = 0;
    int counted = 0;
    for (int y = 0; y < 301; ++y) {
        for (int x = 0; x < 480; ++x) {
            const COLORREF got = decoded.GetPixel(x, y);
            const POINT point{x, y};
            if (::PtInRect(&mark, point)) {
                // The delete mark is the screen's, not the picture's.
                EXPECT_TRUE(testpictures::IsNear(kPhotoColour, got, 40)) << x << "," << y;
                continue;
            }
            const COLORREF want = shown[static_cast<std::size_t>(y * 480 + x)];
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int difference = std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                                static_cast<int>((got >> shift) & 0xFF));
                total += difference;
                worst = std::max(worst, difference);
            }
            far += worst > 48 ? 1 : 0;
            ++counted;
        }
    }
    EXPECT_LT(static_cast<double>(total) / (3.0 * counted), 3.0);
    EXPECT_LT(far, counted / 100);
}

TEST_F(PhotoDecorate, CancelHandsBackNothing)
{
    Open(Camera(u"small.jpg"));
    const std::size_t before = Returns();
    TapTitleLeft();
    EXPECT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(Returns(), before + 1);
    EXPECT_EQ(HandedBack<SPhotoPath>(), nullptr);
    EXPECT_EQ(ArgumentsReceived(), 0);
}

TEST_F(PhotoDecorate, PictureThatCannotBeWrittenHandsBackNoPath)
{
    // A file where the folder of temporary pictures should be.
    m_root.WriteHostFile("Windows/Temporary Internet Files/OvData", "not a folder");
    Open(Camera(u"small.jpg"));
    Stroke({{10, 10}, {100, 100}});
    const std::size_t before = Returns();
    TapTitleRight();
    EXPECT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(Returns(), before + 1);
    EXPECT_EQ(HandedBack<SPhotoPath>(), nullptr);
}

} // namespace
