// CComposeWriteScreen ("쓰기모드"): the write mode of the handwriting composer. The upper part
// shows the page (a compose text area in a scroll view); below it the member writes one character
// at a time on the stroke canvas, takes strokes back or restores them, and inserts what was
// written into the page at the cursor. The key bar at the foot deletes the glyph before the
// cursor, moves the cursor and breaks the line; the text tool panel sets the pen's colour and
// width.
//
// The screen is opened with the page's content record (empty for an empty page), which it only
// reads. The right title button goes back with the edited page (SWrittenPage), the left one with
// nothing: the opener then keeps its own page.
#pragma once

#include "screens/common/TypedScreen.h"

#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/ScrollIndicator.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/compose/ComposeTextArea.h"
#include "ui/compose/StrokeCanvas.h"
#include "ui/compose/TextToolPanel.h"

#include <cstdint>
#include <vector>

struct SWrittenPage;

enum EComposeWriteControl
{
    COMPOSE_WRITE_TITLE_BAR = 1,
    COMPOSE_WRITE_KEY_BAR = 2,
    COMPOSE_WRITE_UNDO = 3,
    COMPOSE_WRITE_REDO = 4,
    COMPOSE_WRITE_INSERT = 6,
    COMPOSE_WRITE_TOOL_PANEL = 7,
    COMPOSE_WRITE_PAGE_VIEW = 9,
    COMPOSE_WRITE_PAGE_PANEL = 10,
    COMPOSE_WRITE_TEXT_AREA = 11,
    COMPOSE_WRITE_CANVAS = 12,
};

// The tabs of the key bar, by index.
enum EComposeWriteKey
{
    COMPOSE_KEY_DELETE = 0,
    COMPOSE_KEY_LEFT = 1,
    COMPOSE_KEY_RIGHT = 2,
    COMPOSE_KEY_LINE_BREAK = 3,
};

// The page the write mode starts from: the content record of a compose text area.
struct SComposeWriteOpening
{
    std::vector<BYTE> page;

    using TResults = SResultList<SWrittenPage>;
};

// The edited page the right title button hands back: its content record.
struct SWrittenPage
{
    std::vector<BYTE> record;
};

class CComposeWriteScreen : public CTypedScreen<CScreen, SComposeWriteOpening>
{
public:
    explicit CComposeWriteScreen(SComposeWriteOpening opening = {}) : CTypedScreen(std::move(opening)) {}
    ~CComposeWriteScreen() override = default;

    // Scrolls the page so that the cursor's line is in view.
    void KeepCursorVisible();

    CComposeTextArea& GetTextArea() { return m_textArea; }
    CStrokeCanvas& GetCanvas() { return m_canvas; }
    CScrollView& GetPageView() { return m_pageView; }
    CTextToolPanel& GetToolPanel() { return m_toolPanel; }

protected:
    // Opened with the page, or shown again (the service-blocked screen left): built as opened.
    void OnOpening(const SComposeWriteOpening& opening) override;
    void OnShownAgain() override;

private:
    // The page, starting from the opening's record when it holds one.
    void Build(const SComposeWriteOpening* opening);
    void AddTitleBar();
    void AddPageView();
    void AddTextArea();
    void AddBoard();
    void AddButton(CImageButton& button, int id, int x, int normalImage, int pressedImage);
    void AddToolPanel();
    void AddKeyBar();
    // The character written on the canvas goes into the page at the cursor.
    void InsertWritten();
    void OnKey(int index);
    void Confirm();

    CTitleBar m_titleBar;
    CTabBar m_keyBar;
    // Declared before the view that refers to them, so that they outlive it.
    CComposeTextArea m_textArea;
    CVerticalPanel m_pagePanel;
    CScrollIndicator m_indicator;
    CScrollView m_pageView;
    CLabel m_boardLabel;
    CLabel m_pageFrameLabel;
    CImageButton m_undoButton;
    CImageButton m_redoButton;
    CImageButton m_insertButton;
    CTextToolPanel m_toolPanel;
    CStrokeCanvas m_canvas; // writes into m_textArea
};
