// The handwriting composer as a member uses it: a page made in the view screen (stickers and a
// page background chosen in the pickers, edits undone), confirmed as a JPEG temporary picture that
// shows what the screen showed; the touch content screen shows that picture, and its right button
// makes the content again in an empty view whose result goes straight past it.
#include "ComposeFixture.h"

#include "screens/writing/compose/PicturePathArg.h"
#include "screens/writing/compose/TouchContentScreen.h"
#include "screens/writing/pickers/BackgroundPicker.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "ui/ScrollView.h"
#include "ui/StickerGrid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    // The right title button; the path the screen below received (the view is gone then).
    std::u16string Confirm()
    {
        m_receiver->m_picturePath.reset();
        TapTitleRight();
        EXPECT_EQ(TopPage(), m_receiver);
        EXPECT_TRUE(m_receiver->m_picturePath.has_value());
        return m_receiver->m_picturePath.value_or(u"");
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
    CPicturePathArg content;
    content.m_path = CString(path.c_str());
    auto* touch = new CTouchContentScreen;
    Open(touch, &content);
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

} // namespace
