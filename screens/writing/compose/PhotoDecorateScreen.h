// CPhotoDecorateScreen ("사진꾸미기"): the member draws over a photo with the pen, erases strokes and
// places, moves and deletes stickers, then saves the result as a temporary JPEG picture. It opens
// on the photo its opening names and goes back with an SPhotoPath naming the saved
// picture (the title bar's right button) or with nothing (the left button, or a picture that
// could not be saved).
//
// The tabs: 0 opens the sticker picker (the chosen sticker lands at the photo's top-left corner),
// 1 switches between the pen and sticker moving, 2 is the eraser. The pen panel sets the pen's
// colour and width; its close button leaves the pen.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"

#include "ui/ControlList.h"
#include "ui/Page.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/compose/DrawingCanvas.h"
#include "ui/compose/PenToolPanel.h"

#include "platform/CString.h"

class CImage;

enum EPhotoDecorateControl
{
    PHOTO_DECORATE_TITLE_BAR = 1,
    PHOTO_DECORATE_TAB_BAR = 2,
    PHOTO_DECORATE_PEN_PANEL = 3,
    PHOTO_DECORATE_CANVAS = 6,
};

class CPhotoDecorateScreen : public CTypedScreen<CPage, SPhotoDecorateOpening>
{
public:
    static constexpr int kCanvasWidth = 480;
    static constexpr int kCanvasHeight = 594;

    explicit CPhotoDecorateScreen(SPhotoDecorateOpening opening);
    ~CPhotoDecorateScreen() override;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void SetToolMode(int mode);

    CDrawingCanvas& GetCanvas() { return m_canvas; }
    CPenToolPanel& GetPenPanel() { return m_penPanel; }
    CTabBar& GetTabBar() { return m_tabBar; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    const CString& GetPhotoPath() const { return m_photoPath; }
    CImage* GetCallerPhoto() const { return m_photo; }

protected:
    // Opened, or shown again (the sticker picker left): the page.
    void OnOpening(const SPhotoDecorateOpening& opening) override;
    void OnShownAgain() override;

private:
    // The page built, the transition completed.
    void ShowPage();
    // The sticker chosen lands at the photo's top-left corner.
    void AddSticker(int number);
    void BuildPage();
    void PlaceCanvas();
    // The right title button: the drawing saved and its path handed back (back without one when it
    // could not be saved).
    void SaveAndReturn();
    void OnTab(int index);
    // The pen panel's meanings, each bound to its function: closed, a colour, a width.
    void BindPenPanel();
    // Saves the drawing as a temporary JPEG; its path, or empty when it could not be saved.
    CString SaveDrawing();

    CControlList m_ownedControls;    // owned: the title bar of the current build
    CTitleBar* m_titleBar = nullptr; // in m_ownedControls
    CTabBar m_tabBar;
    CImage* m_photo = nullptr; // not owned: the caller's
    CPenToolPanel m_penPanel;
    CDrawingCanvas m_canvas;
    CString m_photoPath;
};
