// The write-mode screen opened over a page that keeps what comes back: its control tree, the
// member writing characters with the pen on the canvas and inserting them, the key bar, stroke
// undo and redo, the pen chosen on the tool panel, the page scrolled to the cursor, and the page
// handed back as a content record on confirm and nothing on cancel.
#include "screens/writing/compose/ComposeWriteScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/MessageBox.h"
#include "ui/compose/ComposeTextArea.h"

#include "screens/writing/WritingToolTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr POINT kCancelButton{50, 35};
constexpr POINT kConfirmButton{425, 35};
constexpr POINT kUndoButton{75, 296};
constexpr POINT kRedoButton{196, 296};
constexpr POINT kInsertButton{404, 296};
// The key bar's tabs: delete, left, right, line break.
constexpr int kKeyY = 707;
constexpr int kKeyX[] = {60, 180, 300, 420};
// Where the text origin of the page lies on the screen at scroll offset 0: the view at (14, 87),
// margins 20 and 2.
constexpr POINT kTextOrigin{14 + 20, 87 + 2};

class ComposeWriteScreen : public CWritingToolTest
{
protected:
    void SetUp() override
    {
        CWritingToolTest::SetUp();
        m_receiver->Keep<SWrittenPage>();
    }

    CComposeWriteScreen* Open(const std::vector<BYTE>* record = nullptr)
    {
        SComposeWriteOpening opening;
        if (record != nullptr) {
            opening.page = *record;
        }
        auto* screen = new CComposeWriteScreen(std::move(opening));
        Manager().OpenScreen(screen, nullptr);
        Pump();
        EXPECT_EQ(TopPage(), screen);
        m_returnsAtOpen = Returns();
        return screen;
    }

    // A stroke through the points of the screen, pen down to pen up.
    void Trace(const std::vector<POINT>& points)
    {
        m_driver.PenDown(points.front().x, points.front().y + kStatusBarHeight);
        Pump();
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            m_driver.PenMove(points[i].x, points[i].y + kStatusBarHeight);
            Pump();
        }
        m_driver.PenUp(points.back().x, points.back().y + kStatusBarHeight);
        Pump();
    }
    void Press(POINT point) { TapAt(point.x, point.y); }
    void PressKey(int index) { TapAt(kKeyX[index], kKeyY); }

    static std::vector<BYTE> RecordOf(CComposeTextArea& area)
    {
        std::vector<BYTE> record(static_cast<std::size_t>(area.GetRecordSize()));
        area.WriteRecord(record.data());
        return record;
    }

    // How many times the page below was gone back to since the last Open.
    std::size_t ReturnsSinceOpen() const { return Returns() - m_returnsAtOpen; }
    // The page the last return handed back, or none.
    std::optional<std::vector<BYTE>> HandedBackPage() const
    {
        const SWrittenPage* page = HandedBack<SWrittenPage>();
        return page != nullptr ? std::optional(page->record) : std::nullopt;
    }

    std::size_t m_returnsAtOpen = 0;
};

TEST_F(ComposeWriteScreen, ControlTreeFollowsTheLayout)
{
    CComposeWriteScreen* screen = Open();
    struct SRow
    {
        std::string className;
        int id; // 0: an automatic id
        RECT rect;
        int imageId;
    };
    const std::vector<SRow> expected = {
        {"CTitleBar", 1, {0, 0, 480, 72}, 0},
        {"CLabel", 0, {14, 87, 466, 253}, 1079},
        {"CScrollView", 9, {14, 87, 466, 253}, 0},
        {"CLabel", 0, {8, 259, 473, 684}, 1080},
        {"CStrokeCanvas", 12, {19, 330, 460, 607}, 0},
        {"CImageButton", 3, {22, 270, 129, 322}, 1082},
        {"CImageButton", 4, {143, 270, 250, 322}, 1073},
        {"CImageButton", 6, {351, 270, 458, 322}, 1065},
        // The panel grows around its own controls: its place is checked below.
        {"CTextToolPanel", 7, {0, 0, 0, 0}, 0},
        {"CTabBar", 2, {0, 667, 480, 748}, 0},
    };
    const std::vector<SControlRow> rows = DumpChildren(screen);
    ASSERT_EQ(expected.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].className, rows[i].className);
        if (expected[i].id != 0) {
            EXPECT_EQ(expected[i].id, rows[i].id);
        } else {
            EXPECT_GE(rows[i].id, 10000);
        }
        if (expected[i].className == "CTextToolPanel") {
            EXPECT_EQ(std::make_pair(8L, 607L),
                      std::make_pair(long{rows[i].rect.left}, long{rows[i].rect.top}));
        } else {
            EXPECT_EQ(Edges(expected[i].rect), Edges(rows[i].rect));
        }
        EXPECT_EQ(expected[i].imageId, rows[i].imageId);
    }

    // The page: the panel in the view, the text area stacked in the panel, the indicator over
    // the view's right edge.
    CScrollView& view = screen->GetPageView();
    ASSERT_NE(nullptr, view.m_content);
    EXPECT_EQ(10, view.m_content->m_id);
    EXPECT_EQ(Edges(RECT{0, 0, 437, 440}), Edges(view.m_content->m_rect));
    const std::vector<SControlRow> page = DumpChildren(view.m_content);
    ASSERT_EQ(1u, page.size());
    EXPECT_EQ("CComposeTextArea", page[0].className);
    EXPECT_EQ(11, page[0].id);
    EXPECT_EQ(Edges(RECT{0, 0, 425, 440}), Edges(page[0].rect));
    ASSERT_NE(nullptr, view.m_indicator);
    EXPECT_EQ(Edges(RECT{431, 0, 440, 166}), Edges(view.m_indicator->m_rect));
    EXPECT_EQ(&view, view.m_indicator->m_view);
    EXPECT_EQ(PAINT_OVER_COPY, view.m_paintMode);

    // The page's settings, the canvas's target and pen.
    CComposeTextArea& area = screen->GetTextArea();
    EXPECT_EQ(COMPOSE_SHOW_CURSOR, area.GetDisplayFlags());
    EXPECT_EQ(COMPOSE_BACKGROUND_LINES, area.GetBackgroundMode());
    EXPECT_EQ(std::make_tuple(10, 66, 39, 20, 44, 2),
              std::make_tuple(area.m_lineLimit, area.m_spaceBase, area.m_glyphHeight, area.m_leftMargin,
                              area.m_lineHeight, area.m_topMargin));
    EXPECT_EQ(15, screen->GetCanvas().m_penWidth);
    EXPECT_EQ(2, screen->GetToolPanel().GetSizeIndex());
    EXPECT_NE(nullptr, FindByText(u"쓰기모드"));
    Screenshot("compose-write-empty");
}

TEST_F(ComposeWriteScreen, WritesCharactersWithThePenAndInsertsThem)
{
    CComposeWriteScreen* screen = Open();
    CComposeTextArea& area = screen->GetTextArea();
    CStrokeCanvas& canvas = screen->GetCanvas();

    // A horizontal stroke from (100, 400) to (200, 400) on the screen: x 81 to 181 of the canvas,
    // with the 15-pixel pen 130 wide, 18 pixels in the page; y 70 of 277 is row 9 of a glyph.
    Trace({{100, 400}, {150, 400}, {200, 400}});
    ASSERT_EQ(3, canvas.GetPoints().GetSize());
    EXPECT_EQ((CStrokePoint{81, 70, 0, 15, 0}), canvas.GetPoints()[0]);
    EXPECT_EQ(0u, GetPixel(150, 400)) << "the ink shows on the canvas";
    Press(kInsertButton);
    ASSERT_EQ(1, area.GetGlyphCount());
    EXPECT_EQ(0, canvas.GetPoints().GetSize());
    EXPECT_EQ(Edges(RECT{0, 0, 18, 39}), Edges(area.GetGlyph(0).data.position));
    EXPECT_EQ(Edges(RECT{66, 330, 196, 607}), Edges(area.GetGlyph(0).data.source));

    // A vertical stroke: 30 wide with the pen, 4 pixels in the page, after the first glyph.
    Trace({{300, 350}, {300, 450}, {300, 550}});
    Press(kInsertButton);
    ASSERT_EQ(2, area.GetGlyphCount());
    EXPECT_EQ(2, area.GetCursor());
    EXPECT_EQ(Edges(RECT{18, 0, 22, 39}), Edges(area.GetGlyph(1).data.position));

    // Inserting with nothing written changes nothing.
    const std::vector<BYTE> written = RecordOf(area);
    Press(kInsertButton);
    EXPECT_EQ(written, RecordOf(area));

    // The glyphs on the page, and the cursor bar after them.
    EXPECT_EQ(0u, GetPixel(kTextOrigin.x + 9, kTextOrigin.y + 9));
    EXPECT_NE(0u, GetPixel(kTextOrigin.x + 9, kTextOrigin.y + 30));
    EXPECT_EQ(0u, GetPixel(kTextOrigin.x + 20, kTextOrigin.y + 20));
    EXPECT_EQ(kComposeCursorColour, GetPixel(kTextOrigin.x + 23, kTextOrigin.y + 20));
    // The canvas is clear again.
    EXPECT_NE(0u, GetPixel(150, 400));
    Screenshot("compose-write-two-glyphs");
}

TEST_F(ComposeWriteScreen, UndoAndRedoTakeStrokesBackBeforeInsertion)
{
    CComposeWriteScreen* screen = Open();
    CStrokeCanvas& canvas = screen->GetCanvas();
    Trace({{100, 400}, {200, 400}});
    Trace({{100, 500}, {400, 500}});
    Press(kUndoButton);
    EXPECT_EQ(2, canvas.GetPoints().GetSize());
    EXPECT_NE(0u, GetPixel(300, 500)) << "the second stroke is gone from the canvas";
    EXPECT_EQ(0u, GetPixel(150, 400));
    Press(kRedoButton);
    EXPECT_EQ(4, canvas.GetPoints().GetSize());
    EXPECT_EQ(0u, GetPixel(300, 500));
    Press(kUndoButton);

    // The glyph takes the strokes left on the canvas: 81 - 15 to 181 + 15 of the canvas.
    Press(kInsertButton);
    ASSERT_EQ(1, screen->GetTextArea().GetGlyphCount());
    EXPECT_EQ(Edges(RECT{66, 330, 196, 607}), Edges(screen->GetTextArea().GetGlyph(0).data.source));
    Press(kRedoButton); // the undone stroke went with the insertion
    EXPECT_EQ(0, canvas.GetPoints().GetSize());
}

TEST_F(ComposeWriteScreen, KeyBarEditsAtTheCursor)
{
    CComposeWriteScreen* screen = Open();
    CComposeTextArea& area = screen->GetTextArea();
    PressKey(COMPOSE_KEY_RIGHT); // a space at the end
    EXPECT_EQ(1, area.GetGlyphCount());
    EXPECT_EQ(1, area.GetCursor());
    Trace({{100, 400}, {200, 400}});
    Press(kInsertButton);
    PressKey(COMPOSE_KEY_LINE_BREAK);
    EXPECT_EQ(3, area.GetGlyphCount());
    EXPECT_EQ(Edges(RECT{0, 44, 0, 83}), Edges(area.GetGlyph(2).data.position));
    PressKey(COMPOSE_KEY_LEFT);
    PressKey(COMPOSE_KEY_LEFT);
    EXPECT_EQ(1, area.GetCursor());
    PressKey(COMPOSE_KEY_DELETE); // the space
    EXPECT_EQ(0, area.GetCursor());
    ASSERT_EQ(2, area.GetGlyphCount());
    EXPECT_LT(0, area.GetGlyph(0).data.points.GetSize());
    EXPECT_EQ(Edges(RECT{0, 0, 18, 39}), Edges(area.GetGlyph(0).data.position));

    // A tap on the page puts the cursor after the glyph under it.
    TapAt(kTextOrigin.x + 12, kTextOrigin.y + 20);
    EXPECT_EQ(1, area.GetCursor());
    TapAt(kTextOrigin.x + 100, kTextOrigin.y + 60); // right of the break's line
    EXPECT_EQ(2, area.GetCursor());
}

TEST_F(ComposeWriteScreen, PenColourAndWidthComeFromThePanel)
{
    CComposeWriteScreen* screen = Open();
    CStrokeCanvas& canvas = screen->GetCanvas();
    CTextToolPanel& panel = screen->GetToolPanel();
    // The panel tells the screen its choices as the member's choices do.
    panel.m_colourChosen.Call(0xFFFFFF);
    Trace({{100, 400}, {150, 400}, {200, 400}});
    EXPECT_EQ((CStrokePoint{81, 70, 0xFFFFFF, 15, 0}), canvas.GetPoints()[0]);
    panel.m_colourChosen.Call(0x00FF00);
    panel.m_sizeChosen.Call(10);
    Trace({{100, 450}, {150, 450}, {200, 450}});
    EXPECT_EQ((CStrokePoint{81, 120, 0x00FF00, 10, 0}), canvas.GetPoints()[3]);
    EXPECT_EQ(0x00FF00u, GetPixel(125, 450));
    panel.m_colourChosen.Call(0);
    panel.m_sizeChosen.Call(20);
    Trace({{100, 500}, {150, 500}, {200, 500}});
    EXPECT_EQ((CStrokePoint{81, 170, 0, 20, 0}), canvas.GetPoints()[6]);

    // The panel's own black button.
    panel.m_colourChosen.Call(0xFFFFFF);
    RECT black{};
    panel.m_blackButton.GetScreenRect(&black);
    TapAt((black.left + black.right) / 2, (black.top + black.bottom) / 2);
    Trace({{100, 550}, {150, 550}, {200, 550}});
    EXPECT_EQ(0u, canvas.GetPoints()[9].colour);

    // The size box opens the popup of sizes; the first is a 10-pixel pen.
    RECT sizeBox{};
    panel.m_sizeBox.GetScreenRect(&sizeBox);
    TapAt((sizeBox.left + sizeBox.right) / 2, sizeBox.top + 20);
    TapAt(80, 450);
    EXPECT_EQ(10, canvas.m_penWidth);
    Trace({{100, 580}, {150, 580}, {200, 580}});
    EXPECT_EQ(10u, canvas.GetPoints()[12].width);
}

struct SScrollCase
{
    int breaks; // line breaks written from the top
    int lefts;  // cursor moves to the left afterwards
    int offset; // the page's scroll offset then
};

TEST_F(ComposeWriteScreen, PageScrollsToKeepTheCursorInView)
{
    // The view is 166 high; a line's bottom plus 4 must stay within it.
    const SScrollCase cases[] = {
        {2, 0, 0},   // line 3 ends at 127
        {3, 0, 9},   // line 4 ends at 171: 171 + 4 - 166
        {4, 0, 53},  // line 5 ends at 215
        {9, 0, 273}, // line 10 ends at 435
        {9, 2, 273}, // line 8 is in view: nothing moves
        {9, 5, 176}, // line 5's top came above the view: it is put at the top
        {9, 8, 44},  {9, 9, 0},
    };
    for (const SScrollCase& step : cases) {
        CComposeWriteScreen* screen = Open();
        for (int i = 0; i < step.breaks; ++i) {
            PressKey(COMPOSE_KEY_LINE_BREAK);
        }
        for (int i = 0; i < step.lefts; ++i) {
            PressKey(COMPOSE_KEY_LEFT);
        }
        EXPECT_EQ(step.offset, screen->GetPageView().GetScrollY()) << step.breaks << " " << step.lefts;
        Press(kCancelButton);
    }
}

TEST_F(ComposeWriteScreen, ConfirmHandsBackThePageAndCancelNothing)
{
    Open();
    Press(kConfirmButton);
    ASSERT_EQ(m_receiver, TopPage());
    EXPECT_EQ(1u, ReturnsSinceOpen());
    ASSERT_TRUE(HandedBackPage().has_value());
    EXPECT_EQ(std::vector<BYTE>(8, 0), *HandedBackPage());

    CComposeWriteScreen* screen = Open();
    Trace({{100, 400}, {200, 400}});
    Press(kInsertButton);
    PressKey(COMPOSE_KEY_LINE_BREAK);
    const std::vector<BYTE> page = RecordOf(screen->GetTextArea());
    Press(kConfirmButton);
    ASSERT_TRUE(HandedBackPage().has_value());
    EXPECT_EQ(page, *HandedBackPage());
    EXPECT_EQ(8 + (44 + 20 * 2) + 44, static_cast<int>(page.size()));

    // Opened with that page, the screen shows it, and cancelling hands back nothing.
    screen = Open(&page);
    EXPECT_EQ(page, RecordOf(screen->GetTextArea()));
    EXPECT_EQ(0u, GetPixel(kTextOrigin.x + 9, kTextOrigin.y + 9));
    PressKey(COMPOSE_KEY_DELETE);
    Press(kCancelButton);
    ASSERT_EQ(m_receiver, TopPage());
    EXPECT_EQ(1u, ReturnsSinceOpen());
    EXPECT_FALSE(HandedBackPage().has_value());
}

TEST_F(ComposeWriteScreen, OpensScrolledToTheCursorOfThePageAndRefusesADamagedOne)
{
    std::vector<BYTE> page;
    {
        CComposeWriteScreen* screen = Open();
        for (int i = 0; i < 6; ++i) {
            PressKey(COMPOSE_KEY_LINE_BREAK);
        }
        page = RecordOf(screen->GetTextArea());
        Press(kCancelButton);
    }
    CComposeWriteScreen* screen = Open(&page);
    EXPECT_EQ(6, screen->GetTextArea().GetCursor());
    EXPECT_EQ(6 * 44 + 39 + 4 - 166, screen->GetPageView().GetScrollY());
    Screenshot("compose-write-scrolled");
    Press(kCancelButton);

    // A page cut short is not read: the screen starts on an empty page.
    page.resize(page.size() - 1);
    screen = Open(&page);
    EXPECT_EQ(0, screen->GetTextArea().GetGlyphCount());
    EXPECT_EQ(0, screen->GetPageView().GetScrollY());
}

TEST_F(ComposeWriteScreen, EleventhLineIsRefusedWithANotice)
{
    CComposeWriteScreen* screen = Open();
    for (int i = 0; i < 10; ++i) {
        PressKey(COMPOSE_KEY_LINE_BREAK);
    }
    EXPECT_EQ(9, screen->GetTextArea().GetGlyphCount());
    const auto* notice = dynamic_cast<CMessageBox*>(TopPage());
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(std::u16string(u"입력 길이가 초과 되었습니다"), std::u16string(notice->GetText()));
    Screenshot("compose-write-length-notice");

    // Closed, the notice leaves the screen as it was, and writing goes on.
    Tap(FindByText(u"확인"));
    ASSERT_EQ(screen, TopPage());
    EXPECT_EQ(10u, DumpChildren(screen).size());
    PressKey(COMPOSE_KEY_DELETE);
    EXPECT_EQ(8, screen->GetTextArea().GetGlyphCount());
}

} // namespace
