/*
 * Shows one stored picture in a scroll view under a title bar, with a way to compose the content
 * anew. The opening's path is kept in the screen, and each showing rebuilds the page from it and
 * then completes the transition. The title bar and scroll view are created for each build, while
 * the preview row is a member that is released and loaded again.
 */
#include "screens/writing/compose/TouchContentScreen.h"

#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/WritingScreenFactories.h"

#include "screens/common/PageControls.h"
#include "screens/writing/compose/ComposeViewScreen.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FormRow.h"
#include "ui/ScrollView.h"
#include "ui/TitleBar.h"

namespace {

constexpr CImagePair kRemakeButton{191, 195};
constexpr int kTitleBarHeight = 72;
constexpr int kRowTop = 13;
constexpr int kRowWidth = 450;
constexpr int kRowHeight = 569;

} // namespace

CTouchContentScreen::CTouchContentScreen(STouchContentOpening opening) : CTypedScreen(std::move(opening))
{}

CTouchContentScreen::~CTouchContentScreen()
{
    // Called here because the base destructor can no longer reach this class's override.
    Release();
}

void CTouchContentScreen::Release()
{
    CScreen::Release(); // the scroll view releases the row
    m_previewRow.Release();
    m_ownedControls.DeleteAll();
    // Both pointers led into the controls just deleted, so they are cleared with them.
    m_titleBar = nullptr;
    m_scrollView = nullptr;
}

void CTouchContentScreen::OnOpening(const STouchContentOpening& opening)
{
    m_picturePath = opening.picturePath;
    OnShownAgain();
}

void CTouchContentScreen::OnShownAgain()
{
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CTouchContentScreen::BuildPage()
{
    // Clears what the last build left; the picture path is not touched, so the same picture can be
    // loaded again.
    Release();
    m_titleBar = m_ownedControls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, u"내용 보기", &kBackButtonImages, &kRemakeButton);
    // The right button makes the content again in a new, empty compose view, whose picture goes
    // past this screen to its opener.
    SetBackTitleActions(*m_titleBar, [this] {
        OpenForOpener(SComposeViewOpening{.kind = EComposeViewKind::FromTouchContent});
    });
    AddChild(m_titleBar);

    m_scrollView = m_ownedControls.Add(new CScrollView);
    m_scrollView->CreateAutoId(0, kTitleBarHeight, GetWidth(), GetHeight() - kTitleBarHeight);
    m_scrollView->m_paintMode = PAINT_OVER_COPY;

    // The picture is scaled to 400, which is narrower than the 450 wide row that holds it.
    m_previewRow.LoadImage(m_picturePath, kPictureWidth);
    CreateFormRowControl(&m_previewRow, kPreviewRowId, 0, kRowTop, kRowWidth, kRowHeight);
    m_previewRow.SetReadOnly(1);
    m_scrollView->SetContent(&m_previewRow);
    AddChild(m_scrollView);
}

CPage* CreateTouchContentScreen(STouchContentOpening opening)
{
    return new CTouchContentScreen(std::move(opening));
}
