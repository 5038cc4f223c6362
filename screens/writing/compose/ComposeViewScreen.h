// CComposeViewScreen ("보기모드"): the handwriting composer's page in view mode. It shows the page
// background (one of the page backgrounds or a photo) with the handwritten glyphs and stickers of
// its compose text area; the tabs delete the glyph before the cursor, move the cursor, break the
// line and switch to the write mode; the buttons undo and redo, and open the background and
// sticker pickers. The right title button renders the page, writes it as a JPEG temporary picture
// and hands its path back; the left one hands back nothing.
//
// Every opening and every return from a child screen builds the page again. What must outlive a
// child screen is kept in members: the background, the photo, the sticker chosen, which child was
// opened last (it says how the child's result is read) and a snapshot of the page's content
// record, taken before each child is opened and read back on the return. The text area's edit
// history stays across children; the page the write mode hands back replaces the content and
// clears that history.
#pragma once

#include "screens/writing/compose/ComposeChild.h"
#include "screens/writing/compose/ComposeRecordArg.h"
#include "screens/writing/compose/PicturePathArg.h"

#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/NoticeHelper.h"
#include "ui/Screen.h"
#include "ui/compose/ComposeTextArea.h"

class CImageButton;
class CScrollView;
class CTabBar;
class CTitleBar;
class CVerticalPanel;

class CComposeViewScreen : public CScreen
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kTabBarId = 2;
    static constexpr int kUndoId = 3;
    static constexpr int kRedoId = 4;
    static constexpr int kBackgroundId = 5;
    static constexpr int kStickerId = 7;
    static constexpr int kScrollViewId = 9;
    static constexpr int kPanelId = 10;
    static constexpr int kTextAreaId = 11;

    enum ETab
    {
        TAB_DELETE = 0,
        TAB_LEFT = 1,
        TAB_RIGHT = 2,
        TAB_LINE_BREAK = 3,
        TAB_WRITE = 4,
    };

    CComposeViewScreen() = default;
    ~CComposeViewScreen() override;

    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Null, the touch content screen's opening (kind NAVKIND_FROM_TOUCH_CONTENT: the result then
    // skips that screen), or the result of the child opened last: a CBackgroundArg, a
    // CPickedPhotosArg, a CStickerChoiceArg or a CComposeRecordArg.
    void OnArgs(CNavArg* argument) override;

    CComposeTextArea& GetTextArea() { return m_textArea; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CTabBar* GetTabBar() const { return m_tabBar; }
    CScrollView* GetScrollView() const { return m_scrollView; }
    CImageButton* GetUndoButton() const { return m_undoButton; }
    CImageButton* GetRedoButton() const { return m_redoButton; }
    int GetPendingChild() const { return m_pendingChild; }
    int GetBackgroundIndex() const { return m_backgroundIndex; }
    bool HasPhotoBackground() const { return m_photoBackground != 0; }
    // The path of the picture written by the last confirmation, empty before one.
    const CString& GetSavedPath() const { return m_result.m_path; }

private:
    // Reads the result of the child opened last; false when it opened another screen instead, and
    // the page is not built.
    bool ApplyChildResult(CNavArg* argument);
    void BuildPage();
    void AddTextArea();
    void FillContent(CNavArg* argument);
    void AddButtons();
    void AddTabBar();
    void UpdateUndoButtons();
    void OnTab(int index);
    void OnTitleBar(int code);
    void SavePicture();
    void TakeSnapshot();
    void OpenChild(int child, CPage* screen, CNavArg* argument);
    // Back to the opener (past the touch content screen when it opened this one).
    void GoBackWith(CNavArg* result);

    CControlList m_ownedControls;               // owned: every control but the text area
    CTitleBar* m_titleBar = nullptr;            // not owned: in the owned controls
    CTabBar* m_tabBar = nullptr;                // not owned: in the owned controls
    CScrollView* m_scrollView = nullptr;        // not owned: in the owned controls
    CVerticalPanel* m_panel = nullptr;          // not owned: in the owned controls
    CImageButton* m_undoButton = nullptr;       // not owned: in the owned controls
    CImageButton* m_redoButton = nullptr;       // not owned: in the owned controls
    CImageButton* m_backgroundButton = nullptr; // not owned: in the owned controls
    CImageButton* m_stickerButton = nullptr;    // not owned: in the owned controls
    int m_pendingChild = COMPOSE_CHILD_NONE;    // EComposeChild; never reset
    int m_backgroundIndex = 0;                  // 0-based, into the page backgrounds
    int m_photoBackground = 0;                  // 1: the photo is the page background
    CImage m_photo;
    int m_openedFromTouchContent = 0;
    CComposeRecordArg m_snapshot; // the page while a child is open; the write mode's argument
    bool m_hasSnapshot = false;
    CComposeTextArea m_textArea;
    CNoticeHelper m_notices;
    CPicturePathArg m_result; // the picture written by the last confirmation, handed back
    int m_stickerIndex = 0;   // 0-based, the sticker chosen last
};
