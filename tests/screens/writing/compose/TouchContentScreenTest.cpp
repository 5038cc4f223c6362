// The touch content screen: the content picture read-only at the page's width, kept when a
// screen above it goes back with nothing; its buttons go back with nothing or open an empty
// compose view screen.
#include "ComposeFixture.h"

#include "screens/writing/compose/ComposedPictureResult.h"
#include "screens/writing/compose/TouchContentScreen.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "ui/ScrollView.h"
#include "ui/TitleBar.h"
#include "ui/harness/PhotoFolder.h"

#include <gtest/gtest.h>

namespace {

class TouchContent : public CComposeTest
{
protected:
    void SetUp() override
    {
        CComposeTest::SetUp();
        photofolder::WritePicture(m_root, "My Storage/content.jpg", 800, 600, testpictures::kGreen);
        m_picture.path = u"\\My Storage\\content.jpg";
    }

    SComposedPicture m_picture;
};

TEST_F(TouchContent, ShowsThePictureReadOnlyAtThePageWidth)
{
    auto* screen = new CTouchContentScreen({m_picture.path});
    Open(screen, nullptr);
    EXPECT_EQ(GetControlText(FindById(CTitleBar::kTitleId, screen->GetTitleBar())), u"내용 보기");
    const std::vector<SControlRow> rows = DumpChildren(screen);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].className, "CTitleBar");
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[1].className, "CScrollView");
    EXPECT_EQ(rows[1].rect.left, 0);
    EXPECT_EQ(rows[1].rect.top, 72);
    EXPECT_EQ(rows[1].rect.right, 480);
    EXPECT_EQ(rows[1].rect.bottom, 748);

    CImagePreviewRow& row = screen->GetPreviewRow();
    EXPECT_EQ(screen->GetScrollView()->m_content, &row);
    EXPECT_EQ(row.m_id, 2);
    EXPECT_EQ(row.m_rect.left, 0);
    EXPECT_EQ(row.m_rect.top, 13);
    EXPECT_EQ(row.GetWidth(), 450);
    const RECT& picture = row.GetPictureRect();
    EXPECT_EQ(picture.left, 40);
    EXPECT_EQ(picture.top, 13);
    EXPECT_EQ(picture.right, 440);
    EXPECT_EQ(picture.bottom, 313); // 600 x 400 / 800
    // The picture on the screen, the row's grey beside it and no separator at the row's foot.
    EXPECT_TRUE(testpictures::IsNear(RGB(0, 0xFF, 0), GetPixel(240, 72 + 13 + 13 + 150), 24));
    EXPECT_EQ(GetPixel(20, 72 + 13 + 100), CFormRow::kRowGrey);
    EXPECT_EQ(GetPixel(240, 72 + 13 + row.GetHeight() - 1), CFormRow::kRowGrey);
    Screenshot("touch-content");

    // A screen above it going back with nothing: the same picture.
    Open(new CStickerPicker({}));
    TapTitleLeft();
    ASSERT_EQ(TopPage(), screen);
    EXPECT_EQ(screen->GetPicturePath(), m_picture.path);
    EXPECT_EQ(screen->GetPreviewRow().GetPictureRect().bottom, 313);
    EXPECT_TRUE(testpictures::IsNear(RGB(0, 0xFF, 0), GetPixel(240, 72 + 13 + 13 + 150), 24));
}

TEST_F(TouchContent, LeftButtonGoesBackWithNothingRightButtonOpensAnEmptyView)
{
    Open(new CTouchContentScreen({m_picture.path}), nullptr);
    const std::size_t argsBefore = Returns();
    TapTitleLeft();
    ASSERT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(Returns(), argsBefore + 1);
    EXPECT_EQ(HandedBack<SComposedPicture>(), nullptr);
    EXPECT_EQ(ArgumentsReceived(), 0);

    auto* screen = new CTouchContentScreen({m_picture.path});
    Open(screen, nullptr);
    TapTitleRight();
    CComposeViewScreen* view = TopView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTextArea().GetGlyphCount(), 0);
    EXPECT_EQ(view->GetTextArea().GetStickerCount(), 0);
    EXPECT_FALSE(view->IsAwaitingChild());
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), screen);
}

} // namespace
