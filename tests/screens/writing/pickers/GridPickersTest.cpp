// The sticker and background pickers: their pages, where their last buttons sit, and the choice
// each hands back to the screen below as its own type.
#include "screens/writing/WritingToolTest.h"

#include "screens/writing/pickers/BackgroundChosen.h"
#include "screens/writing/pickers/BackgroundPicker.h"
#include "screens/writing/pickers/StickerChosen.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "ui/ComposerImages.h"
#include "ui/ScrollView.h"
#include "ui/StickerGrid.h"
#include "ui/TitleBar.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using GridPickers = CWritingToolTest;

// The background the last return handed back: its number and type.
std::optional<std::pair<int, EBackgroundChoice>> NumberAndType(const SBackgroundChosen* background)
{
    if (background == nullptr) {
        return std::nullopt;
    }
    return std::make_pair(background->number, background->choice);
}

// The middle of a grid button on the screen, with the view's scroll offset.
POINT ScreenPointOf(CControl* button)
{
    RECT rect{};
    button->GetScreenRect(&rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST_F(GridPickers, StickerPickerShowsEightyThreeStickersAndHandsBackTheNumber)
{
    m_receiver->Keep<SStickerChosen>();
    auto* picker = new CStickerPicker({});
    Open(picker);
    const std::vector<SControlRow> rows = DumpChildren(picker);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].className, "CTitleBar");
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[1].className, "CLabel");
    EXPECT_EQ(rows[1].text, "스티커를 선택하세요.");
    EXPECT_EQ(rows[1].rect.top, 97);
    EXPECT_EQ(rows[1].rect.bottom, 119);
    EXPECT_EQ(rows[2].className, "CScrollView");
    EXPECT_EQ(rows[2].id, 2);
    EXPECT_EQ(rows[2].rect.top, 145);
    EXPECT_EQ(rows[2].rect.bottom, 748);
    EXPECT_EQ(GetControlText(FindById(CTitleBar::kTitleId, picker->GetTitleBar())), u"스티커선택");

    CStickerGrid* grid = picker->GetGrid();
    ASSERT_EQ(grid->GetButtonCount(), kStickerCount);
    EXPECT_EQ(grid->m_id, 3);
    EXPECT_EQ(grid->GetHeight(), 2513);
    const std::vector<SControlRow> buttons = DumpChildren(grid);
    ASSERT_EQ(buttons.size(), 84u); // and the spacer
    const SControlRow& last = buttons[82];
    EXPECT_EQ(last.id, 582);
    EXPECT_EQ(last.rect.left, 256);
    EXPECT_EQ(last.rect.top, 2400);
    EXPECT_EQ(last.imageId, 1002);
    EXPECT_EQ(buttons[0].imageId, 838);
    EXPECT_EQ(buttons[5].rect.left, 144);
    EXPECT_EQ(buttons[5].rect.top, 120);
    EXPECT_EQ(buttons[83].rect.top, 2480);
    EXPECT_EQ(buttons[83].rect.bottom, 2513);
    Screenshot("sticker-picker");

    const POINT sixth = ScreenPointOf(grid->GetButton(5));
    TapAt(sixth.x, sixth.y);
    EXPECT_EQ(TopPage(), m_receiver);
    ASSERT_NE(HandedBack<SStickerChosen>(), nullptr);
    EXPECT_EQ(HandedBack<SStickerChosen>()->number, 6);
}

TEST_F(GridPickers, StickerPickerCancelHandsBackNothing)
{
    m_receiver->Keep<SStickerChosen>();
    Open(new CStickerPicker({}));
    const std::size_t before = Returns();
    TapTitleLeft();
    EXPECT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(Returns(), before + 1);
    EXPECT_EQ(HandedBack<SStickerChosen>(), nullptr);
    EXPECT_EQ(ArgumentsReceived(), 0);
}

TEST_F(GridPickers, BackgroundPickerHandsBackTheBackgroundOrThePhotoWish)
{
    m_receiver->Keep<SBackgroundChosen>();
    auto* picker = new CBackgroundPicker({});
    Open(picker);
    EXPECT_EQ(GetControlText(FindById(CTitleBar::kTitleId, picker->GetTitleBar())), u"속지선택");
    EXPECT_NE(FindByText(u"속지를 터치하세요. 작성판에서 확인 가능합니다."), nullptr);
    CStickerGrid* grid = picker->GetGrid();
    ASSERT_EQ(grid->GetButtonCount(), kBackgroundCount);
    const std::vector<SControlRow> buttons = DumpChildren(grid);
    ASSERT_EQ(buttons.size(), 33u); // 31 backgrounds, the photo button, the spacer
    EXPECT_EQ(buttons[30].id, 130);
    EXPECT_EQ(buttons[30].rect.left, 256);
    EXPECT_EQ(buttons[30].rect.top, 840);
    EXPECT_EQ(buttons[30].imageId, GetBackgroundThumbnailId(31));
    EXPECT_EQ(buttons[31].id, 1);
    EXPECT_EQ(buttons[31].rect.left, 368);
    EXPECT_EQ(buttons[31].rect.top, 840);
    EXPECT_EQ(buttons[31].imageId, 1049);
    EXPECT_EQ(grid->GetHeight(), 953);
    Screenshot("background-picker");

    const POINT second = ScreenPointOf(grid->GetButton(1));
    TapAt(second.x, second.y);
    ASSERT_NE(HandedBack<SBackgroundChosen>(), nullptr);
    EXPECT_EQ(NumberAndType(HandedBack<SBackgroundChosen>()), std::make_pair(2, EBackgroundChoice::Page));

    // The photo button lies below the view: scrolled to the end first.
    picker = new CBackgroundPicker({});
    Open(picker);
    CScrollView* view = picker->GetScrollView();
    view->m_offset = view->GetLastPosition();
    view->Invalidate();
    Pump();
    Screenshot("background-picker-end");
    const POINT photo = ScreenPointOf(picker->GetGrid()->GetPhotoButton());
    TapAt(photo.x, photo.y);
    EXPECT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(NumberAndType(HandedBack<SBackgroundChosen>()), std::make_pair(0, EBackgroundChoice::Photo));
}

// A drag on the background grid scrolls it wherever the pen goes down: on a background, between
// two backgrounds of a row or where the gaps between rows and columns cross, quickly or after a
// rest. A long drag up rests at the grid's end, a slow one where the pen left it; no background is
// chosen or left pressed, and a tap afterwards chooses the background under the pen.
TEST_F(GridPickers, ADragScrollsTheBackgroundGridFromAnywhereOnIt)
{
    m_receiver->Keep<SBackgroundChosen>();
    auto* picker = new CBackgroundPicker({});
    Open(picker);
    CScrollView* view = picker->GetScrollView();
    CStickerGrid* grid = picker->GetGrid();
    ASSERT_EQ(view->GetLastPosition(), 350);
    // The fifth row's first background and the gaps to its right and below it.
    RECT button{};
    grid->GetButton(16)->GetScreenRect(&button);
    const POINT onButton{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    const POINT rowGap{button.right + 16, onButton.y};
    const POINT crossing{button.right + 16, button.bottom + 20};
    ASSERT_LT(crossing.y, view->m_rect.bottom);

    struct Case
    {
        const char* name;
        POINT from;
        SPenDrag drag;
        int offset; // where the grid comes to rest
    };
    const Case cases[] = {
        {"quick, on a background", onButton, {-37, 12, 0, 0}, 350},
        {"quick, between two of a row", rowGap, {-37, 12, 0, 0}, 350},
        {"quick, where the gaps cross", crossing, {-37, 12, 0, 0}, 350},
        {"after a rest, on a background", onButton, {-37, 12, 300, 0}, 350},
        {"after a rest, between two of a row", rowGap, {-37, 12, 300, 0}, 350},
        {"quick, lifted after a rest", onButton, {-37, 12, 0, 100}, 350},
        {"slow, on a background", onButton, {-10, 15, 0, 200}, 150},
        {"slow, between two of a row", rowGap, {-10, 15, 300, 200}, 150},
    };
    const std::size_t returns = Returns();
    for (const Case& item : cases) {
        view->m_offset = 0;
        view->Invalidate();
        Pump();
        DragAt(view, item.from, item.drag);
        EXPECT_EQ(view->GetScrollState(), SCROLL_IDLE) << item.name;
        EXPECT_EQ(view->m_offset, item.offset) << item.name;
        EXPECT_EQ(TopPage(), picker) << item.name;
        EXPECT_EQ(Returns(), returns) << item.name;
        EXPECT_EQ(grid->GetButton(16)->GetState(), WIDGET_NORMAL) << item.name;
    }
    Screenshot("background-picker-dragged");

    // Resting at 150: the tap lands on the background drawn under the pen.
    ASSERT_EQ(view->m_offset, 150);
    const RECT& tenth = grid->GetButton(9)->m_rect;
    TapAt((tenth.left + tenth.right) / 2, view->m_rect.top + (tenth.top + tenth.bottom) / 2 - 150);
    EXPECT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(NumberAndType(HandedBack<SBackgroundChosen>()), std::make_pair(10, EBackgroundChoice::Page));
}

// The sticker grid is dragged from a sticker alike: the grid follows the pen, nothing is chosen.
TEST_F(GridPickers, ADragFromAStickerScrollsTheStickerGrid)
{
    auto* picker = new CStickerPicker({});
    Open(picker);
    CScrollView* view = picker->GetScrollView();
    const std::size_t returns = Returns();
    for (const SPenDrag& drag : {SPenDrag{-10, 15, 0, 200}, SPenDrag{-10, 15, 300, 200}}) {
        view->m_offset = 0;
        view->Invalidate();
        Pump();
        DragAt(view, ScreenPointOf(picker->GetGrid()->GetButton(13)), drag);
        EXPECT_EQ(view->GetScrollState(), SCROLL_IDLE);
        EXPECT_EQ(view->m_offset, 150);
        EXPECT_EQ(TopPage(), picker);
        EXPECT_EQ(Returns(), returns);
        EXPECT_EQ(picker->GetGrid()->GetButton(13)->GetState(), WIDGET_NORMAL);
    }
}

TEST_F(GridPickers, TitleTextChangesAtOnce)
{
    auto* picker = new CStickerPicker({});
    Open(picker);
    const RECT title{100, 17 + kStatusBarHeight, 380, 52 + kStatusBarHeight};
    const std::vector<COLORREF> before = m_driver.ReadScreen(title);
    picker->GetTitleBar()->SetTitleText(u"다른 제목입니다");
    Pump();
    EXPECT_EQ(GetControlText(FindById(CTitleBar::kTitleId, picker->GetTitleBar())), u"다른 제목입니다");
    EXPECT_NE(m_driver.ReadScreen(title), before);
    Screenshot("sticker-picker-retitled");
}

} // namespace
