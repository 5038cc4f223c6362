// The handwriting composer as a member uses it: a page made in the view screen (stickers and a
// page background chosen in the pickers, edits undone), confirmed as a JPEG temporary picture that
// shows what the screen showed; the touch content screen shows that picture, and its right button
// makes the content again in an empty view whose result goes straight past it.
#include "ComposeFixture.h"

#include "screens/writing/compose/ComposeWriteScreen.h"
#include "screens/writing/compose/ComposedPictureResult.h"
#include "screens/writing/compose/TouchContentScreen.h"
#include "screens/writing/pickers/BackgroundPicker.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "ui/ScrollView.h"
#include "ui/StickerGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The write mode's insert button on the screen.
constexpr POINT kInsertButton{404, 296};

// Pen strokes of two Korean characters on the write mode's canvas (screen points), each stroke
// pen down to pen up: 가 (ㄱ, then ㅏ's stem and bar) and 나 (ㄴ, then ㅏ).
using CStroke = std::vector<POINT>;
const std::vector<CStroke> kGa = {
    {{130, 380}, {170, 380}, {220, 382}, {214, 430}, {200, 480}, {178, 540}},
    {{262, 360}, {262, 420}, {262, 500}, {262, 580}},
    {{262, 465}, {290, 465}, {315, 465}},
};
const std::vector<CStroke> kNa = {
    {{140, 370}, {140, 450}, {140, 525}, {190, 525}, {240, 525}},
    {{275, 360}, {275, 450}, {275, 580}},
    {{275, 465}, {300, 465}, {325, 465}},
};

class HandwritingFlow : public CComposeTest
{
protected:
    void ChooseInGrid(int index)
    {
        auto* picker = dynamic_cast<CGridPickerScreen*>(TopPage());
        ASSERT_NE(picker, nullptr);
        Tap(picker->GetGrid()->GetButton(index));
    }
    void AddSticker(CComposeViewScreen* view, int index)
    {
        TapButton(view, CComposeViewScreen::kStickerId);
        ChooseInGrid(index);
        ASSERT_EQ(TopPage(), view);
    }
    // Drags a sticker of the page by the pen, from a point inside it by (dx, dy).
    void DragSticker(CComposeViewScreen* view, int index, int dx, int dy)
    {
        const RECT& at = view->GetTextArea().GetSticker(index).data.position;
        const int x = kPageLeft + at.left + 10;
        const int y = kPageTop + at.top + 10 + kStatusBarHeight;
        m_driver.PenDown(x, y);
        Pump();
        for (int step = 1; step <= 4; ++step) {
            m_driver.PenMove(x + dx * step / 4, y + dy * step / 4);
            Pump();
        }
        m_driver.PenUp(x + dx, y + dy);
        Pump();
    }
    void Trace(const CStroke& stroke)
    {
        m_driver.PenDown(stroke.front().x, stroke.front().y + kStatusBarHeight);
        Pump();
        for (std::size_t i = 1; i + 1 < stroke.size(); ++i) {
            m_driver.PenMove(stroke[i].x, stroke[i].y + kStatusBarHeight);
            Pump();
        }
        m_driver.PenUp(stroke.back().x, stroke.back().y + kStatusBarHeight);
        Pump();
    }
    // The member writes the character on the canvas and inserts it into the page.
    void WriteCharacter(const std::vector<CStroke>& strokes)
    {
        for (const CStroke& stroke : strokes) {
            Trace(stroke);
        }
        TapAt(kInsertButton.x, kInsertButton.y);
    }
    // Pixels of the saved picture darker than the page inside a glyph's place (relative to the
    // view's text origin, at (20, 46) of the page).
    static int CountInk(const platform::CPicture& picture, const RECT& glyph)
    {
        int ink = 0;
        for (int y = 46 + glyph.top; y < 46 + glyph.bottom; ++y) {
            for (int x = 20 + glyph.left; x < 20 + glyph.right; ++x) {
                const std::uint32_t pixel = picture.GetPixel(x, y);
                if (platform::ArgbRed(pixel) + platform::ArgbGreen(pixel) + platform::ArgbBlue(pixel) < 200) {
                    ++ink;
                }
            }
        }
        return ink;
    }

    // The right title button; the path the screen below received (the view is gone then).
    std::u16string Confirm()
    {
        const std::size_t before = Returns();
        TapTitleRight();
        EXPECT_EQ(TopPage(), m_receiver);
        EXPECT_EQ(Returns(), before + 1);
        EXPECT_NE(HandedBack<SComposedPicture>(), nullptr);
        return HandedBackPath();
    }
};

TEST_F(HandwritingFlow, PageOfStickersAndBackgroundIsSavedAsTheScreenShowedIt)
{
    CComposeViewScreen* view = OpenView();
    TapButton(view, CComposeViewScreen::kBackgroundId);
    ChooseInGrid(6); // background 7
    ASSERT_EQ(TopPage(), view);
    AddSticker(view, 2);
    DragSticker(view, 0, 180, 120);
    AddSticker(view, 13);
    AddSticker(view, 10);
    TapButton(view, CComposeViewScreen::kUndoId); // the third sticker goes again
    CComposeTextArea& area = view->GetTextArea();
    ASSERT_EQ(area.GetStickerCount(), 2);
    EXPECT_EQ(area.GetSticker(0).data.position.left, 230);
    EXPECT_EQ(area.GetSticker(0).data.position.top, 170);
    EXPECT_EQ(area.GetSticker(1).data.stickerImageId, GetStickerPageId(14));
    TapTab(view, CComposeViewScreen::TAB_RIGHT);
    TapTab(view, CComposeViewScreen::TAB_LINE_BREAK);
    Pump();
    Screenshot("handwriting-flow-page");
    const SPageShot shot = TakePageShot(view);
    const std::u16string path = Confirm();
    ExpectPictureShows(shot, path);

    // The touch content screen shows the picture at the page width.
    SComposedPicture content;
    content.path = CString(path.c_str());
    auto* touch = new CTouchContentScreen({content.path});
    Open(touch, nullptr);
    platform::CPicture picture;
    ASSERT_TRUE(DecodePhoneJpeg(path, &picture));
    const RECT& shown = touch->GetPreviewRow().GetPictureRect();
    EXPECT_EQ(shown.right - shown.left, 400);
    EXPECT_EQ(shown.bottom - shown.top, picture.GetHeight());
    const int pictureTop = 72 + 13 + shown.top;
    for (const POINT at : {POINT{60, 20}, POINT{240, 180}, POINT{300, 250}}) {
        const std::uint32_t pixel = picture.GetPixel(at.x, at.y);
        const COLORREF expected =
            RGB(platform::ArgbRed(pixel), platform::ArgbGreen(pixel), platform::ArgbBlue(pixel));
        EXPECT_TRUE(testpictures::IsNear(expected, GetPixel(shown.left + at.x, pictureTop + at.y), 8))
            << at.x << "," << at.y;
    }
    Screenshot("handwriting-flow-touch-content");

    // Made again: an empty view, whose confirmation goes straight to the screen below.
    TapTitleRight();
    CComposeViewScreen* again = TopView();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetTextArea().GetStickerCount(), 0);
    EXPECT_EQ(again->GetBackgroundIndex(), 0);
    const SPageShot emptyShot = TakePageShot(again);
    const std::u16string second = Confirm();
    EXPECT_NE(second, path);
    ExpectPictureShows(emptyShot, second);
}

TEST_F(HandwritingFlow, HandwrittenCharactersGoFromTheWriteModeIntoTheSavedPicture)
{
    CComposeViewScreen* view = OpenView();
    TapButton(view, CComposeViewScreen::kBackgroundId);
    ChooseInGrid(2); // background 3
    AddSticker(view, 4);
    DragSticker(view, 0, 200, 200);

    TapTab(view, CComposeViewScreen::TAB_WRITE);
    auto* write = dynamic_cast<CComposeWriteScreen*>(TopPage());
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->GetTextArea().GetStickerCount(), 1); // the view's page came along
    WriteCharacter(kGa);
    WriteCharacter(kNa);
    ASSERT_EQ(write->GetTextArea().GetGlyphCount(), 2);
    Screenshot("handwriting-flow-write-mode");
    TapTitleRight();

    ASSERT_EQ(TopPage(), view);
    CComposeTextArea& area = view->GetTextArea();
    ASSERT_EQ(area.GetGlyphCount(), 2);
    EXPECT_EQ(area.GetCursor(), 2);
    EXPECT_GT(area.GetGlyph(0).data.points.GetSize(), 10);
    EXPECT_GT(area.GetGlyph(1).data.points.GetSize(), 10);
    EXPECT_EQ(area.GetGlyph(0).data.position.top, 0);
    EXPECT_EQ(area.GetGlyph(1).data.position.left, area.GetGlyph(0).data.position.right);
    ASSERT_EQ(area.GetStickerCount(), 1);
    EXPECT_EQ(area.GetSticker(0).data.position.left, 250);
    EXPECT_EQ(area.GetUndoCount(), 0); // the write mode's page comes without history
    EXPECT_EQ(view->GetUndoButton()->GetState(), WIDGET_DISABLED);

    AddSticker(view, 8);
    EXPECT_EQ(area.GetGlyphCount(), 2);
    EXPECT_EQ(area.GetStickerCount(), 2);
    Pump();
    Screenshot("handwriting-flow-written-page");
    const SPageShot shot = TakePageShot(view);
    std::vector<RECT> glyphs;
    for (int i = 0; i < 2; ++i) {
        glyphs.push_back(area.GetGlyph(i).data.position);
    }
    const std::u16string path = Confirm();
    ExpectPictureShows(shot, path);

    platform::CPicture picture;
    ASSERT_TRUE(DecodePhoneJpeg(path, &picture));
    for (const RECT& glyph : glyphs) { // kept apart from the view, which is gone now
        EXPECT_GT(CountInk(picture, glyph), 40) << "the strokes of a character";
    }

    SComposedPicture content;
    content.path = CString(path.c_str());
    Open(new CTouchContentScreen({content.path}), nullptr);
    Screenshot("handwriting-flow-written-content");
}

} // namespace
