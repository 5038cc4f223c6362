/*
 * Shows one picture over the whole screen between two bars. On opening, the opener's picture is
 * copied at the size FitSizeToWidth gives, then Build makes the controls around the copy and the
 * transition is completed; shown again, the copy is kept and only the controls are built anew. The
 * picture button is given the copy as a raw pointer, so the controls must go before the copy does.
 */
#include "screens/album/PhotoViewerScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/PhotoStage.h"
#include "screens/common/ScreenFactory.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/PictureFit.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/VerticalPanel.h"
#include "ui/ViewerBar.h"

namespace {

constexpr SViewerButton kTopButtons[] = {
    {CPhotoViewerScreen::kCloseButtonId, {387, 15, 387 + 79, 15 + 54}, {587, 588}, kUndecodedColor},
};
// The corners count from the bar's own top left: 14 to 68 down lies within its 81 pixels wherever
// the bar stands.
constexpr SViewerButton kBottomButtons[] = {
    {CPhotoViewerScreen::kSelectButtonId, {188, 14, 188 + 102, 14 + 54}, {621, 622}},
};

} // namespace

CPage* CreatePhotoViewerScreen(SPhotoViewerOpening opening)
{
    return new CPhotoViewerScreen(opening);
}

CPhotoViewerScreen::~CPhotoViewerScreen()
{
    // m_picture is declared after m_controls and would be destroyed before it; Release deletes the
    // picture button while the copy still exists.
    CPhotoViewerScreen::Release();
}

void CPhotoViewerScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_stage = nullptr;
    m_pictureButton = nullptr;
}

void CPhotoViewerScreen::OnOpening(const SPhotoViewerOpening& opening)
{
    CopyPicture(opening.picture);
    OnShownAgain();
}

void CPhotoViewerScreen::OnShownAgain()
{
    Build();
    GetScreenManager()->CompleteTransition();
}

void CPhotoViewerScreen::CopyPicture(CImage* source)
{
    // Dropped first, so a null, empty or unscalable source leaves no picture rather than the one
    // before.
    m_picture.reset();
    SIZE size{};
    // The order of the tests matters: GetSize fills size before size.cy is read.
    if (source == nullptr || source->GetSize(&size)->cx < 1 || size.cy < 1) {
        return;
    }
    const SIZE shown = FitSizeToWidth(size, GetWidth());
    auto copy = std::make_unique<CImage>();
    if (source->ScaleTo(copy.get(), shown.cx, shown.cy) != 0 && copy->GetImpl() != nullptr) {
        m_picture = std::move(copy);
    }
}

RECT CPhotoViewerScreen::GetPictureRect() const
{
    SIZE size{};
    if (m_picture) {
        m_picture->GetSize(&size);
    }
    // A picture as wide as the screen starts at its left edge; a narrower one is centred.
    const int left = GetWidth() / 2 - size.cx / 2;
    // On a screen 800 high, a picture 600 high gets top 100; one 1000 high gets -100 and runs past
    // both ends.
    const int top = (GetHeight() - size.cy) / 2;
    return RECT{left, top, left + size.cx, top + size.cy};
}

void CPhotoViewerScreen::Build()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    const SPhotoStage parts = AddPhotoStage(m_controls, *this, kScrollViewId, kPanelId, kStageId);
    m_scrollView = parts.view;
    m_panel = parts.content;
    m_stage = parts.stage;
    m_pictureButton = AddStagePicture(m_controls, *m_stage, kPictureId, m_picture.get(), GetPictureRect());

    auto* topBar = m_controls.Add(new CViewerBar(kTopButtons));
    topBar->Create(kTopBarId, 0, 0, GetWidth(), kBarHeight);
    topBar->FindButton(kCloseButtonId)->m_clicked.Bind(*this, &CPhotoViewerScreen::Close);
    topBar->m_prePaint = &PaintTranslucentStrip;
    m_panel->AddChild(topBar);

    auto* bottomBar = m_controls.Add(new CViewerBar(kBottomButtons));
    bottomBar->Create(kBottomBarId, 0, GetHeight() - kBarHeight, GetWidth(), kBarHeight);
    bottomBar->FindButton(kSelectButtonId)->m_clicked.Bind(*this, &CPhotoViewerScreen::Close);
    bottomBar->m_prePaint = &PaintTranslucentStrip;
    m_panel->AddChild(bottomBar);
    Invalidate();
}

void CPhotoViewerScreen::Close()
{
    GetScreenManager()->GoBack(0, nullptr);
}
