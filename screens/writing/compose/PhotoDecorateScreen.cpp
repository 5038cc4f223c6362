/*
 * Lets a photo be drawn on and turns the result into a temporary JPEG whose path goes back to the
 * opener. Opening the screen and coming back to it both end in ShowPage, which rebuilds the page
 * around the same canvas, pen panel and tab bar members, so the tool mode held by the canvas
 * carries over. Changes of tool go through SetToolMode, which keeps the canvas, the panel and the
 * tab ticks in step. The right title button renders the canvas, saves it and leaves.
 */
#include "screens/writing/compose/PhotoDecorateScreen.h"

#include "screens/common/PageControls.h"
#include "screens/writing/ToolTabs.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/WritingScreenFactories.h"
#include "screens/writing/pickers/StickerChosen.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/TemporaryJpeg.h"
#include "ui/ButtonImages.h"
#include "ui/ComposerImages.h"
#include "ui/ControlDrawing.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/TitleBar.h"

#include "platform/Bitmap.h"

namespace {

constexpr RECT kPenPanelRect{7, 607, 473, 667};
// The band between the title bar and the tab bar in which the canvas is centred.
constexpr int kBandTop = 72;
constexpr int kBandMargin = 153;

enum EPhotoDecorateTab
{
    TAB_STICKERS = 0,
    TAB_PEN = 1,
    TAB_ERASER = 2,
};

// One entry per tab, in the order of EPhotoDecorateTab, because OnTab and SetToolMode address the
// tabs by index.
constexpr SToolTab kTabs[] = {{171, 172}, {135, 137, 136, 137}, {68, 70, 69, 70}};

} // namespace

CPhotoDecorateScreen::CPhotoDecorateScreen(SPhotoDecorateOpening opening)
    : CTypedScreen(opening), m_photo(opening.photo)
{}

CPhotoDecorateScreen::~CPhotoDecorateScreen()
{
    Release();
    m_ownedControls.DeleteAll();
}

void CPhotoDecorateScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const RECT area{x, y, x + GetWidth(), y + GetHeight()};
    FillSolidRect(dc, &area, kWhiteBackground);
    CContainer::Paint(dc, clip, x, y);
}

void CPhotoDecorateScreen::OnOpening(const SPhotoDecorateOpening& opening)
{
    m_photoPath = opening.photoPath;
    ShowPage();
}

void CPhotoDecorateScreen::OnShownAgain()
{
    ShowPage();
}

void CPhotoDecorateScreen::ShowPage()
{
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CPhotoDecorateScreen::AddSticker(int number)
{
    if (number >= 1 && number <= kStickerCount) {
        const int id = GetStickerPageId(number);
        m_canvas.AddSticker(GetSourceImage(id, kUndecodedColor), id);
    }
}

void CPhotoDecorateScreen::BuildPage()
{
    // The children go first, so that the page holds no pointer to the title bar deleted on the
    // next line.
    RemoveAllChildren();
    m_ownedControls.DeleteAll();

    m_titleBar = m_ownedControls.Add(new CTitleBar);
    m_titleBar->Setup(PHOTO_DECORATE_TITLE_BAR, u"사진꾸미기", &kCancelButtonImages, &kDoneButtonImages);
    SetBackTitleActions(*m_titleBar, [this] { SaveAndReturn(); });
    AddChild(m_titleBar);

    PlaceCanvas();
    // The width follows the panel's size index in steps of 5: index 0 gives 5, index 2 gives 15.
    m_canvas.SetPenWidth(5 * m_penPanel.GetSizeIndex() + 5);

    m_penPanel.CreateAt(PHOTO_DECORATE_PEN_PANEL, &kPenPanelRect);
    BindPenPanel();
    AddChild(&m_penPanel);

    PlaceToolTabs(m_tabBar, PHOTO_DECORATE_TAB_BAR, kTabs);
    m_tabBar.m_tabChosen.Set([this](int tab) {
        OnTab(tab);
        RedrawNow();
    });
    AddChild(&m_tabBar);

    // The eraser does not survive a rebuild and becomes the pen; other modes are kept. This comes
    // last because it shows or hides the panel and ticks tabs placed above.
    SetToolMode(m_canvas.m_toolMode == TOOL_ERASER ? TOOL_PEN : m_canvas.m_toolMode);
}

void CPhotoDecorateScreen::PlaceCanvas()
{
    // Each build starts again from the full area, so that fitting does not begin with the rect
    // placed last time. The size is read only after the fit.
    m_canvas.m_rect = RECT{0, 0, kCanvasWidth, kCanvasHeight};
    m_canvas.LoadPhoto(m_photoPath);
    m_canvas.FitToPhoto();
    const int width = m_canvas.GetWidth();
    const int height = m_canvas.GetHeight();
    const int left = (GetWidth() - width) / 2;
    // On a page 800 high, a canvas 594 high gets (800 - 594 - 153) / 2 + 72 = 26 + 72 = 98 as its
    // top.
    const int top = (GetHeight() - height - kBandMargin) / 2 + kBandTop;
    const RECT placed{left, top, left + width, top + height};
    m_canvas.CreateFromRect(PHOTO_DECORATE_CANVAS, &placed);
    AddChild(&m_canvas);
}

void CPhotoDecorateScreen::SetToolMode(int mode)
{
    m_canvas.m_toolMode = mode;
    const bool pen = mode == TOOL_PEN;
    m_penPanel.m_visible = pen ? 1 : 0;
    m_penPanel.OnShow(pen);
    m_tabBar.SetTabChecked(TAB_PEN, pen);
    // Sticker mode leaves the eraser tab's tick alone: the pen tab enters it from pen mode, which
    // has already cleared that tick.
    if (mode != TOOL_STICKERS) {
        m_tabBar.SetTabChecked(TAB_ERASER, mode == TOOL_ERASER);
    }
}

void CPhotoDecorateScreen::SaveAndReturn()
{
    const CString saved = SaveDrawing();
    if (saved.IsEmpty()) {
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    m_photoPath = saved;
    HandBack(0, SPhotoPath{.path = saved});
}

void CPhotoDecorateScreen::OnTab(int index)
{
    if (index == TAB_STICKERS) {
        // The sticker is put on the canvas before the rebuild, and ShowPage also completes the
        // transition back from the picker.
        m_results.OpenForResult(SStickerPickerOpening{}, [this](const SStickerChosen& sticker) {
            AddSticker(sticker.number);
            ShowPage();
        });
    } else if (index == TAB_PEN) {
        SetToolMode(m_canvas.m_toolMode == TOOL_PEN ? TOOL_STICKERS : TOOL_PEN);
    } else if (index == TAB_ERASER) {
        SetToolMode(TOOL_ERASER);
    }
}

void CPhotoDecorateScreen::BindPenPanel()
{
    m_penPanel.m_closed.Set([this] {
        SetToolMode(TOOL_STICKERS);
        RedrawNow();
    });
    m_penPanel.m_colourChosen.Set([this](COLORREF colour) {
        m_canvas.SetPenColour(colour);
        RedrawNow();
    });
    m_penPanel.m_sizeChosen.Set([this](int width) {
        m_canvas.SetPenWidth(width);
        RedrawNow();
    });
}

CString CPhotoDecorateScreen::SaveDrawing()
{
    const CBitmap drawing(m_canvas.RenderToBitmap()); // ours: deleted once it is written
    return SaveTemporaryJpeg(drawing);
}

CPage* CreatePhotoDecorateScreen(SPhotoDecorateOpening opening)
{
    return new CPhotoDecorateScreen(std::move(opening));
}
