/*
 * Shows the picture at m_path above two tabs and hands that path back when the use tab is tapped
 * or the timer runs out. Taking another picture replaces the path and starts the wait again. The
 * path is the lasting state: the decoded picture is dropped when the screen goes inactive and
 * loaded from the path when it is shown again.
 */
#include "screens/album/CameraConfirmScreen.h"
#include "screens/common/ScreenBox.h"

#include "shell/Application.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/Image.h"
#include "ui/ImageFileName.h"
#include "ui/ImageSource.h"
#include "ui/MainWindow.h"
#include "ui/ScreenDrawing.h"
#include "ui/TabBar.h"

namespace {

constexpr int kUseImages[] = {133, 134};
constexpr int kRetakeImages[] = {140, 141};

CImage* GetTabImage(int id)
{
    return GetSourceImage(id, kUndecodedColor);
}

} // namespace

CCameraConfirmScreen::CCameraConfirmScreen(SCameraConfirmOpening opening) : CTypedScreen(std::move(opening))
{}

CCameraConfirmScreen::~CCameraConfirmScreen()
{
    StopAcceptTimer();
    m_controls.DeleteAll();
}

void CCameraConfirmScreen::Release()
{
    StopAcceptTimer();
    CScreen::Release();
    m_controls.DeleteAll();
    // It pointed into m_controls, emptied just above; Paint draws no picture while this is null.
    m_tabBar = nullptr;
}

void CCameraConfirmScreen::OnOpening(const SCameraConfirmOpening& opening)
{
    m_path = opening.picturePath;
    OnShownAgain();
}

void CCameraConfirmScreen::OnShownAgain()
{
    // A wait already running keeps its deadline; one stopped earlier starts afresh.
    if (m_timer == 0) {
        StartAcceptTimer();
    }
    LoadPicture();
    // The children are detached before DeleteAll frees the tab bar among them.
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_tabBar = m_controls.Add(new CTabBar);
    m_tabBar->SetTabCount(2);
    // The order of the AddTab calls sets the tab numbers: this one must be kUseTab (0), the next
    // kRetakeTab (1).
    m_tabBar->AddTab(GetTabImage(kUseImages[0]), GetTabImage(kUseImages[1]), nullptr, nullptr);
    m_tabBar->AddTab(GetTabImage(kRetakeImages[0]), GetTabImage(kRetakeImages[1]), nullptr, nullptr);
    m_tabBar->m_tabChosen.Bind(*this, &CCameraConfirmScreen::OnTabChosen);
    m_tabBar->PlaceAtBottom(kTabBarId);
    AddChild(m_tabBar);
    GetScreenManager()->CompleteTransition();
}

void CCameraConfirmScreen::LoadPicture()
{
    m_picture.reset();
    if (!m_path.IsEmpty()) {
        m_picture = std::make_unique<CImage>(CImageFileName(m_path));
    }
}

void CCameraConfirmScreen::OnActivated(bool active)
{
    if (!active) {
        m_picture.reset();
    }
}

void CCameraConfirmScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    FillScreenBackground(dc, clip);
    if (m_picture != nullptr && m_tabBar != nullptr) {
        SIZE size{};
        m_picture->GetSize(&size);
        // Centred in the area above the tabs.
        const int areaHeight = m_tabBar->m_rect.top;
        // With an area 600 high and a picture 400 high, the top margin is 100. A larger picture
        // gets a negative offset and overhangs both sides equally.
        m_picture->Draw(dc, x + (GetWidth() - size.cx) / 2, y + (areaHeight - size.cy) / 2, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}

void CCameraConfirmScreen::StartAcceptTimer()
{
    m_timer = SetTimer(kAcceptTimerBase, kAcceptMilliseconds);
}

void CCameraConfirmScreen::StopAcceptTimer()
{
    if (m_timer != 0) {
        KillTimer(m_timer);
        m_timer = 0;
    }
}

void CCameraConfirmScreen::OnTimer(UINT id)
{
    if (id != m_timer) {
        CScreen::OnTimer(id);
        return;
    }
    UsePicture();
}

void CCameraConfirmScreen::UsePicture()
{
    // Stopped first, so that the timer cannot hand the picture back a second time.
    StopAcceptTimer();
    HandBack(0, SCameraPictureChosen{.picturePath = m_path});
}

void CCameraConfirmScreen::Retake()
{
    // The old picture must not be accepted while the camera is open. Only a successful capture
    // starts the wait again.
    StopAcceptTimer();
    WCHAR path[260] = {};
    if (!CapturePhoto(GetMainWindow(), path)) {
        // The picture before stays, waiting for the member.
        ShowNotice({u"카메라가 종료 되었습니다.", u"사진촬영"});
    } else {
        m_path = path;
        LoadPicture();
        StartAcceptTimer();
    }
    Invalidate();
}

void CCameraConfirmScreen::OnTabChosen(int tab)
{
    if (tab == kUseTab) {
        UsePicture();
    } else if (tab == kRetakeTab) {
        Retake();
    }
}
