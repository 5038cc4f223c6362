// CPhoneAlbumPicker ("My Pictures"): the pictures and sub-folders of a folder of the phone (the
// camera folder unless the opening names another) as a grid of thumbnails.
// A sub-folder opens a nested picker one level deeper; a picture opens the attach preview (or,
// in album mode, the photo detail screen). With the tab the member ticks several pictures and
// confirms them with the right title button.
//
// The chosen paths go back as an SPhoneAlbumPicked to the screen that opened the first picker: the
// nested pickers (depth of them) are left at once. The left title button leaves check mode, or
// goes back one level with nothing. Each opening or return lists the folder again.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/pickers/PhoneAlbumPicked.h"

#include "ui/ControlList.h"
#include "ui/PhotoGrid.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

struct SPhoneAlbumPicked;
class CScrollView;
class CTabBar;
class CVerticalPanel;

// Album mode (a picture opens the photo detail screen, whose saved selection comes back through the
// first picker) or attach mode.
enum class EPhoneAlbumPickerKind : int
{
    Attach = 0,
    PhoneAlbum = 100,
};
// Whether the picker offers the check-box tab (and so check mode).
enum class EPhoneAlbumCheckTab : unsigned char
{
    Shown,
    Left,
};
struct SPhoneAlbumPickerOpening
{
    EPhoneAlbumCheckTab checkTab = EPhoneAlbumCheckTab::Shown;
    int depth = 0; // how many pickers stand between this one and the opener of the first
    EPhoneAlbumPickerKind kind = EPhoneAlbumPickerKind::Attach;
    CString folder; // a path without a trailing "\"; empty for the camera folder

    using TResults = SResultList<SPhoneAlbumPicked>;
};

class CPhoneAlbumPicker : public CTypedScreen<CScreen, SPhoneAlbumPickerOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kGridId = 2;
    static constexpr int kScrollViewId = 3;
    static constexpr int kPanelId = 4;
    static constexpr int kTabBarId = 5;
    static constexpr int kColumns = 3;
    static constexpr int kRows = 10;
    static constexpr int kCellWidth = 140;
    static constexpr int kCellHeight = 105;

    explicit CPhoneAlbumPicker(SPhoneAlbumPickerOpening opening);
    ~CPhoneAlbumPicker() override;

    void Release() override;

    const CString& GetFolder() const { return m_folder; }
    CPhotoGrid& GetGrid() { return m_grid; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CScrollView* GetScrollView() const { return m_scrollView; }
    CTabBar* GetTabBar() const { return m_tabBar; }
    int GetCheckMode() const { return m_checkMode; }
    int GetDepth() const { return m_depth; }

protected:
    // Opened, or shown again (a sub-folder or a preview left): the folder listed.
    void OnOpening(const SPhoneAlbumPickerOpening& opening) override;
    void OnShownAgain() override;

private:
    void BuildPage();
    // The title bar's back: out of check mode, else back to the opener.
    void OnTitleBack();
    void OnGridClick(const SPhotoGridClick& click);
    // The check-box tab: check mode on when it became checked, off when unchecked.
    void OnCheckTab(int index);
    void ConfirmTicked();
    void EnterCheckMode();
    void LeaveCheckMode();
    // Album mode: the selection the photo detail screen saved goes on to the opener.
    void HandOnSavedSelection(const CString& path);

    EPhoneAlbumPickerKind m_kind = EPhoneAlbumPickerKind::Attach;
    CControlList m_ownedControls;         // owned: title bar, scroll view, panel, tab bar
    CTitleBar* m_titleBar = nullptr;      // not owned: in the owned controls
    CPhotoGrid m_grid;                    // kept for the screen's life: its click record lasts
    CScrollView* m_scrollView = nullptr;  // not owned: in the owned controls
    CVerticalPanel* m_panel = nullptr;    // not owned: in the owned controls
    CTabBar* m_tabBar = nullptr;          // not owned: in the owned controls
    CSimpleArray<CString> m_clickedPaths; // copy of the grid's tapped paths
    int m_checkMode = 0;
    EPhoneAlbumCheckTab m_checkTab = EPhoneAlbumCheckTab::Shown;
    CString m_folder;
    int m_depth = 0;
};
