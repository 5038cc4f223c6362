// The album list's page: the title bar, the folder field, the thumbnails three to a row and the
// page navigator in a scrolled panel, the tab bar; the empty album's invitation; the closed album.
#include "screens/album/AlbumListScreen.h"

#include "screens/common/PageControls.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include <algorithm>

namespace {

// Heights AddPanel leaves free below the scroll panel: 81 under the list, 52 under the closed
// album.
constexpr int kTabBarSpace = 81;
constexpr int kClosedTabBarSpace = 52;
constexpr int kFieldHeight = 75;
constexpr int kFieldStripImage = 260;
constexpr RECT kFieldLabelRect{29, 0, 129, 75};
// The folder name and arrow rectangles below are measured inside this box, which is 330 wide and
// 50 high, so the arrow's right edge at 323 still fits.
constexpr RECT kFieldBoxRect{134, 11, 464, 61};
constexpr int kFieldBoxImage = 254;
constexpr RECT kFolderNameRect{14, 14, 289, 41};
constexpr COLORREF kFolderNameColor = 0x9C9C9C;
constexpr RECT kArrowRect{302, 21, 323, 42};
constexpr CImagePair kArrowImages{230, 231};
constexpr int kEmptyTextTop = 187; // on the screen, less the title bar
constexpr int kTextLineHeight = 27;
constexpr int kInviteGap = 42;
constexpr int kCameraButtonGap = 106;
// Only left, right and bottom are read: the button is 352 - 130 = 222 wide and 51 high, and its
// top comes from the text above it.
constexpr RECT kCameraButtonRect{130, 0, 352, 51};
constexpr CImagePair kCameraButtonImages{619, 620};
constexpr COLORREF kCameraButtonBackground = 0xEBF8EC;
constexpr int kRowHeight = 120;
constexpr int kColumns = 3;
constexpr int kCellWidth = 140;
constexpr int kCellHeight = 105;
constexpr COLORREF kCellFrameColor = 0x0861DF;
constexpr int kCellPlaceholderImage = 14;
constexpr int kNavigatorTop = 574;
constexpr int kNavigatorFixedBelow = 476; // a grid ending higher keeps the navigator on the screen
constexpr RECT kClosedTextRect{0, 187, 480, 428};

constexpr const char16_t* kNoPhotosText = u"등록된 사진이 없습니다.";
constexpr const char16_t* kInviteText = u"지금 느낌 그대로 사진을 한 장 올려보세요~";
constexpr const char16_t* kCameraCaption = u"사진찍어 바로 올리기";
constexpr const char16_t* kClosedText = u"해당 사진첩이 닫혀 있습니다.";

HFONT GetFont24()
{
    return GetTableFont(&CFontTable::GetFont24);
}

} // namespace

// Detaches the children before deleting them, because m_controls owns the controls the screen
// shows. The two plain pointers are cleared with them, as they point into the same list and would
// otherwise dangle until the next build.
void CAlbumListScreen::ClearPage()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_grid = nullptr;
}

void CAlbumListScreen::BuildList()
{
    ClearPage();
    const bool own = IsOwnPage();
    AddTitleBar(own ? CString(u"사진첩") : GetOwnerName() + u"님 사진첩", own);
    CVerticalPanel* panel = AddPanel(kTabBarSpace);
    AddFolderField(*panel);
    const CAlbumListResult& list = m_listRequest.GetList();
    // The announced count and the photos received can differ, so the smaller one rules, here and
    // in AddGrid. A count of 12 with 9 photos shows 9; zero or less on either side gives the empty
    // album.
    if (std::min(list.p_bo_num, list.photos.GetSize()) <= 0) {
        AddEmptyAlbum(*panel);
    } else {
        AddGrid(*panel);
        // Measured only after the grid is in the panel, since the grid's height decides whether
        // the navigator is fixed or follows the content.
        const bool fixed = GetContentBottom(*panel) < kNavigatorFixedBelow;
        // The navigator counts pages from 0 and m_page from 1: page 3 is passed as 2, and a choice
        // of 2 reopens the list on page 3. Choosing a page replaces this screen instead of
        // refilling it.
        AddListNavigator(
            m_controls, *this, panel, ID_NAVIGATOR,
            [this](CPageChoice choice) { ReopenOnPage(choice.page + 1); }, list.tot_page, m_page - 1, fixed,
            nullptr, kNavigatorTop);
    }
    AddTabBar();
}

void CAlbumListScreen::BuildClosed()
{
    ClearPage();
    AddTitleBar(GetOwnerName() + u"사진첩", false);
    AddPanel(kClosedTabBarSpace);
    // The text is a child of the screen itself, not of the panel, so its rectangle is in screen
    // coordinates.
    AddTextLabel(m_controls, this, ID_CLOSED_TEXT, kClosedTextRect, kClosedText, GetFont24(), kMutedText,
                 kCentred);
    AddTabBar();
}

// Must run before AddPanel and AddEmptyAlbum, which both read the bar's bottom edge through
// m_titleBar; ClearPage has just set that pointer to null.
void CAlbumListScreen::AddTitleBar(const CString& title, bool ownRightButton)
{
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, title, &kBackButtonImages,
                      ownRightButton ? &kWriteButtonImages : nullptr);
    m_titleBar->SetButtonActions([this] { GoBack(); },
                                 [this] {
                                     // The action is bound even when the bar got no right button
                                     // images, so the owner is checked again at the click.
                                     if (IsOwnPage()) {
                                         AskForNewPhoto();
                                     }
                                 });
    AddChild(m_titleBar);
}

CVerticalPanel* CAlbumListScreen::AddPanel(int bottomGap)
{
    const int top = m_titleBar->m_rect.bottom;
    // The panel fills what lies between the title bar and the gap: on a page 800 high, a gap of 81
    // puts its bottom at 719.
    const RECT rect{0, top, GetWidth(), GetPageHeight(*this) - bottomGap};
    return AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, rect);
}

void CAlbumListScreen::AddFolderField(CVerticalPanel& panel)
{
    auto* field = m_controls.Add(new CContainer);
    field->CreateAutoId(0, 0, panel.GetWidth(), kFieldHeight);
    field->SetBackgroundImage(GetSourceImage(kFieldStripImage, kScreenGrey));
    AddTextLabel(m_controls, field, 0, kFieldLabelRect, u"폴더선택", GetFont24(), kDarkText, kLeftLine);

    auto* box = m_controls.Add(new CContainer);
    box->CreateFromRectAutoId(&kFieldBoxRect);
    box->SetBackgroundImage(GetSourceImage(kFieldBoxImage, kScreenGrey));
    field->AddChild(box);
    // m_folderName is settled by now: it came with the opening or a child's result, or OnFolders
    // chose it before the list was requested.
    AddTextLabel(m_controls, box, 0, kFolderNameRect, m_folderName, GetFont24(), kFolderNameColor, kLeftLine);
    // The arrow gets no action here; the button added to the field below carries the click.
    AddPictureButton(m_controls, box, ID_FOLDER_ARROW, kArrowRect, kArrowImages);

    // The box opens the folders, and so does the strip beside and below it: the button is made
    // with the box's edges as its place and size.
    auto* button = m_controls.Add(new CImageButton);
    // With 464 as width and 61 as height, the button starts at 134, 11 and reaches down to 72 of
    // the field's 75.
    button->Create(ID_FOLDER_BUTTON, kFieldBoxRect.left, kFieldBoxRect.top, kFieldBoxRect.right,
                   kFieldBoxRect.bottom);
    button->m_clicked.Bind(*this, &CAlbumListScreen::OpenFolders);
    field->AddChild(button);
    panel.AppendChild(field);
}

void CAlbumListScreen::AddEmptyAlbum(CVerticalPanel& panel)
{
    auto* page = m_controls.Add(new CContainer);
    page->CreateAutoId(0, 0, panel.GetWidth(), panel.GetHeight());
    // The texts span the screen: the panel reaches past it under the folder field's button.
    const int textTop = kEmptyTextTop - m_titleBar->m_rect.bottom;
    AddTextLabel(m_controls, page, 0, RECT{0, textTop, GetWidth(), textTop + kTextLineHeight}, kNoPhotosText,
                 GetFont24(), kMutedText, kCentredLine);
    if (IsOwnPage()) {
        const int inviteTop = textTop + kInviteGap;
        AddTextLabel(m_controls, page, 0, RECT{0, inviteTop, GetWidth(), inviteTop + kTextLineHeight},
                     kInviteText, GetFont24(), kMutedText, kCentredLine);
        // The style is kept in a member so that it outlives this call, as the button does.
        m_buttonStyle = MakeTransparentStyle(kWhiteText, kCentred);
        auto* button = m_controls.Add(new CTextButton);
        button->SetImages(GetSourceImage(kCameraButtonImages.normal, kCameraButtonBackground),
                          GetSourceImage(kCameraButtonImages.pressed, kCameraButtonBackground), nullptr,
                          nullptr);
        button->m_caption = kCameraCaption;
        button->m_font = GetFont24();
        button->SetTextStyles(m_buttonStyle, nullptr, nullptr, nullptr);
        button->Place(ID_CAMERA_BUTTON, kCameraButtonRect.left, textTop + kCameraButtonGap,
                      kCameraButtonRect.right - kCameraButtonRect.left, kCameraButtonRect.bottom);
        // Leads to the same source popup as the title bar's right button. No owner check is needed
        // at the click, as this button is built only on the member's own album.
        button->m_clicked.Bind(*this, &CAlbumListScreen::AskForNewPhoto);
        page->AddChild(button);
    }
    panel.AppendChild(page);
}

void CAlbumListScreen::AddGrid(CVerticalPanel& panel)
{
    const CAlbumListResult& list = m_listRequest.GetList();
    const int count = std::min(list.p_bo_num, list.photos.GetSize());
    CSimpleArray<CString> urls;
    for (int i = 0; i < count; ++i) {
        // One entry goes in for each photo, in list order, even if its address is empty. Skipping
        // one would shift the cells after it, and a tap would open the wrong photo.
        urls.Add(list.photos[i].pph_thumbnail_url);
    }
    // Rounds up so that a partly filled last row counts: 7 photos give (7 + 2) / 3 = 3 rows, a
    // grid 360 high.
    const int rows = (count + kColumns - 1) / kColumns;
    m_grid = m_controls.Add(new CWebImageGrid);
    m_grid->SetThumbnailMode(1);
    m_grid->Setup(ID_GRID, 0, 0, GetWidth(), kRowHeight * rows, count, kColumns, rows, kCellWidth,
                  kCellHeight, kCellFrameColor, urls, kCellPlaceholderImage);
    // The cell's absolute index is used directly as an index into the photos of m_listRequest, the
    // list the addresses came from; OpenPhoto ignores one outside it.
    m_grid->m_cellChosen.Set(
        [this](const CWebImageGrid::CClickPosition& cell) { OpenPhoto(cell.absoluteIndex); });
    panel.AppendChild(m_grid);
}

void CAlbumListScreen::AddTabBar()
{
    AddContentTabBar(m_controls, ID_TAB_BAR);
}
