// CComposeViewScreen ("보기모드"): the handwriting composer's page in view mode. It shows the page
// background (one of the page backgrounds or a photo) with the handwritten glyphs and stickers of
// its compose text area; the tabs delete the glyph before the cursor, move the cursor, break the
// line and switch to the write mode; the buttons undo and redo, and open the background and
// sticker pickers. The right title button renders the page, writes it as a JPEG temporary picture
// and hands its path back; the left one hands back nothing.
//
// Every opening and every return from a child screen builds the page again. What must outlive a
// child screen is kept in members: the background, the photo, the sticker chosen and a snapshot of
// the page's content record, taken before each child is opened and read back on the return; each
// child's result goes to the function named when it was opened. The text area's edit
// history stays across children; the page the write mode hands back replaces the content and
// clears that history.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/ComposedPictureResult.h"

#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"
#include "ui/compose/ComposeTextArea.h"

#include <optional>
#include <vector>

struct SBackgroundChosen;
struct SWrittenPage;
class CImageButton;
struct SPhoneAlbumPicked;
class CScrollView;
struct SStickerChosen;
class CTabBar;
class CVerticalPanel;

class CComposeViewScreen : public CTypedScreen<CScreen, SComposeViewOpening>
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

    explicit CComposeViewScreen(SComposeViewOpening opening = {});
    ~CComposeViewScreen() override;

    void Release() override;

    CComposeTextArea& GetTextArea() { return m_textArea; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CTabBar* GetTabBar() const { return m_tabBar; }
    CScrollView* GetScrollView() const { return m_scrollView; }
    CImageButton* GetUndoButton() const { return m_undoButton; }
    CImageButton* GetRedoButton() const { return m_redoButton; }
    // A child is open and its result awaited.
    bool IsAwaitingChild() const { return m_results.IsWaiting(); }
    int GetBackgroundIndex() const { return m_backgroundIndex; }
    bool HasPhotoBackground() const { return m_photoBackground != 0; }
    // The path of the picture written by the last confirmation, empty before one.
    const CString& GetSavedPath() const { return m_savedPath; }

protected:
    // Opened, or shown again without a result (a child left): the page.
    void OnOpening(const SComposeViewOpening& opening) override;
    void OnShownAgain() override;

private:
    // The page built with what the child that just returned handed back, if anything.
    void ShowPage();
    // The children's results, each followed by the page built again. A photo background chosen
    // opens the phone album instead, and the page is not built.
    void TakeBackground(const SBackgroundChosen& background);
    void TakePhotos(const SPhoneAlbumPicked& photos);
    void TakeSticker(const SStickerChosen& sticker);
    void TakeWrittenPage(const SWrittenPage& written);
    void BuildPage();
    void AddTextArea();
    void FillContent();
    void AddButtons();
    void AddTabBar();
    void UpdateUndoButtons();
    void OnTab(int index);
    void Undo();
    void Redo();
    void OpenBackgroundPicker();
    void OpenStickerPicker();
    void SavePicture();
    // Taken before each child is opened.
    void TakeSnapshot();
    // Back to the opener (past the touch content screen when it opened this one), without the
    // picture or with it.
    int GetBackDepth() const { return m_openedFromTouchContent != 0 ? 1 : 0; }

    CControlList m_ownedControls;               // owned: every control but the text area
    CTitleBar* m_titleBar = nullptr;            // not owned: in the owned controls
    CTabBar* m_tabBar = nullptr;                // not owned: in the owned controls
    CScrollView* m_scrollView = nullptr;        // not owned: in the owned controls
    CVerticalPanel* m_panel = nullptr;          // not owned: in the owned controls
    CImageButton* m_undoButton = nullptr;       // not owned: in the owned controls
    CImageButton* m_redoButton = nullptr;       // not owned: in the owned controls
    CImageButton* m_backgroundButton = nullptr; // not owned: in the owned controls
    CImageButton* m_stickerButton = nullptr;    // not owned: in the owned controls
    int m_backgroundIndex = 0;                  // 0-based, into the page backgrounds
    int m_photoBackground = 0;                  // 1: the photo is the page background
    CImage m_photo;
    int m_openedFromTouchContent = 0;
    std::vector<BYTE> m_snapshot; // the page while a child is open; the write mode's opening
    bool m_hasSnapshot = false;
    CComposeTextArea m_textArea;
    CString m_savedPath;    // the picture written by the last confirmation
    int m_stickerIndex = 0; // 0-based, the sticker chosen last
    // What the child that just returned handed back, for the page built on the return.
    std::optional<std::vector<BYTE>> m_writtenPage;
    bool m_stickerChosen = false;
};
