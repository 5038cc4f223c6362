// CPhotoPickerScreen ("사진선택"): the pictures and sub-folders of the phone's camera folder as a
// grid of thumbnails (CPhotoGrid) in a scroll view, for a screen that asks for one photo: the
// album list's upload popup, the photo upload and blog write screens, the diary write screen (the
// opening of the first picker says which). A sub-folder opens another picker
// on it, one level deeper; a picture opens the preview (CPhotoPreviewScreen), which hands the
// picture on when the member confirms it. The back button goes up one folder, and from the first
// picker back to its opener with an SPhotoPickerLeft (PhotoPickerResult.h).
//
// A folder with more entries than the grid's thirty places is shown a page of thirty at a time,
// with a page navigator under the grid; another page replaces the picker by one on that page. A
// grid of the first thirty alone would leave every later photo of the folder out of reach: no
// other screen of the program lists the phone's photos.
//
// Depth: the pickers opened on sub-folders stand on top of each other, each one deeper, so that
// the preview knows how many to go back past. Below kDeepestStackedDepth only: a sub-folder of
// the picker at that depth takes its place instead, so that no folder depth pushes the opener out
// of the navigation manager's history; its back button then takes the place of the picker of the
// folder above.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/common/TypedScreen.h"
#include "shell/NavKinds.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/PhotoGrid.h"
#include "ui/Screen.h"
#include "ui/ScrollView.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "platform/CString.h"

#include <memory>

class CPhotoPickerScreen : public CTypedScreen<CScreen, SPhotoPickerOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kGridId = 2;
    static constexpr int kPanelId = 3;
    static constexpr int kScrollViewId = 5;
    static constexpr int kEmptyLabelId = 6;
    static constexpr int kNavigatorId = 7;
    static constexpr int kColumns = 3;
    static constexpr int kRows = 10;
    static constexpr int kCellWidth = 140;
    static constexpr int kCellHeight = 105;
    static constexpr int kGridHeight = 1200;
    static constexpr RECT kEmptyLabelRect{0, 187, 480, 428};
    static constexpr int kNavigatorHeight = 92;
    static constexpr int kNavigatorGap = 15;
    static constexpr int kDeepestStackedDepth = 4;

    // depth: 0 for the first picker, one more for each picker on a sub-folder above it; the
    // opening's origin is the one the first picker was opened for.
    explicit CPhotoPickerScreen(SPhotoPickerOpening opening);
    ~CPhotoPickerScreen() override;

    void Release() override;

    const CString& GetFolder() const { return m_folder; }
    const CString& GetOwnerId() const { return m_ownerId; }
    const CString& GetFolderNo() const { return m_folderNo; }
    int GetUploadMark() const { return m_uploadMark; }
    int GetDepth() const { return m_depth; }
    int GetOriginKind() const { return NavKind(m_origin); }
    int GetPage() const { return m_page; }
    CPhotoGrid& GetGrid() { return m_grid; }
    CTitleBar& GetTitleBar() { return m_titleBar; }
    CScrollView& GetScrollView() { return m_scrollView; }
    // Null when the folder fits the grid.
    CPageNavigator* GetNavigator() const { return m_navigator.get(); }

    // The folder above the folder: empty for the camera folder and for a folder outside it.
    static CString GetParentFolder(const CString& folder);
    // How many folders below the camera folder the folder lies: 0 for the camera folder itself
    // and for a folder outside it.
    static int GetFolderLevel(const CString& folder);

protected:
    void OnOpening(const SPhotoPickerOpening& opening) override;
    void OnShownAgain() override;

private:
    void ReleaseControls();
    // Whether the picker stands first above its opener, on the camera folder.
    bool IsFirstPicker() const;
    // A picker above left: this picker shows the folder it hands back.
    void TakeLeft(const SPhotoPickerLeft& left);
    // The picture the preview handed back through the pickers above the first (the album list
    // asked): the photo upload screen takes this picker's place with it.
    void TakePicked(const SPhotoPicked& picked);
    void ShowFolder();
    void BuildPage();
    void AddNavigator();
    void OnGridClick(const SPhotoGridClick& click);
    void OnPageChosen(CPageChoice choice);
    void OpenFolder(const CString& folder);
    void OpenPreview(const CString& picture);
    void GoUp();
    void ShowPage(int page);
    // The opening of a picker on the folder, for the same origin, owner and album folder.
    SPhotoPickerOpening MakeFolderOpening(const CString& folder, int depth, int page = 0) const;

    CTitleBar m_titleBar;
    CScrollView m_scrollView;
    CVerticalPanel m_panel; // the scroll view's content when the grid has a navigator under it
    CPhotoGrid m_grid;
    std::unique_ptr<CPageNavigator> m_navigator;
    CLabel m_emptyLabel;

    CString m_ownerId;
    CString m_folder;
    CString m_folderNo;
    int m_uploadMark = 0;
    int m_depth = 0;
    EPhotoPickerKind m_origin{};
    int m_page = 0;
};
