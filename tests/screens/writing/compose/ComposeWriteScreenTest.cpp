// The write-mode screen opened over a page that keeps what comes back: its control tree, the
// member writing characters with the pen on the canvas and inserting them, the key bar, stroke
// undo and redo, the pen chosen on the tool panel, the page scrolled to the cursor, and the page
// handed back as a content record on confirm and nothing on cancel.
#include "screens/writing/compose/ComposeWriteScreen.h"
#include "screens/writing/compose/ComposeRecordArg.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/compose/ComposeTextArea.h"

#include "screens/ScreenTest.h"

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
constexpr RECT kCanvasFrame{19, 330, 460, 607};

std::tuple<LONG, LONG, LONG, LONG> Edges(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The page that opens the write screen and keeps what it hands back.
class CPageReceiver : public CScreen
{
public:
    void OnArgs(CNavArg* argument) override
    {
        ++m_returns;
        m_record.reset();
        if (const auto* page = dynamic_cast<CComposeRecordArg*>(argument)) {
            m_record = page->m_record;
        }
        GetScreenManager()->CompleteTransition();
    }

    int m_returns = 0;
    std::optional<std::vector<BYTE>> m_record;
};

class ComposeWriteScreen : public CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        m_receiver = new CPageReceiver;
        Manager().OpenScreen(m_receiver, nullptr);
        Pump();
    }

    CComposeWriteScreen* Open(const std::vector<BYTE>* record = nullptr)
    {
        auto* screen = new CComposeWriteScreen;
        CComposeRecordArg argument;
        if (record != nullptr) {
            argument.m_record = *record;
        }
        Manager().OpenScreen(screen, record != nullptr ? &argument : nullptr);
        Pump();
        EXPECT_EQ(TopPage(), screen);
        m_receiver->m_returns = 0;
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

    CPageReceiver* m_receiver = nullptr; // owned by the navigation manager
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

} // namespace
