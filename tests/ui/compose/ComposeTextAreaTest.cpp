/*
 * Drives a handwriting text area with direct calls and pen events, then checks glyph positions,
 * cursor, history, painted pixels and the byte record the content is saved to. A shared fixture
 * opens the resource store and a base screen, then builds an area with fixed measurements, so
 * expected rectangles can be worked out by hand. Two coordinate systems meet here: glyph positions
 * count from the text origin, which lies 20 and 2 pixels inside the area, while pen points and
 * stickers count from the area's corner. Records double as snapshots, since equal bytes mean equal
 * content and cursor. The last group adds a stroke canvas, whose pen points are scaled down and
 * inserted into the same area.
 */
#include "ui/compose/ComposeTextArea.h"

#include "ui/compose/StrokeCanvas.h"

#include "ui/ImageSource.h"
#include "ui/MessageBox.h"

#include "shell/ImageResourceStore.h"

#include "platform/Bitmap.h"
#include "platform/Dc.h"
#include "platform/TestDriver.h"

#include "support/TestPaths.h"
#include "tests/ui/harness/LoggedPage.h"
#include "tests/ui/harness/SolidImages.h"
#include "tests/ui/harness/UiTestWindow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Rectangles and points compared and shown by the checks.
static bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// These operators stand outside the unnamed namespace because gtest's templates find them by
// argument-dependent lookup, which searches the namespace of RECT and POINT. Moved inside, the
// comparisons would no longer compile and failures would show raw bytes.
static std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
}

static std::ostream& operator<<(std::ostream& out, const POINT& point)
{
    return out << "(" << point.x << ", " << point.y << ")";
}

static bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

namespace {

// The three components differ, so a mix-up of red and blue would read back as 0x302010 and fail
// the pixel checks.
constexpr COLORREF kInk = 0x102030;
constexpr COLORREF kPaper = 0xFFFFFF;

// The write-mode screen's page: 425 wide, margins 20 and 2, lines 44 apart, ten lines, 16-pixel
// spaces, 39-pixel glyphs: the line width is 385 and the length bound 430.
constexpr int kAreaWidth = 425;
// Ten lines of 44 pixels.
constexpr int kAreaHeight = 440;
// The area's width less 20 pixels on either side: 425 - 40.
constexpr int kLineWidth = 385;

// Strokes written on a canvas as tall as a glyph are taken at their own size.
constexpr RECT kUnitFrame{0, 0, 100, 39};

// Every test gets its own area and its own screen manager content. Parameterised suites and the
// canvas suite derive from this class, so a change to the measurements in MakeArea shifts the
// expected numbers in all of them.
class ComposeTextArea : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store comes first because pictures such as the delete mark are taken from it. A
        // fatal failure here leaves SetUp, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE));
        // The base page gives the manager a screen that is not a message box, so TopNotice can
        // return null while no notice is open.
        Manager().OpenScreen(new CLoggedPage("base", m_log), nullptr);
        m_driver.PumpUntilIdle();
        m_area = MakeArea();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the area goes first, while the screens and the
        // image store it may use still exist.
        m_area.reset();
        Manager().Shutdown();
        CImageResourceStore::DeleteInstance();
    }

    CScreenManager& Manager() { return m_window.Manager(); }

    // Builds an area with the measurements given above and hands it to the caller. Only the glyph
    // height can vary, which lets a test read a record back at a different scale. Tests also call
    // it for a second area that shares no content or history with m_area.
    static std::unique_ptr<CComposeTextArea> MakeArea(int glyphHeight = 39)
    {
        auto area = std::make_unique<CComposeTextArea>();
        area->SetDisplayFlags(COMPOSE_SHOW_CURSOR);
        area->m_lineLimit = 10;
        area->SetBackground(nullptr, COMPOSE_BACKGROUND_LINES);
        // With this base a space comes out 16 pixels wide at glyph height 39, the width the cursor
        // and limit tests count on.
        area->m_spaceBase = 66;
        area->m_glyphHeight = glyphHeight;
        area->m_leftMargin = 20;
        area->m_lineHeight = 44;
        area->m_topMargin = 2;
        // Created last, once the measurements are set, at the origin, so that area coordinates
        // equal surface coordinates when it is painted at (0, 0).
        area->Create(11, 0, 0, kAreaWidth, kAreaHeight);
        return area;
    }

    // A glyph of that width: one horizontal stroke across it at y 20, 4 pixels wide.
    static CSimpleArray<CStrokePoint> MakeStroke(int width)
    {
        CSimpleArray<CStrokePoint> points;
        // The ends lie 2 pixels in, half the pen width, so the ink spans the glyph from edge to
        // edge. The last value marks the end of a stroke: 0 on this point, 1 on the next.
        points.Add(CStrokePoint{2, 20, kInk, 4, 0});
        points.Add(CStrokePoint{width - 2, 20, kInk, 4, 1});
        return points;
    }
    bool AddGlyph(int width) { return AddGlyphTo(*m_area, width); }
    // Returns false when the area refuses the glyph. The frame is 39 tall like the glyphs, so the
    // scale is 1 and the extent from 0 to width becomes the glyph's width unchanged.
    static bool AddGlyphTo(CComposeTextArea& area, int width)
    {
        return area.InsertHandwriting(MakeStroke(width), kUnitFrame, 0, width);
    }

    // In text coordinates: add 20 and 2 to get the place in the area.
    RECT PositionOf(int glyph) const { return m_area->GetGlyph(glyph).data.position; }

    // The message box on top, or null.
    CMessageBox* TopNotice() { return dynamic_cast<CMessageBox*>(Manager().GetTopScreen()); }

    // Asks for the size first, because WriteRecord gets no buffer length and relies on the caller
    // for enough room. The bytes cover glyphs, stickers and the cursor but not the history, so
    // undo counts need their own checks.
    std::vector<BYTE> RecordOf(const CComposeTextArea& area) const
    {
        std::vector<BYTE> record(static_cast<std::size_t>(area.GetRecordSize()));
        area.WriteRecord(record.data());
        return record;
    }

    // Moves whatever lies under the first point by the difference of the two points, passing
    // through one point halfway. From (55, 55) to (105, 75) a sticker at (50, 50) goes to (100,
    // 70). A failed ASSERT only leaves this helper; the calling test runs on.
    void Drag(CComposeTextArea& area, POINT from, POINT to)
    {
        ASSERT_EQ(1, area.OnPenDown(&from));
        const POINT middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
        ASSERT_EQ(1, area.OnPenMove(&middle));
        ASSERT_EQ(1, area.OnPenUp(&to));
    }
    static POINT TopLeftOf(const CComposePageItem& sticker)
    {
        return POINT{sticker.data.position.left, sticker.data.position.top};
    }

    // Declared before the window so that it is constructed first and destroyed last.
    platform::CTestDriver m_driver;
    CUiTestWindow m_window;
    std::vector<std::string> m_log;
    std::unique_ptr<CComposeTextArea> m_area;
};

// --- Placement and layout ---

struct SPlacementCase
{
    const char* name;
    // A break is an item of its own, with width 0, and counts in GetGlyphCount.
    std::vector<int> widths; // glyphs written in order; 0 is a line break
    RECT last;               // where the last one lies
};

// Joins the fixture with gtest's parameter access, so each case starts from an empty page.
class ComposeTextAreaPlacement : public ComposeTextArea, public testing::WithParamInterface<SPlacementCase>
{};

TEST_P(ComposeTextAreaPlacement, PlacesTheNewGlyph)
{
    for (int width : GetParam().widths) {
        if (width == 0) {
            m_area->InsertLineBreak();
        } else {
            ASSERT_TRUE(AddGlyph(width));
        }
    }
    // Everything was written at the end, so the newest item has the highest index and the cursor
    // stands behind it.
    EXPECT_EQ(GetParam().last, PositionOf(m_area->GetGlyphCount() - 1));
    EXPECT_EQ(m_area->GetGlyphCount(), m_area->GetCursor());
}

// Lines start at multiples of 44. 185 + 199 = 384 stays below 385, while 185 + 200 = 385 already
// moves to the second line. A glyph too wide for any line moves down once and then sticks out, as
// 400 does. A break lies at the start of the line it opens, so two breaks put the next glyph at
// 88. The lambda turns each name into the test's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeTextAreaPlacement,
    testing::Values(SPlacementCase{"FirstGlyphAtOrigin", {30}, RECT{0, 0, 30, 39}},
                    SPlacementCase{"NextOnTheLine", {30, 20}, RECT{30, 0, 50, 39}},
                    // The new glyph must end strictly inside the line.
                    SPlacementCase{"EndingOneShortStays", {185, 199}, RECT{185, 0, 384, 39}},
                    SPlacementCase{"EndingAtTheLineWidthMoves", {185, 200}, RECT{0, 44, 200, 83}},
                    SPlacementCase{"WiderThanTheLineOverhangs", {10, 400}, RECT{0, 44, 400, 83}},
                    SPlacementCase{"BreakFirstLeavesTheFirstLineEmpty", {0}, RECT{0, 44, 0, 83}},
                    SPlacementCase{"GlyphAfterABreakStartsItsLine", {30, 0, 25}, RECT{0, 44, 25, 83}},
                    SPlacementCase{"TwoBreaksLeaveAnEmptyLine", {30, 0, 0, 25}, RECT{0, 88, 25, 127}}),
    [](const testing::TestParamInfo<SPlacementCase>& param) { return std::string(param.param.name); });

// Placing a new glyph and laying out existing ones treat the line's edge differently: a new glyph
// must end before 385, but one that is laid out again may end exactly there. Making both rules the
// same would break this test or the placement cases.
TEST_F(ComposeTextArea, LayoutKeepsAGlyphEndingAtTheLineWidthOnItsLine)
{
    ASSERT_TRUE(AddGlyph(100));
    ASSERT_TRUE(AddGlyph(10));
    ASSERT_TRUE(AddGlyph(85));
    ASSERT_TRUE(AddGlyph(200)); // 195 + 200 passes the line width: second line
    ASSERT_EQ((RECT{0, 44, 200, 83}), PositionOf(3));

    // Deleting the 10-pixel glyph lays the rest out again: 185 + 200 is exactly the line width.
    m_area->MoveCursor(CURSOR_LEFT);
    m_area->MoveCursor(CURSOR_LEFT);
    // The cursor has gone from 4 to 2, so the item at index 1, the 10-pixel glyph, is the one
    // removed.
    m_area->DeleteBeforeCursor();
    ASSERT_EQ(3, m_area->GetGlyphCount());
    EXPECT_EQ((RECT{100, 0, 185, 39}), PositionOf(1));
    EXPECT_EQ((RECT{185, 0, kLineWidth, 39}), PositionOf(2));
}

// An insertion at the cursor pushes the later items along and lays them out afresh, and the cursor
// ends up behind the new item.
TEST_F(ComposeTextArea, InsertingInTheMiddleMovesTheRestOn)
{
    ASSERT_TRUE(AddGlyph(200));
    ASSERT_TRUE(AddGlyph(150));
    m_area->MoveCursor(CURSOR_LEFT);
    // Goes in at index 1, between the two glyphs, and leaves the cursor at 2.
    ASSERT_TRUE(AddGlyph(50)); // 200 + 50, then 250 + 150 does not fit
    EXPECT_EQ(2, m_area->GetCursor());
    EXPECT_EQ((RECT{200, 0, 250, 39}), PositionOf(1));
    EXPECT_EQ((RECT{0, 44, 150, 83}), PositionOf(2));

    m_area->MoveCursor(CURSOR_LEFT);
    m_area->InsertLineBreak(); // after the 200-pixel glyph: the rest follows it onto the next line
    EXPECT_EQ(2, m_area->GetCursor());
    EXPECT_EQ((RECT{0, 44, 0, 83}), PositionOf(1));
    EXPECT_EQ((RECT{0, 44, 50, 83}), PositionOf(2));
    // The earlier wrap is not kept: 50 + 150 = 200 fits, so both glyphs now share the second line.
    EXPECT_EQ((RECT{50, 44, 200, 83}), PositionOf(3));
}

// --- Length limit ---

struct SLimitCase
{
    const char* name;
    int breaks; // line breaks written before the glyph
    int filler; // the width of a glyph written after them, 0 for none
    // Whether a further 30-pixel glyph is accepted after the breaks and the filler.
    bool taken;
};

class ComposeTextAreaLimit : public ComposeTextArea, public testing::WithParamInterface<SLimitCase>
{};

// A refused glyph must leave the page untouched and tell the user; an accepted one must land on
// the expected line without a notice.
TEST_P(ComposeTextAreaLimit, RefusesTheEleventhLineWithANotice)
{
    for (int i = 0; i < GetParam().breaks; ++i) {
        m_area->InsertLineBreak();
    }
    if (GetParam().filler != 0) {
        ASSERT_TRUE(AddGlyph(GetParam().filler));
    }
    // Also the index the new glyph gets if it is taken.
    const int count = m_area->GetGlyphCount();
    const int undo = m_area->GetUndoCount();
    const std::vector<BYTE> before = RecordOf(*m_area);

    EXPECT_EQ(GetParam().taken, AddGlyph(30));
    // Lets queued work run before the top screen is examined; otherwise a missing notice would
    // prove nothing.
    m_driver.PumpUntilIdle();
    if (GetParam().taken) {
        // Nine breaks lead to the tenth line, whose top is 9 x 44 = 396.
        EXPECT_EQ(GetParam().breaks * 44, PositionOf(count).top);
        EXPECT_EQ(nullptr, TopNotice());
        return;
    }
    EXPECT_EQ(before, RecordOf(*m_area)); // content and cursor as before
    EXPECT_EQ(undo, m_area->GetUndoCount());
    // Must be fatal, because the next lines call through the pointer.
    ASSERT_NE(nullptr, TopNotice());
    // Wrapped in strings so that the characters are compared and not the addresses.
    EXPECT_EQ(std::u16string(u"입력 길이가 초과 되었습니다"), std::u16string(TopNotice()->GetText()));
    EXPECT_EQ(std::u16string(u"알림"), std::u16string(TopNotice()->GetTitle()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ComposeTextAreaLimit,
                         testing::Values(SLimitCase{"FirstLine", 0, 0, true},
                                         SLimitCase{"TenthLine", 9, 0, true},
                                         SLimitCase{"TenthLineFull", 9, 354, true},
                                         // 370 + 30 does not end inside the line: the eleventh.
                                         SLimitCase{"EleventhLine", 9, 370, false}),
                         [](const testing::TestParamInfo<SLimitCase>& param) {
                             return std::string(param.param.name);
                         });

// Breaks and spaces go through the same limit as handwriting, though their calls return nothing,
// so the counts are what shows a refusal.
TEST_F(ComposeTextArea, LengthLimitRefusesBreaksAndSpacesToo)
{
    for (int i = 0; i < 9; ++i) {
        m_area->InsertLineBreak();
    }
    m_area->InsertLineBreak(); // the eleventh line
    EXPECT_EQ(9, m_area->GetGlyphCount());
    EXPECT_EQ(9, m_area->GetCursor());
    // One entry for each of the nine accepted breaks and none for the refused one.
    EXPECT_EQ(9, m_area->GetUndoCount());

    // A space fits on the tenth line until the line is full.
    ASSERT_TRUE(AddGlyph(370));
    m_area->MoveCursor(CURSOR_RIGHT); // 370 + 16 does not end inside 385: eleventh line
    // Nine breaks and the wide glyph; the space was not added.
    EXPECT_EQ(10, m_area->GetGlyphCount());
    EXPECT_EQ(10, m_area->GetCursor());
}

// --- Cursor ---

TEST_F(ComposeTextArea, CursorMovesAndRightPastTheEndAppendsASpace)
{
    m_area->MoveCursor(CURSOR_LEFT); // at 0 already
    EXPECT_EQ(0, m_area->GetCursor());
    m_area->MoveCursor(CURSOR_RIGHT);
    ASSERT_EQ(1, m_area->GetGlyphCount());
    EXPECT_EQ((RECT{0, 0, 16, 39}), PositionOf(0));
    EXPECT_EQ(1, m_area->GetCursor());
    // A space is a glyph without stroke points, so there is nothing to draw.
    EXPECT_EQ(0, m_area->GetGlyph(0).data.points.GetSize());

    ASSERT_TRUE(AddGlyph(30));
    m_area->MoveCursor(CURSOR_LEFT);
    m_area->MoveCursor(CURSOR_LEFT);
    EXPECT_EQ(0, m_area->GetCursor());
    m_area->MoveCursor(CURSOR_RIGHT);
    EXPECT_EQ(1, m_area->GetCursor());
    EXPECT_EQ(2, m_area->GetGlyphCount()); // inside the text no space is added
    m_area->MoveCursor(CURSOR_RIGHT);
    // The call before reached the end at 2, so this one appends. The text then ends at 16 + 30 =
    // 46, which is where the new space starts.
    m_area->MoveCursor(CURSOR_RIGHT);
    EXPECT_EQ(3, m_area->GetGlyphCount());
    EXPECT_EQ(3, m_area->GetCursor());
    EXPECT_EQ((RECT{46, 0, 62, 39}), PositionOf(2));
}

TEST_F(ComposeTextArea, DeleteBeforeCursorRemovesOneGlyphAndLaysOut)
{
    m_area->DeleteBeforeCursor(); // nothing at 0
    // A delete with nothing before the cursor must not leave an empty entry that an undo would
    // have to step through.
    EXPECT_EQ(0, m_area->GetUndoCount());

    ASSERT_TRUE(AddGlyph(30));
    ASSERT_TRUE(AddGlyph(40));
    ASSERT_TRUE(AddGlyph(50));
    m_area->MoveCursor(CURSOR_LEFT);
    m_area->DeleteBeforeCursor();
    // The cursor stood at 2, so the 40-pixel glyph at index 1 went and the cursor dropped by one.
    // The last glyph closes the gap and starts at 30.
    EXPECT_EQ(1, m_area->GetCursor());
    ASSERT_EQ(2, m_area->GetGlyphCount());
    EXPECT_EQ((RECT{30, 0, 80, 39}), PositionOf(1));
}

struct SHitCase
{
    POINT point; // relative to the area
    int cursor;
};

// The nearest gap between items wins: a point up to and including a glyph's middle gives the gap
// before it, a point beyond gives the gap after it. The second glyph spans 30 to 70, so its middle
// is text x 50, which is area x 70.
TEST_F(ComposeTextArea, PenDownPlacesTheCursor)
{
    ASSERT_TRUE(AddGlyph(30)); // text (0..30, 0..39), area (20..50, 2..41)
    ASSERT_TRUE(AddGlyph(40)); // (30..70)
    m_area->InsertLineBreak();
    ASSERT_TRUE(AddGlyph(20)); // (0..20, 44..83)
    const std::vector<SHitCase> cases = {
        {{20 + 10, 10}, 0},  // left half of the first glyph
        {{20 + 16, 10}, 1},  // right half
        {{20 + 50, 10}, 1},  // exactly the middle of the second stays before it
        {{20 + 51, 10}, 2},  // past the middle
        {{20 + 200, 10}, 2}, // right of the first line: before the break that starts the second
        {{20 + 15, 60}, 4},  // right half of the glyph on the second line
        {{20 + 5, 300}, 4},  // below everything: the end
    };
    for (const SHitCase& hit : cases) {
        // Asks for the hit test alone first, then sends a real press and release, so the two ways
        // must agree. No sticker is on the page that could catch the pen instead.
        EXPECT_EQ(hit.cursor, m_area->HitTestCursor(hit.point.x, hit.point.y)) << hit.point;
        m_area->OnPenDown(&hit.point);
        m_area->OnPenUp(&hit.point);
        EXPECT_EQ(hit.cursor, m_area->GetCursor()) << hit.point;
    }
}

// The rectangle has no width and gives only the line's height range. It belongs to the item before
// the cursor, so behind a break it is already the line that the break opens, and on an empty page
// or at 0 it is the first line.
TEST_F(ComposeTextArea, CursorLineRectFollowsTheGlyphBeforeTheCursor)
{
    RECT line{};
    EXPECT_EQ((RECT{0, 0, 0, 39}), *m_area->GetCursorLineRect(&line));
    ASSERT_TRUE(AddGlyph(30));
    m_area->InsertLineBreak();
    m_area->InsertLineBreak();
    ASSERT_TRUE(AddGlyph(30));
    EXPECT_EQ((RECT{0, 88, 0, 127}), *m_area->GetCursorLineRect(&line));
    m_area->MoveCursor(CURSOR_LEFT);
    EXPECT_EQ((RECT{0, 88, 0, 127}), *m_area->GetCursorLineRect(&line)); // the second break
    m_area->MoveCursor(CURSOR_LEFT);
    // The cursor is at 2, behind the first break, which lies on the second line.
    EXPECT_EQ((RECT{0, 44, 0, 83}), *m_area->GetCursorLineRect(&line));
    m_area->MoveCursor(CURSOR_LEFT);
    EXPECT_EQ((RECT{0, 0, 0, 39}), *m_area->GetCursorLineRect(&line));
}

// --- History ---

TEST_F(ComposeTextArea, UndoAndRedoWalkTheEditsBackAndForth)
{
    ASSERT_TRUE(AddGlyph(30));
    ASSERT_TRUE(AddGlyph(40));
    EXPECT_EQ(0, m_area->GetUndoCount()); // handwriting makes no entry
    m_area->InsertLineBreak();            // entry 1
    m_area->MoveCursor(CURSOR_RIGHT);     // a space: entry 2
    m_area->MoveCursor(CURSOR_LEFT);
    m_area->MoveCursor(CURSOR_LEFT);
    m_area->DeleteBeforeCursor(); // the 40-pixel glyph: entry 3
    // Break, space and deletion make one entry each; the cursor moves between them make none.
    ASSERT_EQ(3, m_area->GetUndoCount());
    const std::vector<BYTE> edited = RecordOf(*m_area);
    ASSERT_EQ(3, m_area->GetGlyphCount());

    // The deleted glyph had index 1, so it returns between the first glyph and the break, and the
    // cursor goes to 2 wherever it stood before.
    m_area->Undo(); // the glyph is back at its index, the cursor after it
    EXPECT_EQ(4, m_area->GetGlyphCount());
    EXPECT_EQ(2, m_area->GetCursor());
    EXPECT_EQ((RECT{30, 0, 70, 39}), PositionOf(1));
    m_area->Undo(); // the space goes
    EXPECT_EQ(3, m_area->GetGlyphCount());
    EXPECT_EQ(3, m_area->GetCursor());
    m_area->Undo(); // the break goes
    EXPECT_EQ(2, m_area->GetGlyphCount());
    EXPECT_EQ(2, m_area->GetCursor());
    m_area->Undo(); // nothing left
    EXPECT_EQ(0, m_area->GetUndoCount());
    // Undone entries move to the redo list, so the two counts still add up to 3 here.
    EXPECT_EQ(3, m_area->GetRedoCount());

    m_area->Redo();
    m_area->Redo();
    m_area->Redo();
    // The record includes the cursor, so redoing has to restore the cursor as well as the glyphs.
    EXPECT_EQ(edited, RecordOf(*m_area));
    EXPECT_EQ(3, m_area->GetUndoCount());
    EXPECT_EQ(0, m_area->GetRedoCount());
    m_area->Redo(); // nothing left
    EXPECT_EQ(edited, RecordOf(*m_area));

    // A new edit ends the chance to redo.
    m_area->Undo();
    // One entry waited in the redo list after the undo. It was made for content that this break
    // changes, so it has to go.
    m_area->InsertLineBreak();
    EXPECT_EQ(0, m_area->GetRedoCount());
    m_area->ClearHistory();
    EXPECT_EQ(0, m_area->GetUndoCount());
}

TEST_F(ComposeTextArea, TwoDragsOfOneStickerUndoOneAtATime)
{
    // The area keeps the pointer it is given, and the test keeps ownership, so the image must live
    // as long as the area draws the sticker.
    const std::unique_ptr<CImage> image = MakeSolidImage(30, 20, 0x0000FF);
    m_area->AddSticker(image.get(), 841);
    ASSERT_EQ(1, m_area->GetStickerCount());
    // A new sticker starts at (50, 50) and takes the size of its picture, here 30 by 20.
    EXPECT_EQ((RECT{50, 50, 80, 70}), m_area->GetSticker(0).data.position);

    Drag(*m_area, POINT{55, 55}, POINT{105, 75});   // to (100, 70)
    Drag(*m_area, POINT{105, 75}, POINT{205, 175}); // to (200, 170)
    EXPECT_EQ((RECT{200, 170, 230, 190}), m_area->GetSticker(0).data.position);
    // One for adding the sticker and one for each drag. The pen moves in between make no entries
    // of their own.
    EXPECT_EQ(3, m_area->GetUndoCount());

    m_area->Undo();
    EXPECT_EQ((POINT{100, 70}), TopLeftOf(m_area->GetSticker(0)));
    m_area->Undo();
    EXPECT_EQ((POINT{50, 50}), TopLeftOf(m_area->GetSticker(0)));
    m_area->Undo();
    EXPECT_EQ(0, m_area->GetStickerCount());

    m_area->Redo();
    ASSERT_EQ(1, m_area->GetStickerCount());
    EXPECT_EQ((POINT{50, 50}), TopLeftOf(m_area->GetSticker(0)));
    m_area->Redo();
    EXPECT_EQ((POINT{100, 70}), TopLeftOf(m_area->GetSticker(0)));
    m_area->Redo();
    EXPECT_EQ((RECT{200, 170, 230, 190}), m_area->GetSticker(0).data.position);

    // A tap without movement is a move to the same place.
    Drag(*m_area, POINT{210, 175}, POINT{210, 175});
    // The tap has its own entry, so the first undo after it leaves the sticker at (200, 170) and
    // only the second takes back a real drag.
    EXPECT_EQ(4, m_area->GetUndoCount());
    m_area->Undo();
    EXPECT_EQ((POINT{200, 170}), TopLeftOf(m_area->GetSticker(0)));
    m_area->Undo();
    EXPECT_EQ((POINT{100, 70}), TopLeftOf(m_area->GetSticker(0)));
}

// The delete mark starts at the sticker's right edge and top, here (80, 50). It answers the pen
// although the display flags set by MakeArea do not show it. A sticker's index is also its place
// in the stack, with the highest on top.
TEST_F(ComposeTextArea, StickerDeletesThroughItsMarkAndComesBackInPlace)
{
    SIZE mark{};
    ASSERT_NE(nullptr, GetSourceImage(kImageComposeDeleteMark, 0xF3F3F3));
    GetSourceImage(kImageComposeDeleteMark, 0xF3F3F3)->GetSize(&mark);
    // The points below are taken from the mark's middle, so the picture must be large enough for
    // the middle to lie inside it.
    ASSERT_GT(mark.cx, 2);
    ASSERT_GT(mark.cy, 2);
    const std::unique_ptr<CImage> red = MakeSolidImage(30, 20, 0x0000FF);
    const std::unique_ptr<CImage> green = MakeSolidImage(30, 20, 0x00FF00);
    m_area->AddSticker(red.get(), 841);
    m_area->AddSticker(green.get(), 843);
    // Both stickers lie at (50, 50) at this point, so the pen gets the one added last. The drag
    // clears the way to the red one.
    Drag(*m_area, POINT{55, 55}, POINT{55, 155}); // the green one, on top, to (50, 150)
    ASSERT_EQ(green.get(), m_area->GetSticker(1).stickerImage);

    // Out of the mark before the pen comes up: nothing is deleted.
    const POINT inMark{80 + mark.cx / 2, 50 + mark.cy / 2}; // the red sticker's mark
    const POINT outside{80 + mark.cx + 40, 50};
    ASSERT_EQ(1, m_area->OnPenDown(&inMark));
    ASSERT_EQ(1, m_area->OnPenMove(&outside));
    // Going back into the mark does not make up for having left it: the release that follows
    // deletes nothing.
    m_area->OnPenMove(&inMark);
    m_area->OnPenUp(&inMark);
    EXPECT_EQ(2, m_area->GetStickerCount());

    ASSERT_EQ(1, m_area->OnPenDown(&inMark));
    ASSERT_EQ(1, m_area->OnPenUp(&inMark));
    ASSERT_EQ(1, m_area->GetStickerCount());
    EXPECT_EQ(green.get(), m_area->GetSticker(0).stickerImage);

    // The entry remembers the index, so the red sticker returns at 0 and not on top at 1.
    m_area->Undo(); // back under the green one
    ASSERT_EQ(2, m_area->GetStickerCount());
    EXPECT_EQ(red.get(), m_area->GetSticker(0).stickerImage);
    EXPECT_EQ((RECT{50, 50, 80, 70}), m_area->GetSticker(0).data.position);
    m_area->Redo();
    ASSERT_EQ(1, m_area->GetStickerCount());
    EXPECT_EQ(green.get(), m_area->GetSticker(0).stickerImage);
}

// History entries refer to items by place, and those places may be gone once other content has
// been read in. Such entries must disappear without touching the new page.
TEST_F(ComposeTextArea, HistoryNeverReachesPastReplacedContent)
{
    const std::unique_ptr<CImage> image = MakeSolidImage(30, 20, 0x0000FF);
    ASSERT_TRUE(AddGlyph(30));
    ASSERT_TRUE(AddGlyph(30));
    m_area->InsertLineBreak();
    m_area->AddSticker(image.get(), 841);
    Drag(*m_area, POINT{55, 55}, POINT{105, 75});
    m_area->DeleteBeforeCursor(); // the break
    m_area->Undo();               // the break back: one entry waits in the redo list
    // Four edits made entries: the break, the sticker, the drag and the deletion. The undo moved
    // the last of them to the redo list.
    ASSERT_EQ(3, m_area->GetUndoCount());
    ASSERT_EQ(1, m_area->GetRedoCount());

    // The page is emptied and an empty page is read in under the history.
    m_area->Release();
    // A record with zero glyphs and the cursor at 0, which is what an empty page writes.
    const BYTE empty[8] = {};
    ASSERT_TRUE(m_area->ReadRecord(empty, sizeof empty));
    m_area->Redo();
    // More undos than the three entries, so the list is also asked once it has run dry.
    for (int i = 0; i < 5; ++i) {
        m_area->Undo();
    }
    EXPECT_EQ(0, m_area->GetGlyphCount());
    EXPECT_EQ(0, m_area->GetStickerCount());
    EXPECT_EQ(0, m_area->GetCursor());
    // Stale entries are dropped altogether; they do not wander to the other list, as both counts
    // end at 0.
    EXPECT_EQ(0, m_area->GetUndoCount());
    EXPECT_EQ(0, m_area->GetRedoCount());
}

// The counterpart to the test before: Release empties the page but keeps the history, and as the
// page read back matches it, the old entries still apply.
TEST_F(ComposeTextArea, HistorySurvivesTheSamePageReadBack)
{
    const std::unique_ptr<CImage> image = MakeSolidImage(30, 20, 0x0000FF);
    ASSERT_TRUE(AddGlyph(30));
    m_area->MoveCursor(CURSOR_RIGHT);
    m_area->AddSticker(image.get(), 841);
    Drag(*m_area, POINT{55, 55}, POINT{105, 75});
    const std::vector<BYTE> page = RecordOf(*m_area);

    m_area->Release();
    ASSERT_TRUE(m_area->ReadRecord(page.data(), static_cast<int>(page.size())));
    EXPECT_EQ(page, RecordOf(*m_area));
    m_area->Undo(); // the drag
    EXPECT_EQ((POINT{50, 50}), TopLeftOf(m_area->GetSticker(0)));
    m_area->Undo(); // the sticker
    m_area->Undo(); // the space
    EXPECT_EQ(0, m_area->GetStickerCount());
    EXPECT_EQ(1, m_area->GetGlyphCount());
    // The handwritten glyph stays, since writing it made no entry; only the space behind it was
    // undone.
    EXPECT_EQ(1, m_area->GetCursor());
}

// --- Drawing ---

TEST_F(ComposeTextArea, PaintShowsGlyphsCursorAndStickersWithMarks)
{
    const std::unique_ptr<CImage> line = MakeSolidImage(kAreaWidth, 1, 0x808080);
    m_area->SetBackground(line.get(), COMPOSE_BACKGROUND_LINES);
    ASSERT_TRUE(AddGlyph(30));
    const std::unique_ptr<CImage> sticker = MakeSolidImage(30, 20, 0x00FF00);
    m_area->AddSticker(sticker.get(), 841);

    // The surface is 10 pixels larger and the area is painted at (5, 5), so a drawing step that
    // ignored the offset would miss the pixels tested.
    CTestSurface surface(kAreaWidth + 10, kAreaHeight + 10, kPaper);
    RECT clip{5, 5, 5 + kAreaWidth, 5 + kAreaHeight};
    m_area->Paint(surface.GetDC(), &clip, 5, 5);
    // The stroke at y 20 from x 2 to 28 of the glyph, the glyph at the text origin (20, 2).
    EXPECT_EQ(kInk, surface.GetPixel(5 + 20 + 15, 5 + 2 + 20));
    EXPECT_EQ(kPaper, surface.GetPixel(5 + 20 + 15, 5 + 2 + 5)); // the key colour is left out
    // The cursor bar after the glyph: 3 pixels wide, the glyph's height.
    EXPECT_EQ(kComposeCursorColour, surface.GetPixel(5 + 20 + 30, 5 + 2 + 1));
    // The bar covers x 30 to 32 and y 0 to 38 of the text; this is its last pixel at the lower
    // right, and x 33 is the first beside it.
    EXPECT_EQ(kComposeCursorColour, surface.GetPixel(5 + 20 + 32, 5 + 2 + 38));
    EXPECT_NE(kComposeCursorColour, surface.GetPixel(5 + 20 + 33, 5 + 2 + 10));
    // Lines every 44 pixels.
    EXPECT_EQ(0x808080u, surface.GetPixel(5 + 300, 5 + 44));
    EXPECT_EQ(0x808080u, surface.GetPixel(5 + 300, 5 + 88));
    EXPECT_EQ(kPaper, surface.GetPixel(5 + 300, 5 + 45));
    // Stickers ignore the text margins: (60, 60) lies in the area's rectangle from (50, 50) to
    // (80, 70).
    EXPECT_EQ(0x00FF00u, surface.GetPixel(5 + 60, 5 + 60));
    // The delete mark only with display flag bit 1.
    const COLORREF withoutMark = surface.GetPixel(5 + 80 + 3, 5 + 50 + 3);
    // Painted again over the same surface with one more flag, so a changed pixel at (83, 53), just
    // right of the sticker, can only come from the mark.
    m_area->SetDisplayFlags(COMPOSE_SHOW_CURSOR | COMPOSE_SHOW_DELETE_MARKS);
    m_area->Paint(surface.GetDC(), &clip, 5, 5);
    EXPECT_NE(withoutMark, surface.GetPixel(5 + 80 + 3, 5 + 50 + 3));
}

TEST_F(ComposeTextArea, PaintDrawsNothingOutsideItsClip)
{
    ASSERT_TRUE(AddGlyph(30));
    CTestSurface surface(kAreaWidth, kAreaHeight, kPaper);
    // The stroke lies at y 22, above the clip, and must not show. The cursor bar reaches down to y
    // 40, so its lower part must.
    RECT clip{0, 30, kAreaWidth, kAreaHeight}; // leaves out the top of the glyph
    m_area->Paint(surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(kPaper, surface.GetPixel(20 + 15, 2 + 20));
    EXPECT_EQ(kComposeCursorColour, surface.GetPixel(20 + 31, 2 + 35));
}

// Backgrounds are repeated at steps of the line height. With a height of 0 such a loop would never
// advance, so the test passes only if painting returns at all and leaves out the repeated picture.
TEST_F(ComposeTextArea, BackgroundsWithoutHeightEndTheirLoops)
{
    const std::unique_ptr<CImage> top = MakeSolidImage(kAreaWidth, 10, 0x0000FF);
    const std::unique_ptr<CImage> middle = MakeSolidImage(kAreaWidth, 44, 0x00FF00);
    const std::unique_ptr<CImage> bottom = MakeSolidImage(kAreaWidth, 8, 0xFF0000);
    m_area->m_lineHeight = 0;
    m_area->SetPageImages(top.get(), middle.get(), bottom.get());
    CTestSurface surface(kAreaWidth, kAreaHeight, kPaper);
    RECT clip{0, 0, kAreaWidth, kAreaHeight};
    m_area->Paint(surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(0x0000FFu, surface.GetPixel(5, 5));
    // The bottom picture stands at the area's foot, from 440 - 8 = 432 down, so y 437 lies in it
    // even without any lines.
    EXPECT_EQ(0xFF0000u, surface.GetPixel(5, kAreaHeight - 3));
    EXPECT_EQ(kPaper, surface.GetPixel(5, 200));

    m_area->SetBackground(middle.get(), COMPOSE_BACKGROUND_LINES);
    m_area->Paint(surface.GetDC(), &clip, 0, 0);
    // The surface was not cleared in between, so the row is still blank only if neither paint
    // reached it.
    EXPECT_EQ(kPaper, surface.GetPixel(5, 200));
}

TEST_F(ComposeTextArea, CentredPictureIsFittedIntoTheGreyPage)
{
    // Twice as wide as the page: it is halved, once, and stays so.
    const std::unique_ptr<CImage> picture = MakeSolidImage(2 * kAreaWidth, 100, 0x3060C0);
    m_area->SetBackground(picture.get(), COMPOSE_BACKGROUND_CENTRED);
    m_area->SetDisplayFlags(0);
    CTestSurface surface(kAreaWidth, kAreaHeight, kPaper);
    RECT clip{0, 0, kAreaWidth, kAreaHeight};
    m_area->Paint(surface.GetDC(), &clip, 0, 0);
    SIZE size{};
    // Painting has resized the caller's own image, not a copy: 850 by 100 becomes 425 by 50, the
    // proportions kept.
    picture->GetSize(&size);
    EXPECT_EQ(kAreaWidth, size.cx);
    EXPECT_EQ(50, size.cy);
    EXPECT_EQ(kComposeCentredFrame, surface.GetPixel(0, 0));
    EXPECT_EQ(kComposeCentredFrame, surface.GetPixel(200, kAreaHeight - 1));
    // The picture is centred vertically: (440 - 50) / 2 = 195, so it covers rows 195 to 244 and
    // the fill shows at 194 and 245.
    EXPECT_EQ(kComposeExportFill, surface.GetPixel(200, (kAreaHeight - 50) / 2 - 1));
    EXPECT_EQ(0x3060C0u, surface.GetPixel(200, (kAreaHeight - 50) / 2));
    EXPECT_EQ(0x3060C0u, surface.GetPixel(200, (kAreaHeight + 50) / 2 - 1));
    EXPECT_EQ(kComposeExportFill, surface.GetPixel(200, (kAreaHeight + 50) / 2));
}

// Gives read access to a bitmap's pixels by selecting it into a memory DC for the reader's
// lifetime. It does not delete the bitmap, which has to outlive the reader.
class CBitmapReader
{
public:
    explicit CBitmapReader(HBITMAP bitmap) : m_previous(nullptr)
    {
        CBitmapHandle(bitmap).GetSize(m_size);
        m_dc.CreateCompatibleDC(nullptr);
        m_previous = m_dc.SelectBitmap(bitmap);
    }
    // Puts the earlier bitmap back before the DC goes. A bitmap can be selected into only one DC
    // at a time, so it would otherwise stay tied up.
    ~CBitmapReader() { m_dc.SelectBitmap(m_previous); }
    // A copy would restore the earlier bitmap a second time.
    CBitmapReader(const CBitmapReader&) = delete;
    CBitmapReader& operator=(const CBitmapReader&) = delete;

    SIZE GetSize() const { return m_size; }
    COLORREF GetPixel(int x, int y) const { return m_dc.GetPixel(x, y); }

private:
    CDC m_dc;
    HBITMAP m_previous; // not owned
    SIZE m_size{};
};

TEST_F(ComposeTextArea, RenderToBitmapDrawsThePageWithoutCursorOrMarks)
{
    const std::unique_ptr<CImage> top = MakeSolidImage(kAreaWidth, 60, 0x0000FF);
    const std::unique_ptr<CImage> middle = MakeSolidImage(kAreaWidth, 44, 0x00FF00);
    const std::unique_ptr<CImage> bottom = MakeSolidImage(kAreaWidth, 8, 0xFF0000);
    m_area->SetPageImages(top.get(), middle.get(), bottom.get());
    // Both flags are on, to show that the rendered page leaves out the cursor and the marks
    // whatever the screen shows.
    m_area->SetDisplayFlags(COMPOSE_SHOW_CURSOR | COMPOSE_SHOW_DELETE_MARKS);
    ASSERT_TRUE(AddGlyph(30));

    {
        // 60 - 2 + 39 + 8 + 44: the top picture, the glyph lines, the bottom picture, a line more.
        const CBitmapReader page(m_area->RenderToBitmap());
        EXPECT_EQ(kAreaWidth, page.GetSize().cx);
        EXPECT_EQ(149, page.GetSize().cy);
        // From here down: the top picture to y 59, then the middle one, and the bottom one in the
        // last 8 rows, from 141 to 148.
        EXPECT_EQ(0x0000FFu, page.GetPixel(5, 5));
        EXPECT_EQ(0x00FF00u, page.GetPixel(5, 100));
        EXPECT_EQ(0xFF0000u, page.GetPixel(5, 145));
        EXPECT_EQ(kInk, page.GetPixel(20 + 15, 2 + 20));
        // The cursor bar would cover x 50 to 52 here, and the top picture shows through instead.
        EXPECT_EQ(0x0000FFu, page.GetPixel(20 + 31, 2 + 20)); // no cursor bar
    }

    // A sticker lower than the last glyph: the height follows it, cut to whole lines.
    const std::unique_ptr<CImage> sticker = MakeSolidImage(30, 20, 0x00FFFF);
    m_area->AddSticker(sticker.get(), 841);
    Drag(*m_area, POINT{55, 55}, POINT{55, 285}); // (50, 280) to (80, 300)
    const CBitmapReader page(m_area->RenderToBitmap());
    // The sticker ends at 300, which holds 6 whole lines of 44, or 264. With the other parts that
    // makes 330, enough to contain the sticker's last row.
    EXPECT_EQ(44 * 6 - 2 + 8 + 60, page.GetSize().cy);
    EXPECT_EQ(0x00FFFFu, page.GetPixel(60, 290));
    EXPECT_EQ(0x00FF00u, page.GetPixel(80 + 3, 280 + 3)); // no delete mark
}

// --- Content record ---

TEST_F(ComposeTextArea, RecordReadsBackByteForByte)
{
    const std::unique_ptr<CImage> image = MakeSolidImage(30, 20, 0x0000FF);
    ASSERT_TRUE(AddGlyph(30));
    m_area->InsertLineBreak();
    ASSERT_TRUE(AddGlyph(45));
    m_area->MoveCursor(CURSOR_RIGHT);
    m_area->MoveCursor(CURSOR_LEFT);
    m_area->AddSticker(image.get(), 841);
    Drag(*m_area, POINT{55, 55}, POINT{155, 95});
    const std::vector<BYTE> written = RecordOf(*m_area);
    // The parts are the header of 8 bytes, then 44 bytes for each item and 20 for each stroke
    // point. Breaks and spaces have no points; the dragged sticker takes 84 bytes. Together that
    // is 348.
    ASSERT_EQ(8 + (44 + 40) + 44 + (44 + 40) + 44 + (44 + 40), static_cast<int>(written.size()));

    const std::unique_ptr<CComposeTextArea> reader = MakeArea();
    ASSERT_TRUE(reader->ReadRecord(written.data(), static_cast<int>(written.size())));
    EXPECT_EQ(written, RecordOf(*reader));
    // Four items were written and the cursor stepped back once, so it was saved as 3.
    EXPECT_EQ(3, reader->GetCursor());
    EXPECT_EQ(0, reader->GetUndoCount());

    // The glyphs are drawn again from their points: both pages look the same.
    CTestSurface original(kAreaWidth, kAreaHeight, kPaper);
    CTestSurface read(kAreaWidth, kAreaHeight, kPaper);
    RECT clip{0, 0, kAreaWidth, kAreaHeight};
    m_area->Paint(original.GetDC(), &clip, 0, 0);
    reader->Paint(read.GetDC(), &clip, 0, 0);
    // Every third row is enough to catch the 4-pixel strokes. The columns end at 119, left of the
    // sticker, which the drag took to x 150, so the comparison is about glyphs alone.
    for (int y = 0; y < 100; y += 3) {
        for (int x = 0; x < 120; ++x) {
            ASSERT_EQ(original.GetPixel(x, y), read.GetPixel(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(ComposeTextArea, RecordOfAnEmptyPageIsEightBytes)
{
    const std::vector<BYTE> record = RecordOf(*m_area);
    EXPECT_EQ(std::vector<BYTE>(8, 0), record);
}

TEST_F(ComposeTextArea, RecordOfAGlyphAndADraggedSticker)
{
    CSimpleArray<CStrokePoint> points;
    for (int i = 0; i < 37; ++i) {
        points.Add(CStrokePoint{i * 2, 10 + i % 5, kInk, 6, i == 36 ? 1 : 0});
    }
    ASSERT_TRUE(m_area->InsertHandwriting(points, kUnitFrame, 0, 72));
    const std::unique_ptr<CImage> image = MakeSolidImage(30, 20, 0x0000FF);
    m_area->AddSticker(image.get(), 841);
    Drag(*m_area, POINT{55, 55}, POINT{65, 65});
    // 8 for the header, 44 + 37 x 20 = 784 for the glyph and 84 for the sticker.
    EXPECT_EQ(876, m_area->GetRecordSize());
}

// The saved position and the picture's scale are separate: the position comes from the record, the
// picture is redrawn from the points with the reading area's glyph height.
TEST_F(ComposeTextArea, GlyphKeepsItsSizeAndIsRedrawnAtTheReadersHeight)
{
    // Written 39 tall from a 78-pixel canvas: half size. Read by an area of glyph height 78.
    CSimpleArray<CStrokePoint> points;
    points.Add(CStrokePoint{4, 20, kInk, 4, 0});
    points.Add(CStrokePoint{76, 20, kInk, 4, 1});
    ASSERT_TRUE(m_area->InsertHandwriting(points, RECT{0, 0, 100, 78}, 0, 80));
    // The scale is 39 / 78, so the extent of 80 becomes 40.
    ASSERT_EQ((RECT{0, 0, 40, 39}), PositionOf(0));
    const std::vector<BYTE> written = RecordOf(*m_area);

    const std::unique_ptr<CComposeTextArea> reader = MakeArea(78);
    ASSERT_TRUE(reader->ReadRecord(written.data(), static_cast<int>(written.size())));
    // The place in the line stays 40 by 39 although the glyph is now drawn at 78 / 78, its full
    // size.
    EXPECT_EQ((RECT{0, 0, 40, 39}), reader->GetGlyph(0).data.position);
    CTestSurface original(kAreaWidth, 60, kPaper);
    CTestSurface read(kAreaWidth, 60, kPaper);
    RECT clip{0, 0, kAreaWidth, 60};
    m_area->Paint(original.GetDC(), &clip, 0, 0);
    reader->Paint(read.GetDC(), &clip, 0, 0);
    // The stroke at y 20 of the canvas: y 10 at half size, y 20 at full size.
    EXPECT_EQ(kInk, original.GetPixel(20 + 10, 2 + 10));
    EXPECT_EQ(kPaper, original.GetPixel(20 + 10, 2 + 20));
    EXPECT_EQ(kInk, read.GetPixel(20 + 10, 2 + 20));
    EXPECT_EQ(kPaper, read.GetPixel(20 + 10, 2 + 10));
}

// A record of one glyph with one point and the given position and source rectangle.
std::vector<BYTE> MakeGlyphRecord(RECT position, RECT source, CStrokePoint point = {5, 5, kInk, 4, 1})
{
    std::vector<BYTE> record;
    // Appends 32 bits with the lowest byte first. The cast to an unsigned type comes before the
    // shift so that negative values give their plain bit pattern.
    auto put = [&record](LONG value) {
        for (int shift = 0; shift < 32; shift += 8) {
            record.push_back(static_cast<BYTE>(static_cast<DWORD>(value) >> shift));
        }
    };
    put(1);
    // The first word is the number of glyphs, this second one the cursor, placed behind the only
    // glyph.
    put(1);
    // Eleven words make the 44-byte item, the last of them the number of points that follow.
    for (LONG word :
         std::initializer_list<LONG>{position.left, position.top, position.right, position.bottom, 0L, 0L,
                                     source.left, source.top, source.right, source.bottom, 1L}) {
        put(word);
    }
    // Five words for a point. Colour and width are cast because a braced list of LONG does not
    // accept unsigned values without it; a width of 0xFFFFFFFF is thus stored as four 0xFF bytes.
    for (LONG word : std::initializer_list<LONG>{point.x, point.y, static_cast<LONG>(point.colour),
                                                 static_cast<LONG>(point.width), point.strokeEnd}) {
        put(word);
    }
    return record;
}

struct SRecordCase
{
    const char* name;
    RECT position;
    RECT source;
    CStrokePoint point;
    // Whether the area accepts the record.
    bool read;
};

class ComposeTextAreaRecordBounds : public ComposeTextArea, public testing::WithParamInterface<SRecordCase>
{};

// Sizes in a record decide how large a picture is made, so they are checked first, and a refused
// record must leave the present content as it was.
TEST_P(ComposeTextAreaRecordBounds, BoundsGlyphPicturesBeforeMakingThem)
{
    ASSERT_TRUE(AddGlyph(30));
    const std::vector<BYTE> before = RecordOf(*m_area);
    m_area->Release();
    // Shows that the area's own record passes the same checks, and leaves one glyph on the page
    // for the next read.
    ASSERT_TRUE(m_area->ReadRecord(before.data(), static_cast<int>(before.size())));

    const std::vector<BYTE> record =
        MakeGlyphRecord(GetParam().position, GetParam().source, GetParam().point);
    EXPECT_EQ(GetParam().read, m_area->ReadRecord(record.data(), static_cast<int>(record.size())));
    if (!GetParam().read) {
        EXPECT_EQ(before, RecordOf(*m_area));
    } else {
        // Reading adds to what is there and does not replace it, which is why a page is released
        // before another is read in its place.
        EXPECT_EQ(2, m_area->GetGlyphCount());
    }
}

constexpr CStrokePoint kNearPoint{5, 5, kInk, 4, 1};

// A side may be 1024 but not 1025. The huge width is 4000000000, which does not fit a signed
// 32-bit number, so a plain subtraction would go wrong. Equal top and bottom of the source would
// mean dividing by a height of 0. At 39 / 277 a coordinate of 14545 comes to about 2047.9, within
// 2048, and 14550 to about 2048.6, beyond it; the pen of 7280 comes to about 1025.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeTextAreaRecordBounds,
    testing::Values(
        SRecordCase{"Ordinary", RECT{0, 0, 30, 39}, RECT{0, 330, 200, 607}, kNearPoint, true},
        SRecordCase{"LargestSide", RECT{0, 0, 1024, 1024}, RECT{0, 0, 10, 39}, kNearPoint, true},
        SRecordCase{"TooWide", RECT{0, 0, 1025, 39}, RECT{0, 0, 10, 39}, kNearPoint, false},
        SRecordCase{"TooTall", RECT{0, 0, 30, 1025}, RECT{0, 0, 10, 39}, kNearPoint, false},
        SRecordCase{"HugeWidth", RECT{-2000000000, 0, 2000000000, 39}, RECT{0, 0, 10, 39}, kNearPoint, false},
        SRecordCase{"NegativeWidth", RECT{30, 0, 0, 39}, RECT{0, 0, 10, 39}, kNearPoint, false},
        SRecordCase{"StrokesWithoutCanvasHeight", RECT{0, 0, 30, 39}, RECT{0, 330, 10, 330}, kNearPoint,
                    false},
        // Strokes within twice the largest side of the picture at this area's scale (39 / 277).
        SRecordCase{
            "FarestStroke", RECT{0, 0, 30, 39}, RECT{0, 330, 10, 607}, {14545, -14545, kInk, 4, 1}, true},
        SRecordCase{
            "StrokeTooFarRight", RECT{0, 0, 30, 39}, RECT{0, 330, 10, 607}, {14550, 5, kInk, 4, 1}, false},
        SRecordCase{
            "StrokeTooFarUp", RECT{0, 0, 30, 39}, RECT{0, 330, 10, 607}, {5, -14550, kInk, 4, 1}, false},
        SRecordCase{"PenTooWide", RECT{0, 0, 30, 39}, RECT{0, 330, 10, 607}, {5, 5, kInk, 7280, 1}, false},
        SRecordCase{"PenWidthNegativeWord",
                    RECT{0, 0, 30, 39},
                    RECT{0, 330, 10, 607},
                    {5, 5, kInk, 0xFFFFFFFFu, 1},
                    false}),
    [](const testing::TestParamInfo<SRecordCase>& param) { return std::string(param.param.name); });

TEST_F(ComposeTextArea, RecordAskingTooManyPixelsIsRefused)
{
    // Five glyphs of 1024 x 1024: each within the side limit, together past the budget.
    std::vector<BYTE> record = MakeGlyphRecord(RECT{0, 0, 1024, 1024}, RECT{0, 0, 10, 39});
    // Everything after the 8-byte header, so it can be repeated as further glyphs.
    const std::vector<BYTE> item(record.begin() + 8, record.end());
    for (int i = 1; i < 5; ++i) {
        record.insert(record.end(), item.begin(), item.end());
    }
    // The lowest byte of the glyph count, which has to agree with the items that follow.
    record[0] = 5;
    EXPECT_FALSE(m_area->ReadRecord(record.data(), static_cast<int>(record.size())));
    // The first four alone would have been accepted, but none of them stays behind when the fifth
    // breaks the budget.
    EXPECT_EQ(0, m_area->GetGlyphCount());
    record[0] = 4; // four fit the budget exactly
    // Takes the fifth item away to match the count. The budget thus holds 4 x 1024 x 1024 =
    // 4194304 pixels.
    record.resize(record.size() - item.size());
    EXPECT_TRUE(m_area->ReadRecord(record.data(), static_cast<int>(record.size())));
    EXPECT_EQ(4, m_area->GetGlyphCount());
}

TEST_F(ComposeTextArea, DamagedRecordIsRefusedWhole)
{
    ASSERT_TRUE(AddGlyph(30));
    const std::unique_ptr<CImage> image = MakeSolidImage(30, 20, 0x0000FF);
    m_area->AddSticker(image.get(), 841);
    const std::vector<BYTE> written = RecordOf(*m_area);
    // Tries every shorter length from 0 up, so the record is cut inside the header, the glyph, its
    // points and the sticker in turn. A fresh reader each time keeps one result from hiding
    // another.
    for (std::size_t size = 0; size < written.size(); ++size) {
        const std::unique_ptr<CComposeTextArea> reader = MakeArea();
        std::vector<BYTE> cut(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(reader->ReadRecord(cut.data(), static_cast<int>(cut.size()))) << size;
        EXPECT_EQ(0, reader->GetGlyphCount() + reader->GetStickerCount()) << size;
    }
    std::vector<BYTE> badCursor = written;
    // The lowest byte of the cursor word. With one glyph the cursor can be 0 or 1, so 2 points
    // past the content.
    badCursor[4] = 2; // one glyph
    EXPECT_FALSE(m_area->ReadRecord(badCursor.data(), static_cast<int>(badCursor.size())));
}

// --- Strokes inserted from the canvas ---

// The write-mode screen's canvas: frame (19, 330)-(460, 607), 277 tall against 39-pixel glyphs.
class StrokeCanvasInsert : public ComposeTextArea
{
protected:
    void SetUp() override
    {
        // The area must exist before the canvas is given a pointer to it below.
        ComposeTextArea::SetUp();
        m_canvas.SetFrame(RECT{19, 330, 460, 607});
        m_canvas.SetMode(STROKE_MODE_WRITE);
        m_canvas.SetPenColour(kInk);
        m_canvas.m_penWidth = 15;
        m_canvas.SetTargetTextArea(m_area.get());
    }
    void TearDown() override
    {
        // The canvas holds a plain pointer to the area, so it is released before the base class
        // destroys the area.
        m_canvas.Release();
        ComposeTextArea::TearDown();
    }

    // Sends the first point as pen down, the last as pen up and those between as moves, which
    // makes one stroke. The list must not be empty; a tap is the same point given twice.
    void Write(const std::vector<POINT>& points)
    {
        ASSERT_EQ(1, m_canvas.OnPenDown(&points.front()));
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            ASSERT_EQ(1, m_canvas.OnPenMove(&points[i]));
        }
        ASSERT_EQ(1, m_canvas.OnPenUp(&points.back()));
    }
    void ExpectCanvasCleared()
    {
        EXPECT_EQ(0, m_canvas.GetPoints().GetSize());
        EXPECT_EQ(0, m_canvas.GetUndoneCount());
        // A right edge left of the left edge stands for an empty extent. Old limits left in place
        // would widen the next glyph.
        EXPECT_LT(m_canvas.GetExtentRight(), m_canvas.GetExtentLeft());
        m_canvas.Redo(); // nothing to restore
        EXPECT_EQ(0, m_canvas.GetPoints().GetSize());
    }

    CStrokeCanvas m_canvas;
};

TEST_F(StrokeCanvasInsert, TracedStrokeBecomesAGlyphAtTheCursor)
{
    // From x 100 to 200 at y 100 with a 15-pixel pen: extents 85 to 215, 130 wide, scaled by
    // 39 / 277 to 18; the stroke lies at y 14 of the glyph, 2 pixels wide, from x 2 to 16.
    Write({{100, 100}, {150, 100}, {200, 100}});
    m_canvas.InsertIntoTextArea();
    ASSERT_EQ(1, m_area->GetGlyphCount());
    EXPECT_EQ(1, m_area->GetCursor());
    const CComposePageItem& glyph = m_area->GetGlyph(0);
    EXPECT_EQ((RECT{0, 0, 18, 39}), glyph.data.position);
    // Left and right come from the stroke's extent, widened by a full pen width on each side,
    // while top and bottom are those of the canvas frame. This keeps the stroke's height in the
    // line.
    EXPECT_EQ((RECT{85, 330, 215, 607}), glyph.data.source);
    ASSERT_EQ(3, glyph.data.points.GetSize());
    // Stored x values count from the extent's left edge, 100 - 85 = 15, while y is kept as
    // written.
    EXPECT_EQ((CStrokePoint{15, 100, kInk, 15, 0}), glyph.data.points[0]);
    EXPECT_EQ((CStrokePoint{115, 100, kInk, 15, 1}), glyph.data.points[2]);
    ExpectCanvasCleared();

    CTestSurface surface(60, 50, kPaper);
    RECT clip{0, 0, 60, 50};
    // Without this the cursor bar, at x 38 to 40, would fail the check for blank paper beside the
    // glyph.
    m_area->SetDisplayFlags(0);
    m_area->Paint(surface.GetDC(), &clip, 0, 0);
    std::vector<int> inkRows;
    for (int y = 0; y < 45; ++y) {
        if (surface.GetPixel(20 + 9, y) == kInk) {
            // Less the top margin, which gives the row within the glyph. The column is the glyph's
            // middle.
            inkRows.push_back(y - 2);
        }
    }
    ASSERT_FALSE(inkRows.empty());
    // The bounds leave one row of play around y 14 for rounding of the thin line.
    EXPECT_LE(13, inkRows.front());
    EXPECT_GE(15, inkRows.back());
    for (int x = 0; x < 60; ++x) {
        const bool inGlyph = x >= 20 + 1 && x <= 20 + 17;
        if (!inGlyph) {
            EXPECT_EQ(kPaper, surface.GetPixel(x, 2 + 14)) << x;
        }
    }
}

struct STapCase
{
    int penWidth;
    // For a pen of 20 that is 40 x 39 / 277 = 5.63, so 5; rounding to the nearest would give 6.
    int glyphWidth; // 2 x pen width x 39 / 277, truncated
};

TEST_F(StrokeCanvasInsert, TapMakesAGlyphOfTwoPenWidths)
{
    for (const STapCase& tap : {STapCase{10, 2}, STapCase{15, 4}, STapCase{20, 5}, STapCase{30, 8}}) {
        m_canvas.m_penWidth = tap.penWidth;
        Write({{200, 100}, {200, 100}});
        m_canvas.InsertIntoTextArea();
        ASSERT_EQ(1, m_area->GetGlyphCount()) << tap.penWidth;
        EXPECT_EQ(tap.glyphWidth, m_area->GetGlyph(0).GetWidth()) << tap.penWidth;
        // Empties the page again, so that the count is 1 and the glyph has index 0 for the next
        // pen.
        m_area->DeleteBeforeCursor();
    }
}

TEST_F(StrokeCanvasInsert, CanvasIsClearedWhetherTakenOrRefused)
{
    // Nothing written: the text area gets an empty extent and inserts nothing.
    m_canvas.InsertIntoTextArea();
    EXPECT_EQ(0, m_area->GetGlyphCount());

    // Refused by the length limit.
    for (int i = 0; i < 9; ++i) {
        m_area->InsertLineBreak();
    }
    ASSERT_TRUE(AddGlyph(370));
    const std::vector<BYTE> full = RecordOf(*m_area);
    // With the pen on both sides this is 230 wide and scales to 32 pixels, and 370 + 32 does not
    // fit on the tenth line.
    Write({{100, 100}, {300, 120}});
    Write({{100, 150}, {300, 150}});
    // Leaves one stroke that could be redone, so the check below also proves that the undone
    // strokes are dropped.
    m_canvas.Undo();
    m_canvas.InsertIntoTextArea();
    m_driver.PumpUntilIdle();
    EXPECT_EQ(full, RecordOf(*m_area));
    ASSERT_NE(nullptr, TopNotice());
    ExpectCanvasCleared();

    // The next glyph takes its width from its own points only.
    m_area->DeleteBeforeCursor();
    Write({{400, 100}, {420, 100}});
    m_canvas.InsertIntoTextArea();
    ASSERT_EQ(10, m_area->GetGlyphCount());
    // From 385 to 435 the extent is 50 wide and gives 7 pixels. Had the refused stroke's left edge
    // of 85 survived, the glyph would be 49 wide.
    EXPECT_EQ(static_cast<int>((20 + 30) * 39.0f / 277.0f), m_area->GetGlyph(9).GetWidth());
}

TEST_F(StrokeCanvasInsert, WithoutATargetThePointsStay)
{
    m_canvas.SetTargetTextArea(nullptr);
    Write({{100, 100}, {200, 100}});
    m_canvas.InsertIntoTextArea();
    // The canvas is cleared only when there is an area to hand the strokes to, so the writing is
    // not lost here.
    EXPECT_EQ(2, m_canvas.GetPoints().GetSize());
    EXPECT_EQ(0, m_area->GetGlyphCount());
}

} // namespace
