/*
 * Builds the page that the grid pickers share: a title bar, a caption and a scroll view around a
 * grid of images. Each build first releases the controls of the one before, creates new ones in a
 * single owning list and ends by completing the screen transition. Taps in the grid arrive at
 * OnChoice, which the derived picker answers.
 */
#include "screens/writing/pickers/GridPickerScreen.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/StickerGrid.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

namespace {

constexpr int kCaptionTop = 97;
constexpr int kCaptionHeight = 22;
constexpr COLORREF kCaptionColor = 0x888888;
constexpr int kScrollTop = 145;

} // namespace

CGridPickerScreen::~CGridPickerScreen()
{
    Release();
}

void CGridPickerScreen::Release()
{
    // The children are detached before DeleteAll frees them, and the pointers are nulled because
    // the getters would otherwise return freed controls until the next build.
    CScreen::Release(); // the scroll view releases the grid
    m_ownedControls.DeleteAll();
    m_titleBar = nullptr;
    m_caption = nullptr;
    m_scrollView = nullptr;
    m_grid = nullptr;
}

void CGridPickerScreen::BuildPage(EStickerGridMode gridMode, LPCWSTR title, LPCWSTR caption)
{
    Release();
    m_titleBar = m_ownedControls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, title, &kCancelButtonImages, nullptr);
    m_titleBar->SetButtonActions([] { GetScreenManager()->GoBack(0, nullptr); });
    AddChild(m_titleBar);

    m_caption = m_ownedControls.Add(new CLabel);
    m_caption->m_text = caption;
    m_caption->m_transparent = 1;
    m_caption->SetStyle(CFontTable::GetInstance()->GetFont20(), kCaptionColor, kCentredLine, 0, 0, 0, 0);
    m_caption->CreateAutoId(0, kCaptionTop, GetWidth(), kCaptionHeight);
    AddChild(m_caption);

    m_scrollView = m_ownedControls.Add(new CScrollView);
    m_scrollView->Create(kScrollViewId, 0, kScrollTop, GetWidth(), GetHeight() - kScrollTop);
    m_scrollView->m_paintMode = PAINT_OVER_COPY;

    m_grid = m_ownedControls.Add(new CStickerGrid);
    const bool stickers = gridMode == STICKER_GRID_STICKERS;
    if (stickers) {
        m_grid->SetStickerMode();
    } else {
        m_grid->SetBackgroundMode();
    }
    // In sticker mode the grid is kSpacerHeight taller than the view that scrolls it; in
    // background mode both heights are equal.
    const int extra = stickers ? CStickerGrid::kSpacerHeight : 0;
    m_grid->Create(kGridId, 0, 0, m_scrollView->GetWidth(), m_scrollView->GetHeight() + extra);
    m_grid->m_chosen.Bind(*this, &CGridPickerScreen::OnChoice);
    m_scrollView->SetContent(m_grid);
    AddChild(m_scrollView);
    GetScreenManager()->CompleteTransition();
}
