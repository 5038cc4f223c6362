/*
 * Lists one phone folder as a grid and turns taps into a nested picker, a photo detail screen or
 * an attach preview. The page is rebuilt at each opening or return, while the folder, the depth
 * and the grid object live as long as the screen. In check mode a tap on the right title button
 * collects the ticked paths instead. The depth grows by one per nested folder and tells the
 * hand-back how many pickers to leave.
 */
#include "screens/writing/pickers/PhoneAlbumPicker.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/ToolTabs.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "screens/writing/pickers/AttachPreviewScreen.h"

#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/Palette.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "platform/Camera.h"

#include <utility>

namespace {

// The one check-box tab that turns check mode on and off.
constexpr SToolTab kCheckTab[] = {{138, 139, 139, 139}};
constexpr int kTitleBarHeight = 72;
constexpr int kPanelShortening = 81;
constexpr const WCHAR* kFilter = u"jpg";

} // namespace

CPhoneAlbumPicker::CPhoneAlbumPicker(SPhoneAlbumPickerOpening opening)
    : CTypedScreen(opening), m_kind(opening.kind), m_checkTab(opening.checkTab),
      m_folder(opening.folder.IsEmpty() ? CString(kCameraPictureFolder) : opening.folder),
      m_depth(opening.depth)
{
    m_grid.m_cellChosen.Bind(*this, &CPhoneAlbumPicker::OnGridClick);
    // Only the first picker of an album pick becomes the receiver. Nested ones have a depth above
    // 0, so a saved selection passes them by and reaches the opener through the first.
    if (m_kind == EPhoneAlbumPickerKind::PhoneAlbum && m_depth == 0) {
        m_results.TakeAsReceiver<SPhotoSelectionReceiver>(
            [this](const SPhotoPath& saved) { HandOnSavedSelection(saved.path); });
    }
}

CPhoneAlbumPicker::~CPhoneAlbumPicker()
{
    Release();
}

void CPhoneAlbumPicker::Release()
{
    CScreen::Release(); // the scroll view releases the panel, which releases the grid
    // The grid is a member and not in the owned controls, so DeleteAll does not cover it. It is
    // released by name, which also covers a picker whose page was never built.
    m_grid.Release();
    m_ownedControls.DeleteAll();
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_tabBar = nullptr;
}

void CPhoneAlbumPicker::OnOpening(const SPhoneAlbumPickerOpening& /*opening*/)
{
    OnShownAgain();
}

void CPhoneAlbumPicker::OnShownAgain()
{
    if (m_kind == EPhoneAlbumPickerKind::PhoneAlbum && m_depth == 0) {
        // The first picker of a photo-album pick takes the selection the photo detail screen saves
        // (which leaves the picker instead of listing it).
        GetScreenManager()->RegisterReturnTarget(this, SPhotoSelectionReceiver::kId);
    }
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CPhoneAlbumPicker::HandOnSavedSelection(const CString& path)
{
    // One saved path is wrapped in the same result that ConfirmTicked gives, so the opener handles
    // both alike. No page is built on this path, so the transition is completed here. The 0 fits
    // because only a picker at depth 0 registers as receiver.
    SPhoneAlbumPicked picked;
    picked.paths.Add(path);
    GetScreenManager()->CompleteTransition();
    HandBack(0, std::move(picked));
}

void CPhoneAlbumPicker::BuildPage()
{
    Release();
    // A rebuilt page starts outside check mode, even if the mode was on when the screen was left.
    m_checkMode = 0;
    m_titleBar = m_ownedControls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, u"My Pictures", &kBackButtonImages, &kDoneButtonImages);
    m_titleBar->SetButtonActions([this] { OnTitleBack(); },
                                 [this] {
                                     // The right button acts only in check mode; it is also hidden
                                     // until EnterCheckMode shows it.
                                     if (m_checkMode != 0) {
                                         ConfirmTicked();
                                     }
                                 });
    m_titleBar->ShowRightButton(false);
    AddChild(m_titleBar);

    const int screenHeight = GetHeight();
    // On a screen 800 high with the tab shown, the view gets 800 - 153 = 647, the panel 647 - 81 =
    // 566 and the grid 800 - 81 = 719. Without the tab they get 728, 728 and 800. The 153 equals
    // kTitleBarHeight plus kPanelShortening, so a change to either has to be carried over by hand.
    const int viewHeight =
        m_checkTab == EPhoneAlbumCheckTab::Left ? screenHeight - kTitleBarHeight : screenHeight - 153;
    const int panelHeight =
        m_checkTab == EPhoneAlbumCheckTab::Left ? viewHeight : viewHeight - kPanelShortening;
    m_panel = AddScrollPanel(m_ownedControls, *this, kScrollViewId, kPanelId,
                             RECT{0, kTitleBarHeight, GetWidth(), kTitleBarHeight + viewHeight},
                             &m_scrollView, panelHeight);
    const int gridHeight =
        m_checkTab == EPhoneAlbumCheckTab::Left ? screenHeight : screenHeight - kPanelShortening;
    m_grid.Setup(kGridId, 0, 0, GetWidth(), gridHeight, kColumns, kRows, kCellWidth, kCellHeight,
                 kPhotoFrameColor, m_folder, kFilter, 0);

    if (m_checkTab == EPhoneAlbumCheckTab::Shown) {
        m_tabBar = m_ownedControls.Add(new CTabBar);
        PlaceToolTabs(*m_tabBar, kTabBarId, kCheckTab);
        m_tabBar->m_tabChosen.Bind(*this, &CPhoneAlbumPicker::OnCheckTab);
    }
    // The count is read after Setup, which gives the grid its folder and filter.
    if (m_kind == EPhoneAlbumPickerKind::PhoneAlbum) {
        CString title;
        title.Format(u"폰 앨범 (%d)", m_grid.GetPictureCount());
        m_titleBar->SetTitleText(title);
    }
    m_panel->AppendChild(&m_grid);
    if (m_tabBar != nullptr) {
        AddChild(m_tabBar);
    }
}

void CPhoneAlbumPicker::OnCheckTab(int index)
{
    // The tab's state has already changed when this runs, so it is the new state that is followed.
    if (m_tabBar->IsTabChecked(index)) {
        EnterCheckMode();
    } else {
        LeaveCheckMode();
    }
}

void CPhoneAlbumPicker::OnTitleBack()
{
    if (m_checkMode != 0) {
        LeaveCheckMode();
    } else {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

void CPhoneAlbumPicker::ConfirmTicked()
{
    SPhoneAlbumPicked picked;
    m_grid.GetCheckedPaths(picked.paths);
    // With nothing ticked the member gets a notice and stays in check mode, which keeps the
    // promise that a result holds at least one path.
    if (picked.paths.GetSize() == 0) {
        ShowNotice({u"사진을 첨부해주세요."});
        return;
    }
    // The nested pickers above the opener are left at once.
    HandBack(m_depth, std::move(picked));
}

void CPhoneAlbumPicker::OnGridClick(const SPhotoGridClick& click)
{
    m_clickedPaths = click.clickedPaths;
    if (m_clickedPaths.GetSize() == 0) {
        return;
    }
    // The last path of the record is the one acted on; the folder flag decides whether it opens as
    // a folder or a picture.
    const CString chosen = m_clickedPaths[m_clickedPaths.GetSize() - 1];
    if (click.folder != 0) {
        // The nested picker inherits the tab choice and the kind, so it behaves like this one.
        // From depth 0 it opens at depth 1, and confirming there calls HandBack with 1.
        OpenForOpener(SPhoneAlbumPickerOpening{
            .checkTab = m_checkTab, .depth = m_depth + 1, .kind = m_kind, .folder = chosen});
    } else if (m_kind == EPhoneAlbumPickerKind::PhoneAlbum) {
        GetScreenManager()->OpenScreen(
            NewScreen(SPhotoDetailOpening{.path = chosen, .kind = EPhotoDetailKind::PhoneFile}), nullptr);
    } else {
        // The preview receives this picker's own depth, not one more, along with every path and
        // the tapped index.
        OpenForOpener(SAttachPreviewOpening{
            .path = chosen, .index = click.clickedIndex, .allPaths = click.allPaths, .depth = m_depth});
    }
}

void CPhoneAlbumPicker::EnterCheckMode()
{
    m_grid.SetCheckMode(1);
    m_titleBar->ShowRightButton(true);
    m_titleBar->SetButtonImages(&kCancelButtonImages, nullptr);
    m_checkMode = 1;
    Invalidate();
}

void CPhoneAlbumPicker::LeaveCheckMode()
{
    m_grid.SetCheckMode(0);
    m_titleBar->ShowRightButton(false);
    // Leaving by the title button does not touch the tab, so it is unchecked here; otherwise it
    // would still look checked with the mode off.
    if (m_tabBar != nullptr) {
        m_tabBar->SetTabChecked(0, false);
    }
    m_titleBar->SetButtonImages(&kBackButtonImages, nullptr);
    m_checkMode = 0;
    Invalidate();
}
