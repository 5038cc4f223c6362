/*
 * Lets the member write on a canvas and insert the result into a ten-line page, then hands the
 * page back as a record. Strokes stay on the canvas until the insert button moves them into the
 * text area, while the key bar edits the text area directly. Undo and redo here act on the canvas,
 * not on the page. Build sets up everything in dependency order, and KeepCursorVisible follows
 * each page edit because the view shows only part of the page.
 */
#include "screens/writing/compose/ComposeWriteScreen.h"

#include "screens/common/PageControls.h"
#include "screens/writing/ToolTabs.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"

#include <iterator>

namespace {

const WCHAR kTitle[] = u"쓰기모드";
// The position of a tab is the index OnKey receives, so the order must follow the COMPOSE_KEY_
// values.
constexpr SToolTab kKeyTabs[] = {{56, 57}, {97, 98}, {146, 147}, {66, 67}};

constexpr int kImagePageFrame = 1079;
constexpr int kImageBoard = 1080;
constexpr int kImageLine = 1067;

// The visible window is 452 by 166, while the page is 440 high, which is why the cursor line has
// to be scrolled into view.
constexpr RECT kPageRect{14, 87, 466, 253};
constexpr int kIndicatorInset = 21;
constexpr int kIndicatorWidth = 9;
constexpr int kPagePanelWidth = 437;
constexpr int kPageHeight = 440;
constexpr int kTextAreaWidth = 425;
constexpr RECT kBoardRect{8, 259, 473, 684};
constexpr RECT kCanvasFrame{19, 330, 460, 607};
constexpr int kButtonTop = 270;
constexpr int kButtonWidth = 107;
constexpr int kButtonHeight = 52;
constexpr RECT kToolPanelRect{8, 607, 471, 667};

// The page of the write mode: ten lines of 39-pixel glyphs 44 pixels apart, 16-pixel spaces.
constexpr int kLineLimit = 10;
constexpr int kSpaceBase = 66;
constexpr int kGlyphHeight = 39;
constexpr int kLeftMargin = 20;
constexpr int kLineHeight = 44;
constexpr int kTopMargin = 2;

CImage* GetImage(int id)
{
    return GetSourceImage(id, kScreenGrey);
}

int GetWidthOf(const RECT& rect)
{
    return rect.right - rect.left;
}

int GetHeightOf(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

void CComposeWriteScreen::OnOpening(const SComposeWriteOpening& opening)
{
    Build(&opening);
}

void CComposeWriteScreen::OnShownAgain()
{
    // Null means there is no opening to read a page from.
    Build(nullptr);
}

// The steps depend on each other: the text area needs its panel, the canvas needs the text area as
// its target, and the tool panel sets the pen of a canvas that is already there. The record is
// read last, once the area has its measures, and only then is there a cursor line to scroll to.
void CComposeWriteScreen::Build(const SComposeWriteOpening* opening)
{
    AddTitleBar();
    AddPageView();
    AddTextArea();
    AddBoard();
    AddButton(m_undoButton, COMPOSE_WRITE_UNDO, 22, 1082, 1083);
    m_undoButton.m_clicked.Set([this] { m_canvas.Undo(); });
    AddButton(m_redoButton, COMPOSE_WRITE_REDO, 143, 1073, 1074);
    m_redoButton.m_clicked.Set([this] { m_canvas.Redo(); });
    AddButton(m_insertButton, COMPOSE_WRITE_INSERT, 351, 1065, 1066);
    m_insertButton.m_clicked.Bind(*this, &CComposeWriteScreen::InsertWritten);
    AddToolPanel();
    AddKeyBar();
    // A page that cannot be read is left out: the member starts on an empty page.
    if (opening != nullptr && !opening->page.empty()) {
        m_textArea.ReadRecord(opening->page.data(), static_cast<int>(opening->page.size()));
    }
    KeepCursorVisible();
    GetScreenManager()->CompleteTransition();
}

void CComposeWriteScreen::AddTitleBar()
{
    m_titleBar.Setup(COMPOSE_WRITE_TITLE_BAR, kTitle, &kCancelButtonImages, &kDoneButtonImages);
    SetBackTitleActions(m_titleBar, [this] { Confirm(); });
    AddChild(&m_titleBar);
}

void CComposeWriteScreen::AddPageView()
{
    const int width = GetWidthOf(kPageRect);
    const int height = GetHeightOf(kPageRect);
    m_pageView.Create(COMPOSE_WRITE_PAGE_VIEW, kPageRect.left, kPageRect.top, width, height);
    m_pageView.m_paintMode = PAINT_OVER_COPY;
    m_pagePanel.Create(COMPOSE_WRITE_PAGE_PANEL, 0, 0, kPagePanelWidth, kPageHeight);
    // The panel stacks a child one pixel below its first-child top: the page starts at the top.
    m_pagePanel.m_firstChildTop = -1;

    m_pageFrameLabel.SetImage(GetImage(kImagePageFrame));
    m_pageFrameLabel.CreateAutoId(kPageRect.left, kPageRect.top, width, height);
    AddChild(&m_pageFrameLabel);

    m_pageView.SetContent(&m_pagePanel);
    AddChild(&m_pageView);

    // The position is relative to the view, its parent: 452 - 21 puts it at x 431, and 9 pixels of
    // width end it at 440, 12 short of the view's right edge.
    m_indicator.CreateAutoId(width - kIndicatorInset, 0, kIndicatorWidth, height);
    m_indicator.m_view = &m_pageView;
    m_indicator.m_parent = &m_pageView;
    m_pageView.m_indicator = &m_indicator;
}

void CComposeWriteScreen::AddTextArea()
{
    m_textArea.SetDisplayFlags(COMPOSE_SHOW_CURSOR);
    m_textArea.m_lineLimit = kLineLimit;
    m_textArea.SetBackground(GetImage(kImageLine), COMPOSE_BACKGROUND_LINES);
    m_textArea.m_spaceBase = kSpaceBase;
    m_textArea.m_glyphHeight = kGlyphHeight;
    m_textArea.m_leftMargin = kLeftMargin;
    m_textArea.m_lineHeight = kLineHeight;
    m_textArea.m_topMargin = kTopMargin;
    // The measures are set before Create, as in the view screen, but the top margin is 2 here and
    // the area is 425 wide, so a record is laid out with this screen's own values.
    m_textArea.Create(COMPOSE_WRITE_TEXT_AREA, 0, 0, kTextAreaWidth, kPageHeight);
    m_pagePanel.AppendChild(&m_textArea);
}

void CComposeWriteScreen::AddBoard()
{
    m_boardLabel.SetImage(GetImage(kImageBoard));
    m_boardLabel.CreateAutoId(kBoardRect.left, kBoardRect.top, GetWidthOf(kBoardRect),
                              GetHeightOf(kBoardRect));
    AddChild(&m_boardLabel);

    m_canvas.SetFrame(kCanvasFrame);
    // InsertWritten relies on this link: the insert call names no text area.
    m_canvas.SetTargetTextArea(&m_textArea);
    m_canvas.Create(COMPOSE_WRITE_CANVAS, kCanvasFrame.left, kCanvasFrame.top, GetWidthOf(kCanvasFrame),
                    GetHeightOf(kCanvasFrame));
    AddChild(&m_canvas);
    m_canvas.SetMode(STROKE_MODE_WRITE);
}

void CComposeWriteScreen::AddButton(CImageButton& button, int id, int x, int normalImage, int pressedImage)
{
    button.SetImages(GetImage(normalImage), GetImage(pressedImage), nullptr, nullptr);
    button.Create(id, x, kButtonTop, kButtonWidth, kButtonHeight);
    AddChild(&button);
}

void CComposeWriteScreen::AddToolPanel()
{
    m_toolPanel.CreateAt(COMPOSE_WRITE_TOOL_PANEL, kToolPanelRect.left, kToolPanelRect.top,
                         GetWidthOf(kToolPanelRect), GetHeightOf(kToolPanelRect));
    m_toolPanel.m_visible = 1;
    m_toolPanel.OnShow(true);
    AddChild(&m_toolPanel);
    // The panel only reports a choice; these two handlers carry it to the canvas.
    m_toolPanel.m_colourChosen.Set([this](COLORREF colour) { m_canvas.SetPenColour(colour); });
    m_toolPanel.m_sizeChosen.Set([this](int width) { m_canvas.m_penWidth = width; });
    // The panel starts on its third size, 15 pixels here; sizes chosen in its popup give 10, 15
    // or 20.
    m_canvas.m_penWidth = (m_toolPanel.GetSizeIndex() + 1) * 5;
}

void CComposeWriteScreen::AddKeyBar()
{
    PlaceToolTabs(m_keyBar, COMPOSE_WRITE_KEY_BAR, kKeyTabs);
    m_keyBar.m_tabChosen.Bind(*this, &CComposeWriteScreen::OnKey);
    AddChild(&m_keyBar);
}

void CComposeWriteScreen::InsertWritten()
{
    m_canvas.InsertIntoTextArea();
    // An insertion can move the cursor to a line below the visible part.
    KeepCursorVisible();
}

void CComposeWriteScreen::OnKey(int index)
{
    switch (index) {
    case COMPOSE_KEY_DELETE:
        m_textArea.DeleteBeforeCursor();
        break;
    case COMPOSE_KEY_LEFT:
        m_textArea.MoveCursor(CURSOR_LEFT);
        break;
    case COMPOSE_KEY_RIGHT:
        m_textArea.MoveCursor(CURSOR_RIGHT);
        break;
    case COMPOSE_KEY_LINE_BREAK:
        m_textArea.InsertLineBreak();
        break;
    default:
        // An unknown index leaves both the page and the scroll position alone.
        return;
    }
    KeepCursorVisible();
}

// Sizes the buffer from the area before writing into it, then moves the record into the result.
// Strokes still on the canvas are not inserted first, so only what is already on the page goes
// back.
void CComposeWriteScreen::Confirm()
{
    SWrittenPage written{.record =
                             std::vector<BYTE>(static_cast<std::size_t>(m_textArea.GetRecordSize()), 0)};
    m_textArea.WriteRecord(written.record.data());
    HandBack(0, std::move(written));
}

// Scrolls by the least amount that shows the cursor's line. With offset 0, height 166 and top
// margin 2, a line from 134 to 178 gives bottom 178 + 4 = 182, which is past 166, so the offset
// becomes 182 - 166 = 16. A line at or above the offset is put at the top of the view instead.
void CComposeWriteScreen::KeepCursorVisible()
{
    const int offset = m_pageView.GetScrollY();
    const int height = m_pageView.GetHeight();
    RECT line{};
    m_textArea.GetCursorLineRect(&line);
    const int bottom = line.bottom + 2 * m_textArea.m_topMargin;
    if (line.top <= offset) {
        m_pageView.m_offset = line.top;
    } else if (bottom > offset + height) {
        m_pageView.m_offset = bottom - height;
    } else {
        // The line is wholly in view, so there is neither a move nor a repaint.
        return;
    }
    m_pageView.Invalidate();
}
