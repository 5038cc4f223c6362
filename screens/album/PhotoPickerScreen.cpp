#include "screens/album/PhotoPickerScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoPreviewScreen.h"
#include "screens/common/ScreenFactory.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"

#include "platform/Camera.h"

namespace {

constexpr const char16_t* kTitle = u"사진선택";
constexpr const char16_t* kNoPicturesText = u"포토 폴더에 저장된 사진이 없습니다.";
constexpr const char16_t* kFilter = u"jpg";

} // namespace

CPage* CreatePhotoPickerScreen(SPhotoPickerOpening opening)
{
    return new CPhotoPickerScreen(std::move(opening));
}

CPhotoPickerScreen::CPhotoPickerScreen(SPhotoPickerOpening opening)
    : CTypedScreen(std::move(opening)), m_ownerId(GetOpening().ownerId), m_folder(GetOpening().folder),
      m_folderNo(GetOpening().folderNo), m_uploadMark(GetOpening().uploadMark), m_depth(GetOpening().depth),
      m_origin(GetOpening().origin), m_page(GetOpening().page)
{
    if (m_folder.IsEmpty()) {
        m_folder = kCameraPictureFolder;
    }
}

CPhotoPickerScreen::~CPhotoPickerScreen()
{
    Release();
}

void CPhotoPickerScreen::Release()
{
    CScreen::Release();
    ReleaseControls();
}

void CPhotoPickerScreen::ReleaseControls()
{
    m_scrollView.Release(); // releases its content: the grid, or the panel with the grid
    m_panel.Release();
    m_grid.Release(); // the cells go; their decodings are withdrawn, never waited for
    m_navigator.reset();
}

CString CPhotoPickerScreen::GetParentFolder(const CString& folder)
{
    if (GetFolderLevel(folder) == 0) {
        return CString();
    }
    return folder.Left(folder.ReverseFind(u'\\'));
}

int CPhotoPickerScreen::GetFolderLevel(const CString& folder)
{
    const CString camera(kCameraPictureFolder);
    const CString prefix = camera + u"\\";
    if (folder.GetLength() <= prefix.GetLength() || folder.Left(prefix.GetLength()) != prefix) {
        return 0;
    }
    int level = 1;
    for (int i = prefix.GetLength(); i < folder.GetLength(); ++i) {
        level += folder[i] == u'\\' ? 1 : 0;
    }
    return level;
}

bool CPhotoPickerScreen::IsFirstPicker() const
{
    return m_depth == 0 && m_folder == CString(kCameraPictureFolder);
}

void CPhotoPickerScreen::OnOpening(const SPhotoPickerOpening& /*opening*/)
{
    ShowFolder();
}

void CPhotoPickerScreen::OnShownAgain()
{
    ShowFolder();
}

void CPhotoPickerScreen::TakeLeft(const SPhotoPickerLeft& left)
{
    // What comes back never changes who asked for the photo: a picker handed a folder back by a
    // picker above it stays the picker it was.
    m_ownerId = left.ownerId;
    m_folderNo = left.folderNo;
    m_uploadMark = left.uploadMark;
    if (!left.folder.IsEmpty()) {
        if (left.folder != m_folder) {
            m_page = 0;
        }
        m_folder = left.folder;
    }
    ShowFolder();
}

void CPhotoPickerScreen::ShowFolder()
{
    BuildPage();
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CPhotoPickerScreen::TakePicked(const SPhotoPicked& picked)
{
    if (m_origin != EPhotoPickerKind::FromAlbumList || m_depth != 0) {
        // Only the album list's first picker is handed a picture: the preview hands the others'
        // past the pickers, to the form that opened the first.
        m_ownerId = picked.ownerId;
        ShowFolder();
        return;
    }
    // A picture chosen below a sub-folder for the album list comes back to the first picker,
    // which puts the upload form in its place. Going back depth + 1 screens from the preview, as
    // from a form's pickers, would hand the picture to the album list's side of the history,
    // where nothing opens an upload form with it: the picture chosen would be lost.
    // The replacement begins once this return has completed, when the screens above are gone.
    ReplaceWith(SPhotoUploadOpening{.ownerId = picked.ownerId, .photoPath = picked.photoPath});
    GetScreenManager()->CompleteTransition();
}

void CPhotoPickerScreen::BuildPage()
{
    RemoveAllChildren();
    ReleaseControls();
    m_titleBar.Setup(kTitleBarId, kTitle, &kBackButtonImages, nullptr);
    m_titleBar.SetButtonActions([this] { GoUp(); });
    AddChild(&m_titleBar);

    const int top = m_titleBar.m_rect.bottom;
    m_scrollView.Create(kScrollViewId, 0, top, GetWidth(), GetHeight() - top);
    m_scrollView.m_paintMode = PAINT_OVER_COPY;
    m_grid.Setup(kGridId, 0, 0, GetWidth(), kGridHeight, kColumns, kRows, kCellWidth, kCellHeight,
                 kPhotoFrameColor, m_folder, kFilter, 0, m_page);
    m_grid.m_cellChosen.Bind(*this, &CPhotoPickerScreen::OnGridClick);
    m_page = m_grid.GetPage();
    // Past thirty entries, pages: the photos after the first thirty are reached nowhere else.
    if (m_grid.GetPageCount() > 1) {
        m_panel.RemoveAllChildren();
        m_panel.Create(kPanelId, 0, 0, GetWidth(), 0);
        m_panel.AppendChildWithGap(&m_grid, -1);
        AddNavigator();
        m_scrollView.SetContent(&m_panel);
    } else {
        m_scrollView.SetContent(&m_grid);
    }
    AddChild(&m_scrollView);

    if (m_grid.GetPictureCount() == 0) {
        m_emptyLabel.m_text = kNoPicturesText;
        m_emptyLabel.m_transparent = 1;
        m_emptyLabel.SetStyle(GetTableFont(&CFontTable::GetFont24), kMutedText, kCentredLine, 0, 0, 0, 0);
        const RECT& place = kEmptyLabelRect;
        m_emptyLabel.Create(kEmptyLabelId, place.left, place.top, place.right - place.left,
                            place.bottom - place.top);
        AddChild(&m_emptyLabel);
    }
}

void CPhotoPickerScreen::AddNavigator()
{
    m_navigator = std::make_unique<CPageNavigator>();
    m_navigator->SetYearMode(false);
    m_navigator->SetPageCount(m_grid.GetPageCount());
    m_navigator->SetCurrentPage(m_page);
    m_navigator->m_pageChosen.Bind(*this, &CPhotoPickerScreen::OnPageChosen);
    m_navigator->Create(kNavigatorId, 0, 0, GetWidth(), kNavigatorHeight);
    m_panel.AppendChildWithGap(m_navigator.get(), kNavigatorGap);
}

SPhotoPickerOpening CPhotoPickerScreen::MakeFolderOpening(const CString& folder, int depth, int page) const
{
    return SPhotoPickerOpening{.origin = GetOpening().origin,
                               .ownerId = m_ownerId,
                               .folderNo = m_folderNo,
                               .uploadMark = m_uploadMark,
                               .folder = folder,
                               .page = page,
                               .depth = depth};
}

void CPhotoPickerScreen::OnGridClick(const SPhotoGridClick& click)
{
    const int count = click.clickedPaths.GetSize();
    if (count == 0) {
        return;
    }
    const CString chosen = click.clickedPaths[count - 1];
    if (click.folder != 0) {
        OpenFolder(chosen);
    } else {
        OpenPreview(chosen);
    }
}

void CPhotoPickerScreen::OpenFolder(const CString& folder)
{
    if (m_depth < kDeepestStackedDepth) {
        // The picker above hands this one the folder it leaves for, or the picture chosen under it
        // (the preview hands the others' past the pickers).
        m_results.OpenForResult(
            MakeFolderOpening(folder, m_depth + 1),
            [this](const SPhotoPicked& picked) { TakePicked(picked); },
            [this](const SPhotoPickerLeft& left) { TakeLeft(left); });
    } else {
        ReplaceWith(MakeFolderOpening(folder, m_depth));
    }
}

void CPhotoPickerScreen::OpenPreview(const CString& picture)
{
    const EPhotoPickerKind placement = IsFirstPicker() ? m_origin : EPhotoPickerKind::SubFolder;
    SPhotoPreviewOpening opening{
        .ownerId = m_ownerId, .picturePath = picture, .depth = m_depth, .origin = m_origin};
    if (placement == EPhotoPickerKind::ForUpload || placement == EPhotoPickerKind::ForDiary) {
        // Over this picker: the pickers up to this one lie between the preview and the opener, to
        // which the preview hands the picture past them.
        OpenForOpener(std::move(opening));
        return;
    }
    opening.inFirstPickerPlace = placement == EPhotoPickerKind::FromAlbumList;
    opening.depth = m_depth - 1;
    // In this picker's place: only the pickers below it lie between the preview and the opener,
    // so the preview counts one picker less. Counting the picker it replaced would take it back
    // past the opener itself: the form below would get nothing and be lost with what it held.
    ReplaceWith(std::move(opening));
}

void CPhotoPickerScreen::GoUp()
{
    const CString parent = GetParentFolder(m_folder);
    if (GetFolderLevel(m_folder) > m_depth) {
        // This picker took the place of the one on its parent folder: the parent's takes its place.
        ReplaceWith(MakeFolderOpening(parent, m_depth));
    } else if (m_origin == EPhotoPickerKind::FromAlbumList && m_depth == 0) {
        // The album list's own picker: the list takes nothing back and is shown again as it was.
        GetScreenManager()->GoBack(0, nullptr);
    } else {
        HandBack(0, SPhotoPickerLeft{.ownerId = m_ownerId,
                                     .folderNo = m_folderNo,
                                     .uploadMark = m_uploadMark,
                                     .folder = parent});
    }
}

void CPhotoPickerScreen::OnPageChosen(CPageChoice choice)
{
    ShowPage(choice.page);
}

void CPhotoPickerScreen::ShowPage(int page)
{
    if (page == m_page || page < 0 || page >= m_grid.GetPageCount()) {
        return;
    }
    ReplaceWith(MakeFolderOpening(m_folder, m_depth, page));
}
