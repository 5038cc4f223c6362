/*
 * Asks for one page of an album folder or a blog menu, lays its thumbnails out in a grid, and
 * opens a tapped picture from its downloaded bytes. The source given at opening picks the request,
 * the grid's shape and the field a picture's address is read from, while both sources share
 * BuildPage and the answer table. The last answer stays in its request object, and later taps and
 * page choices are looked up there. Opening the picture and the empty-menu notice both run through
 * one timer slot, m_armedTimer, which stays taken after firing until Release clears it.
 */
#include "screens/album/PhotoListScreen.h"

#include "screens/album/LaunchAnswerRows.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/PageNavigator.h"
#include "ui/ScrollView.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include "platform/WideString.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char16_t* kNoPhotosText = u"등록된 사진이 없습니다.";
constexpr int kColumns = 3;
constexpr COLORREF kCellFrameColor = 0x0861DF;
constexpr int kCellPlaceholderImage = 648;
constexpr int kPanelSpacing = 10; // children 11 pixels apart
constexpr int kNavigatorHeight = 92;

// The cells and the rows' pitch of each mode's grid.
struct SGridShape
{
    int cellWidth;
    int cellHeight;
    int rowPitch;
};
constexpr SGridShape kAlbumGrid{138, 103, 118};
constexpr SGridShape kBlogGrid{140, 105, 120};
// Both shapes have a pitch 15 above their cell height (118 - 103, 120 - 105); this takes the gap
// off again below the last row.
constexpr int kLastRowGap = 15;

// Every call: the service's own refusals (and nothing to show) in its words, else the generic
// text; any other failure the generic text. The opening ends and the screen below stays; the
// notice's closing changes nothing. The error answer is not looked into for a block.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    MakeLaunchFailureRow(ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_403 | ANSWER_503,
                         EBoxText::DescriptionFirst, kServiceUnavailableSpacedText),
    MakeLaunchFailureRow(ANSWER_FAILED, EBoxText::RowText, kServiceUnavailableSpacedText),
};

void SetBusyAnimation(int on)
{
    CBusyIndicator::GetInstance()->SetEnabled(on);
}

} // namespace

// A page below 1 becomes 1 here, while the opening itself keeps the number it was given.
CPhotoListScreen::CPhotoListScreen(SPhotoListOpening opening)
    : CTypedScreen(std::move(opening)), m_mode(GetOpening().source), m_page(std::max(GetOpening().page, 1))
{}

CPhotoListScreen::~CPhotoListScreen()
{
    CPhotoListScreen::Release();
}

// Deleting the controls leaves the three plain pointers dangling, so they are cleared with them.
// The destructor runs this too, so it has to bear being called a second time.
void CPhotoListScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_grid = nullptr;
    m_navigator = nullptr;
    // On top again, the screen may arm its timers anew.
    m_armedTimer = 0;
}

void CPhotoListScreen::OnOpening(const SPhotoListOpening& /*opening*/)
{
    OnShownAgain();
}

void CPhotoListScreen::OnShownAgain()
{
    // Opened, or shown again after the detail view: the page is asked for anew.
    SetBusyAnimation(1);
    RequestPage();
}

// The blog call takes its page numbers as text and the album call as an integer. Both go out
// through m_calls with the same answer table, so failures are handled alike.
void CPhotoListScreen::RequestPage()
{
    if (m_mode == ELaunchPhotoSource::Blog) {
        CString page;
        page.Format(u"%d", m_page);
        CString perPage;
        perPage.Format(u"%d", kBlogPerPage);
        // The blog is the member's own, from the settings; the opening's ownerId is used for
        // albums only.
        m_thumbnailRequest.SetOwnerId(ReadSettingValue(kSettingMyBlogId));
        m_thumbnailRequest.SetMenuNo(GetOpening().menuNo);
        m_thumbnailRequest.SetPage(page);
        m_thumbnailRequest.SetPerPage(perPage);
        m_thumbnailRequest.SetShowAll(u"n");
        m_calls.Submit(m_thumbnailRequest, kListAnswers, &CPhotoListScreen::OnPicturesAnswer);
    } else {
        m_listRequest.SetOwnerId(GetOpening().ownerId);
        m_listRequest.SetFolderNo(GetOpening().folderNo);
        m_listRequest.SetPageNumber(m_page);
        m_calls.Submit(m_listRequest, kListAnswers, &CPhotoListScreen::OnPageAnswer);
    }
}

void CPhotoListScreen::OnPageAnswer()
{
    const CAlbumListResult& list = m_listRequest.GetList();
    // The stated count is held to the photos that really came: 20 stated with 18 received gives
    // 18, and a negative count gives 0. An album page with no photos is still built, with an empty
    // grid.
    const int count = std::clamp(list.p_bo_num, 0, list.photos.GetSize());
    CSimpleArray<CString> thumbnails;
    for (int i = 0; i < count; ++i) {
        thumbnails.Add(list.photos[i].pph_thumbnail_url);
    }
    BuildPage(thumbnails, list.tot_num, list.tot_page, GetOpening().name);
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CPhotoListScreen::OnPicturesAnswer()
{
    const CSimpleArray<CBlogPhotoItem>& images = m_thumbnailRequest.GetThumbnails().images;
    // Returns before a page is built or the transition completed; the timer brings the notice 100
    // ms later.
    if (images.GetSize() == 0) {
        ArmTimer(kNoPicturesTimer, kNoPicturesDelay);
        return;
    }
    CSimpleArray<CString> thumbnails;
    for (int i = 0; i < images.GetSize(); ++i) {
        thumbnails.Add(images[i].thumbnail_url);
    }
    // The number in the title is that of the pictures in this answer, where an album shows the
    // folder's total.
    BuildPage(thumbnails, images.GetSize(), GetPageCount(), GetOpening().name);
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CPhotoListScreen::OnPictureAnswer()
{
    const CDownloadResult& download = m_pictureRequest.GetDownload();
    const BYTE* bytes = download.GetData();
    // Copies the bytes, so they no longer depend on the request. Null data gives an empty range,
    // and the timer is armed all the same.
    m_picture.assign(bytes, bytes + (bytes != nullptr ? download.GetLength() : 0));
    ArmTimer(kDetailTimer, kDetailDelay);
}

// One timer at a time: while the slot is taken a further call does nothing. A second picture
// arriving within the second replaces m_picture but doesn't restart the wait, so the running timer
// opens the later one.
void CPhotoListScreen::ArmTimer(UINT baseId, UINT delay)
{
    if (m_armedTimer != 0) {
        return;
    }
    m_armedTimer = SetTimer(baseId, delay);
}

void CPhotoListScreen::OnTimer(UINT id)
{
    // 0 means that no timer is armed, so an id of 0 must not count as a match.
    if (id != m_armedTimer || id == 0) {
        CScreen::OnTimer(id);
        return;
    }
    // The field stays set: nothing more is armed until the screen is covered and on top again.
    KillTimer(id);
    // Tells the two timers apart by range: an id of 5000 or above is the detail view's, a lower
    // one the notice's.
    if (id >= kDetailTimer) {
        SetBusyAnimation(1);
        // The exchange moves the bytes into the opening and leaves m_picture empty.
        GetScreenManager()->OpenScreen(
            NewScreen(SDownloadedPhotoOpening{.bytes = std::exchange(m_picture, {})}), nullptr);
    } else {
        ShowErrorNotice(kNoPhotosText);
    }
}

// Replaces whatever page stood before; the children are detached before DeleteAll frees them. The
// total appears only in the title, while the grid's size comes from the thumbnails.
void CPhotoListScreen::BuildPage(const CSimpleArray<CString>& thumbnails, int total, int pageCount,
                                 const CString& name)
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    const RECT viewRect{0, 72, GetWidth(), GetHeight()};
    CVerticalPanel* panel = AddScrollPanel(m_controls, *this, kScrollViewId, kPanelId, viewRect);
    panel->SetSpacing(kPanelSpacing);

    CString title;
    title.Format(u"%s (%d)", name.GetString(), total);
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, title, &kBackButtonImages, nullptr);
    m_titleBar->SetButtonActions([] {
        SetBusyAnimation(0);
        GetScreenManager()->GoBack(0, nullptr);
    });
    AddChild(m_titleBar);

    const SGridShape& shape = m_mode == ELaunchPhotoSource::Blog ? kBlogGrid : kAlbumGrid;
    const int count = thumbnails.GetSize();
    // Rounds up to whole rows: 7 photos give (7 + 2) / 3 = 3, and none give 0.
    const int rows = (count + kColumns - 1) / kColumns;
    m_grid = m_controls.Add(new CWebImageGrid);
    m_grid->SetThumbnailMode(1);
    // Three album rows are 3 * 118 - 15 = 339 high; with no rows the max turns -15 into 0.
    m_grid->Setup(kGridId, 0, 0, panel->GetWidth(), std::max(rows * shape.rowPitch - kLastRowGap, 0), count,
                  kColumns, rows, shape.cellWidth, shape.cellHeight, kCellFrameColor, thumbnails,
                  kCellPlaceholderImage);
    m_grid->m_cellChosen.Bind(*this, &CPhotoListScreen::OnCellChosen);
    panel->AppendChild(m_grid);

    m_navigator = m_controls.Add(new CPageNavigator);
    m_navigator->SetYearMode(false);
    m_navigator->SetPageCount(pageCount);
    // The navigator counts pages from 0 and m_page from 1, so page 3 is handed over as 2;
    // OnPageChosen adds the 1 back.
    m_navigator->SetCurrentPage(m_page - 1);
    m_navigator->m_pageChosen.Bind(*this, &CPhotoListScreen::OnPageChosen);
    m_navigator->Create(kNavigatorId, 0, 0, panel->GetWidth(), kNavigatorHeight);
    panel->AppendChild(m_navigator);
}

// The blog's count comes as text, and _wtoi makes 0 of text that doesn't start with a number.
int CPhotoListScreen::GetPageCount()
{
    if (m_mode == ELaunchPhotoSource::Blog) {
        return _wtoi(m_thumbnailRequest.GetThumbnails().totalpages.GetString());
    }
    return m_listRequest.GetList().tot_page;
}

void CPhotoListScreen::OnCellChosen(const CWebImageGrid::CClickPosition& cell)
{
    SetBusyAnimation(0);
    DownloadPicture(cell.absoluteIndex);
}

void CPhotoListScreen::OnPageChosen(CPageChoice choice)
{
    SetBusyAnimation(0);
    // Held to the last page: index 7 of 5 pages asks for 5. A page count of 0 gives 0 here, which
    // ReopenOnPage raises to 1.
    ReopenOnPage(std::min(choice.page + 1, GetPageCount()));
}

// The index is the photo's place in the answer, which the grid's thumbnails follow in the same
// order. One outside the answer asks for nothing.
void CPhotoListScreen::DownloadPicture(int index)
{
    CString url;
    if (m_mode == ELaunchPhotoSource::Blog) {
        const CSimpleArray<CBlogPhotoItem>& images = m_thumbnailRequest.GetThumbnails().images;
        if (index < 0 || index >= images.GetSize()) {
            return;
        }
        url = images[index].original_url;
    } else {
        const CSimpleArray<CAlbumPhotoItem>& photos = m_listRequest.GetList().photos;
        if (index < 0 || index >= photos.GetSize()) {
            return;
        }
        url = photos[index].pph_data;
    }
    m_pictureRequest.SetUrl(url);
    m_calls.Submit(m_pictureRequest, kListAnswers, &CPhotoListScreen::OnPictureAnswer);
}

// Copies the opening and changes only the page, so source, folder or menu and name carry over. The
// new screen takes this one's place, so going back from it doesn't step through the pages seen
// before.
void CPhotoListScreen::ReopenOnPage(int page)
{
    SPhotoListOpening opening = GetOpening();
    opening.page = std::max(page, 1);
    GetScreenManager()->ReplaceTopScreen(NewScreen(std::move(opening)), nullptr);
}
