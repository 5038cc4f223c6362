/*
 * Shows one entry of a list of picture paths and hands back the path to attach. The page is
 * rebuilt whenever it is opened or shown again; after that the step tabs change the index and the
 * attached path and have LoadPreview replace the picture. The index stays on the list entry even
 * when the attached path is a temporary copy, so stepping and the title go by the list, the
 * preview by the attached path.
 */
#include "screens/writing/pickers/AttachPreviewScreen.h"

#include "screens/writing/ToolTabs.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/ThumbnailCell.h"
#include "ui/TitleBar.h"

#include <utility>

namespace {

constexpr int kTitleBarHeight = 72;

enum EPreviewTab
{
    PREVIEW_TAB_PREVIOUS = 0,
    PREVIEW_TAB_BACK = 1,
    PREVIEW_TAB_NEXT = 2,
};

// The order must match EPreviewTab, whose values OnTab compares with the chosen index.
constexpr SToolTab kTabs[] = {{58, 59}, {112, 113}, {131, 132}};

} // namespace

// The opening is moved into the base, so the members are filled from GetOpening() and not from the
// moved-from parameter.
CAttachPreviewScreen::CAttachPreviewScreen(SAttachPreviewOpening opening)
    : CTypedScreen(std::move(opening)), m_attachedPath(GetOpening().path), m_index(GetOpening().index),
      m_allPaths(GetOpening().allPaths), m_depth(GetOpening().depth)
{}

CAttachPreviewScreen::~CAttachPreviewScreen()
{
    Release();
}

void CAttachPreviewScreen::Release()
{
    // The base lets go of the children before they are deleted, and the label goes before the
    // picture it points to. Path and index are kept, so a rebuilt page shows the same picture.
    CScreen::Release();
    m_pictureLabel.reset();
    m_picture.reset();
    m_ownedControls.DeleteAll();
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_tabBar = nullptr;
}

void CAttachPreviewScreen::OnOpening(const SAttachPreviewOpening& /*opening*/)
{
    OnShownAgain();
}

void CAttachPreviewScreen::OnShownAgain()
{
    Release();
    m_titleBar = m_ownedControls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, u"", &kBackButtonImages, &kDoneButtonImages);
    m_titleBar->SetButtonActions([] { GetScreenManager()->GoBack(0, nullptr); },
                                 [this] { HandBackAttached(); });
    AddChild(m_titleBar);

    m_scrollView = m_ownedControls.Add(new CScrollView);
    // 153 is the title bar's 72 plus 81 pixels left below the view for the tabs.
    m_scrollView->Create(kScrollViewId, 0, kTitleBarHeight, GetWidth(), GetHeight() - 153);
    m_scrollView->m_paintMode = PAINT_OVER_COPY;
    LoadPreview();
    AddChild(m_scrollView);

    m_tabBar = m_ownedControls.Add(new CTabBar);
    PlaceToolTabs(*m_tabBar, kTabBarId, kTabs);
    m_tabBar->m_tabChosen.Bind(*this, &CAttachPreviewScreen::OnTab);
    AddChild(m_tabBar);
    GetScreenManager()->CompleteTransition();
}

void CAttachPreviewScreen::LoadPreview()
{
    // The view drops its content before the label is destroyed, and the label goes before its
    // picture.
    m_scrollView->SetContent(nullptr);
    m_scrollView->m_offset = 0;
    m_pictureLabel.reset();
    m_picture.reset();
    const CString& path = GetAttachedPath();
    if (path.IsEmpty()) {
        return;
    }
    m_picture = std::make_unique<CImage>(CImageFileName(path));
    // A resized copy is attached under a temporary name; the title names the picture itself.
    const bool listed = m_index >= 0 && m_index < m_allPaths.GetSize();
    m_titleBar->SetTitleText(CImageFileName(listed ? m_allPaths[m_index] : path).GetBaseName());
    m_picture->FitToWidth(kPreviewWidth);
    SIZE size{};
    m_picture->GetSize(&size);
    const int viewHeight = m_scrollView->GetHeight();
    // A picture 360 high in a view of 647 starts at (647 - 360) / 2 = 143; one taller than the
    // view starts at 0.
    const int top = size.cy < viewHeight ? (viewHeight - size.cy) / 2 : 0;
    m_pictureLabel = std::make_unique<CLabel>();
    m_pictureLabel->SetImage(m_picture.get());
    m_pictureLabel->CreateAutoId((m_scrollView->GetWidth() - size.cx) / 2, top, size.cx, size.cy);
    m_scrollView->SetContent(m_pictureLabel.get());
}

void CAttachPreviewScreen::SetAttachedPath(const CString& path)
{
    m_attachedPath = path;
}

void CAttachPreviewScreen::HandBackAttached()
{
    // Past every picker, to the screen that opened the first one.
    SPhoneAlbumPicked attached;
    attached.paths.Add(m_attachedPath);
    HandBack(m_depth + 1, std::move(attached));
}

void CAttachPreviewScreen::OnTab(int index)
{
    if (index == PREVIEW_TAB_PREVIOUS) {
        ShowPrevious();
    } else if (index == PREVIEW_TAB_BACK) {
        GetScreenManager()->GoBack(0, nullptr);
    } else if (index == PREVIEW_TAB_NEXT) {
        ShowNext();
    }
}

void CAttachPreviewScreen::ShowPrevious()
{
    // Sub-folders come first in the list: the preview stops at the first picture.
    if (m_index <= 0 || CThumbnailCell::IsFolder(m_allPaths[m_index - 1])) {
        return;
    }
    --m_index;
    SetAttachedPath(m_allPaths[m_index]);
    LoadPreview();
    Invalidate();
}

void CAttachPreviewScreen::ShowNext()
{
    if (m_index + 1 >= m_allPaths.GetSize()) {
        return;
    }
    ++m_index;
    SetAttachedPath(MakeAttachment(m_allPaths[m_index]));
    LoadPreview();
    Invalidate();
}

CString CAttachPreviewScreen::MakeAttachment(const CString& entry)
{
    CImage picture{CImageFileName(entry)};
    SIZE size{};
    picture.GetSize(&size);
    // A picture up to 400 wide is attached as it is; one of 1600 is scaled to 400. If the
    // temporary file cannot be made or the copy cannot be saved, the entry itself is attached.
    if (size.cx <= kAttachWidth) {
        return entry;
    }
    picture.FitToWidth(kAttachWidth);
    if (!m_tempFile.Create(nullptr)) {
        return entry;
    }
    m_tempFile.CloseFile();
    const CString copy = m_tempFile.GetPath();
    return picture.Save(copy, u"image/jpeg") != 0 ? copy : entry;
}
