#include "screens/blog/BlogPhotoViewerScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoCount.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/PictureFit.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/VerticalPanel.h"
#include "ui/ViewerBar.h"

#include "platform/Rect.h"

#include <algorithm>

namespace {

// Either call: a block notice shows the blocked screen over the viewer (shown first); any other
// failure the same notice whatever the service said, a pending opening ended first; closing it
// goes back from the viewer (nothing when the viewer's opening ended with the failure).
constexpr SAnswerRow kViewerAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Cancel,
     .text = kServiceUnavailableText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::GoesBack},
};

// The post button wears the picture of the album viewer's close button at the same place: a sign
// for leaving the full-size photo for the page under it, which the post button does too.
constexpr int kImagePostButton = 587;
constexpr int kImagePostButtonPressed = 588;

constexpr SViewerButton kTopButtons[] = {
    {CBlogPhotoViewerScreen::ID_BACK_BUTTON, {15, 15, 15 + 79, 15 + 54}, kBackButtonImages, kUndecodedColor},
    {CBlogPhotoViewerScreen::ID_POST_BUTTON,
     {387, 15, 387 + 79, 15 + 54},
     CImagePair{kImagePostButton, kImagePostButtonPressed},
     kUndecodedColor},
};

} // namespace

CBlogPhotoViewerScreen::SStep CBlogPhotoViewerScreen::StepPrevious(int page, int index)
{
    if (page <= 1 && index <= 0) {
        return SStep{EStep::None, page, index};
    }
    if (index - 1 >= 0) {
        return SStep{EStep::Download, page, index - 1};
    }
    return SStep{EStep::RequestPage, std::max(page - 1, 1), kPhotosPerPage - 1};
}

CBlogPhotoViewerScreen::SStep CBlogPhotoViewerScreen::StepNext(int page, int index, int totalCount,
                                                               int pageCount)
{
    // The photos of the last page: those the pages before it leave (64 bits: no overflow).
    const long long onLastPage =
        static_cast<long long>(totalCount) - static_cast<long long>(kPhotosPerPage) * (page - 1);
    if (page >= pageCount && index + 1 >= onLastPage) {
        return SStep{EStep::None, page, index};
    }
    if (index + 1 < kPhotosPerPage) {
        return SStep{EStep::Download, page, index + 1};
    }
    if (pageCount >= page + 1) {
        return SStep{EStep::RequestPage, page + 1, 0};
    }
    // The answer's counts disagree (a full page said to be the last one's): the photo shown stays.
    return SStep{EStep::None, page, index};
}

RECT CBlogPhotoViewerScreen::PlacePhoto(SIZE picture, SIZE screen)
{
    if (picture.cx < 1 || picture.cy < 1 || screen.cx < 1 || screen.cy < 1) {
        return RECT{screen.cx / 2, screen.cy / 2, screen.cx / 2, screen.cy / 2};
    }
    const SIZE shown = FitSizeToWidth(picture, screen.cx);
    const bool scaled = shown.cx != picture.cx;
    const int left = (screen.cx - shown.cx) / 2;
    int top = 0;
    if (shown.cy < screen.cy) {
        top = (screen.cy - shown.cy) / 2 + (scaled ? 4 : 0);
    }
    return RECT{left, top, left + shown.cx, top + shown.cy};
}

CBlogPhotoViewerScreen::~CBlogPhotoViewerScreen()
{
    CBlogPhotoViewerScreen::Release();
}

void CBlogPhotoViewerScreen::Release()
{
    KillDownloadTimer();
    CScreen::Release();
    m_controls.DeleteAll();
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_stage = nullptr;
    m_photoLabel = nullptr;
}

// Opening.

void CBlogPhotoViewerScreen::OnOpening(const TBlogPhotoViewerOpening& opening)
{
    if (const auto* picture = std::get_if<SBlogPostPictureOpening>(&opening)) {
        TakePostPicture(*picture);
        RequestPhoto();
    } else {
        TakeListPhoto(std::get<SBlogListPhotoOpening>(opening));
        RequestPage();
    }
}

void CBlogPhotoViewerScreen::OnShownAgain()
{
    // Shown again (the service-blocked screen left): the page is asked for anew.
    m_shown = false;
    if (m_kind == EBlogPhotoViewerKind::PostPicture) {
        // A post's picture has no page of the photo list to ask for (no menu, no page): the
        // picture itself is fetched again.
        RequestPhoto();
    } else {
        RequestPage();
    }
}

void CBlogPhotoViewerScreen::TakeListPhoto(const SBlogListPhotoOpening& photo)
{
    m_kind = EBlogPhotoViewerKind::ListPhoto;
    m_ownerId = photo.blogId;
    m_page = std::max(photo.page, 1);
    m_perPage = photo.perPage;
    m_photoIndex = std::clamp(photo.photoIndex, 0, kPhotosPerPage - 1);
    m_ownerName = photo.ownerName;
    m_ownerHomeId = photo.ownerHomeId;
    m_menuNo = photo.menuNo;
    m_menuName = photo.menuName == u"0" ? CString() : photo.menuName;
}

void CBlogPhotoViewerScreen::TakePostPicture(const SBlogPostPictureOpening& photo)
{
    m_kind = EBlogPhotoViewerKind::PostPicture;
    m_ownerId = photo.blogId;
    m_pictureUrl = photo.pictureUrl;
    m_postTitle = photo.postTitle;
    m_ownerName = photo.ownerName;
    m_ownerHomeId = photo.ownerHomeId;
    m_postNo = photo.postNo;
    m_haveList = false;
}

// The calls.

void CBlogPhotoViewerScreen::RequestPage()
{
    KillDownloadTimer();
    m_pageRequest.SetOwnerId(m_ownerId.GetString());
    m_pageRequest.SetMenuNo(m_menuNo.GetString());
    m_pageRequest.SetPageNumber(m_page);
    m_pageRequest.SetPerPage(m_perPage.GetString());
    m_calls.Submit(m_pageRequest, kViewerAnswers, &CBlogPhotoViewerScreen::OnPage);
}

void CBlogPhotoViewerScreen::RequestPhoto()
{
    KillDownloadTimer();
    CString url = m_pictureUrl;
    if (m_kind != EBlogPhotoViewerKind::PostPicture) {
        const CBlogPhotoItem* photo = FindListPhoto();
        url = photo != nullptr ? photo->original_url : CString();
    }
    if (url.IsEmpty()) {
        // The answer carries no photo at the index: the stage is shown empty.
        m_photo.reset();
        Build();
        return;
    }
    m_photoRequest.SetUrl(url.GetString());
    m_calls.Submit(m_photoRequest, kViewerAnswers, &CBlogPhotoViewerScreen::OnPhoto);
}

const CBlogPhotoItem* CBlogPhotoViewerScreen::FindListPhoto()
{
    if (!m_haveList) {
        return nullptr;
    }
    const CSimpleArray<CBlogPhotoItem>& photos = m_pageRequest.GetThumbnails().images;
    if (m_photoIndex < 0 || m_photoIndex >= photos.GetSize()) {
        return nullptr;
    }
    return &photos[m_photoIndex];
}

void CBlogPhotoViewerScreen::OnAnswerArrived(CApiRequest& request)
{
    const unsigned status = ClassifyAnswer(request);
    if (status != ANSWER_200 && !IsBlockAnswer(request.GetErrorInfo())) {
        m_failed = true;
    }
}

void CBlogPhotoViewerScreen::OnPage()
{
    m_failed = false;
    m_haveList = true;
    StartDownloadTimer();
}

void CBlogPhotoViewerScreen::OnPhoto()
{
    m_failed = false;
    TakeDownloadedPhoto();
    Build();
}

void CBlogPhotoViewerScreen::StartDownloadTimer()
{
    KillDownloadTimer();
    m_downloadTimer = SetTimer(kDownloadTimer, kDownloadDelay);
}

void CBlogPhotoViewerScreen::KillDownloadTimer()
{
    if (m_downloadTimer != 0) {
        KillTimer(m_downloadTimer);
        m_downloadTimer = 0;
    }
}

void CBlogPhotoViewerScreen::OnTimer(UINT id)
{
    if (m_downloadTimer == 0 || id != m_downloadTimer) {
        return;
    }
    KillDownloadTimer();
    RequestPhoto();
}

// Commands.

// The buttons hand back what the opening's kind names: a visit over the kinds' openings.
void CBlogPhotoViewerScreen::OnPostButton()
{
    std::visit([this](const auto& opening) { HandBackPost(opening); }, GetOpening());
}

void CBlogPhotoViewerScreen::HandBackPost(const SBlogPostPictureOpening& opening)
{
    HandBackFor(opening, 0, MakePhotoPost(m_postNo));
}

void CBlogPhotoViewerScreen::HandBackPost(const SBlogListPhotoOpening& opening)
{
    const CBlogPhotoItem* photo = FindListPhoto();
    HandBackFor(opening, 0, MakePhotoPost(photo != nullptr ? photo->post_seq : CString()));
}

void CBlogPhotoViewerScreen::OnBackButton()
{
    std::visit([this](const auto& opening) { HandBackLeft(opening); }, GetOpening());
}

void CBlogPhotoViewerScreen::HandBackLeft(const SBlogPostPictureOpening& opening)
{
    HandBackFor(opening, 0, SBlogPictureLeft{MakePhotoPost(m_postNo)});
}

void CBlogPhotoViewerScreen::HandBackLeft(const SBlogListPhotoOpening& opening)
{
    // The list keeps its owner's home page id through the viewer.
    HandBackFor(opening, 0,
                SBlogThumbnailOpening{.blogId = m_ownerId,
                                      .ownerName = m_ownerName,
                                      .ownerHomeId = m_ownerHomeId,
                                      .menuNo = m_menuNo,
                                      .menuName = m_menuName,
                                      .page = m_page});
}

void CBlogPhotoViewerScreen::StepToPrevious()
{
    GoToStep(StepPrevious(m_page, m_photoIndex));
}

void CBlogPhotoViewerScreen::StepToNext()
{
    if (!m_haveList) {
        return;
    }
    const CBlogThumbnailResult& list = m_pageRequest.GetThumbnails();
    GoToStep(
        StepNext(m_page, m_photoIndex, ReadPhotoCount(list.totalcount), ReadPhotoCount(list.totalpages)));
}

void CBlogPhotoViewerScreen::GoToStep(const SStep& step)
{
    if (step.action == EStep::None) {
        return;
    }
    m_page = step.page;
    m_photoIndex = step.index;
    if (step.action == EStep::Download) {
        RequestPhoto();
    } else {
        RequestPage();
    }
}

SBlogPhotoPost CBlogPhotoViewerScreen::MakePhotoPost(const CString& postNo) const
{
    return {.blogId = m_ownerId, .postNo = postNo, .ownerName = m_ownerName, .ownerHomeId = m_ownerHomeId};
}

// The screen.

void CBlogPhotoViewerScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    // After a failure the notice over the screen is all there is to see.
    if (!m_failed) {
        CScreen::Paint(dc, clip, x, y);
    }
}

void CBlogPhotoViewerScreen::TakeDownloadedPhoto()
{
    const CDownloadResult& download = m_photoRequest.GetDownload();
    auto photo = std::make_unique<CImage>(download.GetData(), download.GetLength());
    SIZE size{};
    m_photo.reset();
    if (photo->GetSize(&size)->cx > 0 && size.cy > 0) {
        m_photo = std::move(photo);
    }
}

void CBlogPhotoViewerScreen::Build()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_photoLabel = nullptr;
    const SIZE screen{GetWidth(), GetHeight()};
    SIZE size{};
    if (m_photo) {
        m_photo->GetSize(&size);
    }
    m_photoRect = PlacePhoto(size, screen);
    const int shownWidth = m_photoRect.right - m_photoRect.left;
    const int shownHeight = m_photoRect.bottom - m_photoRect.top;
    if (m_photo && (shownWidth != size.cx || shownHeight != size.cy) &&
        m_photo->ResizeByThumbnail(shownWidth, shownHeight) == 0) {
        m_photo.reset();
        m_photoRect = PlacePhoto(SIZE{}, screen);
    }

    AddStage();
    AddBars();

    if (!m_shown) {
        m_shown = true;
        GetScreenManager()->CompleteTransition();
    }
    InvalidateMainWindow();
}

void CBlogPhotoViewerScreen::AddStage()
{
    // The view starts a row above the screen; its content is the dark frame of a whole phone
    // screen (480 x 800) with a second of the same size in it, and the photo over them. A photo
    // higher than the frame is seen whole by dragging: the frame takes its height.
    const RECT whole{0, 0, GetWidth(), GetHeight()};
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, whole, &m_scrollView);
    // Moved up once added: placed there before, it would make the screen grow a row to hold it,
    // at every build.
    OffsetRect(&m_scrollView->m_rect, 0, kViewTop);
    m_panel->m_spacing = 0;
    const int frameHeight = std::max<int>(kFrameHeight, m_photoRect.bottom);
    m_stage = m_controls.Add(new CContainer);
    m_stage->Create(ID_STAGE, 0, 0, kFrameWidth, frameHeight);
    m_stage->m_prePaint = &PaintViewerBackground;
    m_panel->AppendChild(m_stage); // a row down in the panel: where the screen starts
    auto* inner = m_controls.Add(new CContainer);
    inner->CreateAutoId(0, 0, kFrameWidth, kFrameHeight);
    m_stage->AddChild(inner);
    m_photoLabel = m_controls.Add(new CLabel);
    m_photoLabel->SetImage(m_photo.get());
    m_photoLabel->CreateFromRect(ID_PHOTO, &m_photoRect);
    m_stage->AddChild(m_photoLabel);
}

void CBlogPhotoViewerScreen::AddBars()
{
    auto* topBar = m_controls.Add(new CViewerBar(kTopButtons));
    topBar->Create(ID_TOP_BAR, 0, 0, GetWidth(), kBarHeight);
    topBar->m_paintMode = PAINT_OVER_COPY;
    topBar->m_prePaint = &PaintTranslucentStrip;
    topBar->FindButton(ID_POST_BUTTON)->m_clicked.Bind(*this, &CBlogPhotoViewerScreen::OnPostButton);
    topBar->FindButton(ID_BACK_BUTTON)->m_clicked.Bind(*this, &CBlogPhotoViewerScreen::OnBackButton);
    AddChild(topBar);
    if (m_kind == EBlogPhotoViewerKind::PostPicture) {
        return;
    }
    auto* bottomBar = m_controls.Add(new CViewerBar(kStepButtons));
    bottomBar->Create(ID_BOTTOM_BAR, 0, GetHeight() - kBarHeight, GetWidth(), kBarHeight);
    bottomBar->m_prePaint = &PaintTranslucentStrip;
    bottomBar->FindButton(ID_PREVIOUS_BUTTON)->m_clicked.Bind(*this, &CBlogPhotoViewerScreen::StepToPrevious);
    // The list's own page back, as the back button hands it.
    bottomBar->FindButton(ID_LIST_BUTTON)->m_clicked.Bind(*this, &CBlogPhotoViewerScreen::OnBackButton);
    bottomBar->FindButton(ID_NEXT_BUTTON)->m_clicked.Bind(*this, &CBlogPhotoViewerScreen::StepToNext);
    AddChild(bottomBar);
}
