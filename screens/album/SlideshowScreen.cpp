/*
 * Plays an album's photos one after another as a chain of web calls, each answer setting a timer
 * that starts the next call. Three album calls first find the photo's position, the first photo's
 * number and the last one's; then photo data, picture download and a pause repeat for each photo.
 * One step timer serves the whole chain, so stopping it and the running calls stops the show.
 * Controls are made once and reused until Release. A tap on the picture pauses or resumes, the
 * bar's buttons step by hand or select, and the sensor turns the picture.
 */
#include "screens/album/SlideshowScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/SlideshowBottomBar.h"
#include "screens/album/SlideshowTopBar.h"
#include "screens/album/SlideshowTurn.h"
#include "screens/common/PhotoStage.h"
#include "screens/common/ScreenFactory.h"

#include "service/api/RequestManager.h"
#include "shell/AccelSensor.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ImageButton.h"
#include "ui/PictureFit.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/VerticalPanel.h"

#include "platform/StreamDevice.h"

#include <algorithm>

namespace {

// Every call of the show: the content, or the status with the generic text over the screen (shown
// first when it was still opening); a block notice opens the service-blocked screen over it. The
// screen hears of the box's closing, to give the member the bars back.
constexpr SAnswerRow kShowAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = kServiceUnavailableStatusFirstText,
     .textChoice = EBoxText::RowTextWithStatus,
     .close = EBoxClose::Reports},
};

// Zero gives an empty text, which the steps read as no such photo: bo_n_no 0 leaves m_nextNo
// empty, and StepForward then wraps to the first photo.
CString NumberText(int number)
{
    CString text;
    if (number != 0) {
        text.Format(u"%d", number);
    }
    return text;
}

} // namespace

CPage* CreateSlideshowScreen(SSlideshowOpening opening)
{
    return new CSlideshowScreen(GetAccelSensor(), std::move(opening));
}

// Position 4 with next number "812" gives 5 and "812"; without a next number the show goes round
// to position 1 and the album's first photo.
CSlideshowScreen::SStep CSlideshowScreen::StepForward(int position, const CString& nextNo,
                                                      const CString& firstNo)
{
    if (!nextNo.IsEmpty()) {
        return SStep{position + 1, nextNo};
    }
    return SStep{1, firstNo};
}

// The mirror of StepForward: without a previous number it goes to the last photo, whose position
// is the number of photos.
CSlideshowScreen::SStep CSlideshowScreen::StepBack(int position, int totalPhotos, const CString& previousNo,
                                                   const CString& lastNo)
{
    if (!previousNo.IsEmpty()) {
        return SStep{position - 1, previousNo};
    }
    return SStep{totalPhotos, lastNo};
}

CSlideshowScreen::CSlideshowScreen(CAccelSensor* sensor, SSlideshowOpening opening)
    : CTypedScreen(std::move(opening)), m_sensor(sensor)
{
    // The sensor may be null and is not owned: the screen opens and stops it but does not delete
    // it.
    if (m_sensor != nullptr) {
        m_sensor->Open();
    }
}

CSlideshowScreen::~CSlideshowScreen()
{
    if (m_sensor != nullptr) {
        m_sensor->Stop();
    }
    // Release deletes the picture button before the picture it was given is freed.
    CSlideshowScreen::Release();
    m_picture.reset();
}

void CSlideshowScreen::Release()
{
    // Both timers are stopped before the screen and its controls go, so no step is left to run on
    // them.
    KillStepTimer();
    if (m_sensorTimer != 0) {
        KillTimer(m_sensorTimer);
        m_sensorTimer = 0;
    }
    CScreen::Release();
    m_controls.DeleteAll();
    // Build makes the stage anew when m_scrollView is null, and the bars and the button when
    // theirs are, so each pointer has to be cleared with its control.
    m_scrollView = nullptr;
    m_stage = nullptr;
    m_picturePanel = nullptr;
    m_pictureButton = nullptr;
    m_bottomBar = nullptr;
    m_topBar = nullptr;
}

void CSlideshowScreen::OnOpening(const SSlideshowOpening& opening)
{
    m_photo = opening.key;
    Start();
}

void CSlideshowScreen::OnShownAgain()
{
    if (m_photo.ownerId.IsEmpty()) {
        // Nothing to show: with no album at all, the change ends.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    // Shown again (the service-blocked screen left): the stored photo is located and loaded again.
    Start();
}

// Begins the chain again at the first album call. m_photo is left alone: it holds the photo last
// shown, so a show that comes back goes on there. With m_shown false the next picture completes
// the pending transition.
void CSlideshowScreen::Start()
{
    m_albumPage = 1;
    m_locateState = 0;
    m_shown = false;
    KillStepTimer();
    StartSensorTimer();
    RequestAlbumPage(1);
}

void CSlideshowScreen::RequestAlbumPage(int page)
{
    m_albumRequest.SetOwnerId(m_photo.ownerId.GetString());
    // Folder "0" goes out as an empty text here, while RequestPhoto sends the folder number as it
    // is.
    m_albumRequest.SetFolderNo(m_photo.folderNo == u"0" ? u"" : m_photo.folderNo.GetString());
    m_albumRequest.SetPage(NumberText(page).GetString());
    m_calls.Submit(m_albumRequest, kShowAnswers, &CSlideshowScreen::OnAlbumPage, EBusy::Shown);
}

void CSlideshowScreen::RequestPhoto(const CString& photoNo, int position)
{
    // Shown, and the show's photo, once its picture has come (TakePhoto): until then the photo
    // shown stays the one the show stands at, for the bars, the steps and select.
    m_requested = {.position = position, .photoNo = photoNo};
    m_photoRequest.SetOwnerId(m_photo.ownerId.GetString());
    m_photoRequest.SetFolderNo(m_photo.folderNo.GetString());
    m_photoRequest.SetItemNo(photoNo.GetString());
    m_calls.Submit(m_photoRequest, kShowAnswers, &CSlideshowScreen::OnPhotoAnswer, EBusy::Hidden);
}

void CSlideshowScreen::RequestPicture()
{
    // The address comes from the last photo answer, so this may run only after OnPhotoAnswer and
    // before m_photoRequest is used again.
    m_pictureRequest.SetUrl(m_photoRequest.GetPhoto().img_url.GetString());
    m_calls.Submit(m_pictureRequest, kShowAnswers, &CSlideshowScreen::OnPicture, EBusy::Hidden);
}

void CSlideshowScreen::OnAnswerBoxClosed(CApiRequest& /*request*/, EBoxAnswer /*answer*/)
{
    // The show stops at a failed call; the member goes on with the bars (select leaves), also when
    // the first picture never came.
    Build();
    Invalidate();
}

void CSlideshowScreen::OnAlbumPage()
{
    const CAlbumListResult& page = m_albumRequest.GetList();
    // The smaller of the announced and the received number keeps the indexes inside the array: 20
    // announced with 18 received gives 18.
    const int count = std::min(page.p_bo_num, page.photos.GetSize());
    if (m_locateState == 0) {
        m_totalPhotos = page.tot_num;
        m_pagePhotos = page.p_bo_num;
        m_totalPages = page.tot_page;
        int number = page.p_bo_num + 1;
        // Positions count from 1: the photo at index 2 of page 1 gets number 3 and position (1 -
        // 1) * kPhotosPerPage + 3 = 3.
        for (int i = 0; i < count; ++i) {
            if (page.photos[i].pph_no == m_photo.itemNo) {
                number = i + 1;
                break;
            }
        }
        m_position = (m_albumPage - 1) * kPhotosPerPage + number;
        m_locateState = 1;
        StartStepTimer(kAlbumTimer, kStepMilliseconds);
    } else if (m_locateState == 1) {
        // The second answer is page 1, whose first photo is where StepForward wraps to. An empty
        // page leaves m_firstNo as it was.
        m_locateState = 2;
        if (count > 0) {
            m_firstNo = page.photos[0].pph_no;
        }
        StartStepTimer(kAlbumTimer, kStepMilliseconds);
    } else {
        // The third answer is the last page; with 7 photos on it, index 6 is the album's last. The
        // locating ends here and the first photo is asked for.
        if (count > 0) {
            m_lastNo = page.photos[count - 1].pph_no;
        }
        StartStepTimer(kPhotoTimer, kStepMilliseconds);
    }
}

void CSlideshowScreen::OnPhotoAnswer()
{
    StartStepTimer(kPictureTimer, kStepMilliseconds);
}

// Makes the requested photo the current one. It runs only when a picture answer has come, so after
// a failed or cancelled call the next step still counts from the photo on the screen.
void CSlideshowScreen::TakePhoto()
{
    const CPhotoItemResult& photo = m_photoRequest.GetPhoto();
    m_photo.itemNo = m_requested.photoNo;
    m_position = m_requested.position;
    m_title = photo.bo_title;
    m_nextNo = NumberText(photo.bo_n_no);
    m_previousNo = NumberText(photo.bo_p_no);
}

void CSlideshowScreen::OnPicture()
{
    const CDownloadResult& download = m_pictureRequest.GetDownload();
    const BYTE* data = download.GetData();
    TakePhoto();
    // Without data the range is empty, so the old bytes are cleared and no null pointer is read.
    m_pictureBytes.assign(data, data + (data != nullptr ? download.GetLength() : 0));
    PreparePicture();
    // After TakePhoto and PreparePicture, as it shows the title, the step buttons and the picture
    // those two set.
    Build();
    if (!m_shown) {
        // The show opens with its first picture. One that never comes holds the pen no longer
        // than any call: the download gives up at its time-out, and its notice shows the screen
        // with its bars (kShowAnswers).
        m_shown = true;
        EndPendingTransition(EPending::Complete);
    }
    ++m_picturesShown;
    Invalidate();
    // Hidden bars mean the show is paused: a picture that arrives then is shown, but none follows
    // it. After a step by hand m_playing is false, with the same effect.
    if (m_playing && !m_barsHidden) {
        // A picture that does not read is passed over as any other: the next photo after the
        // show's two seconds.
        StartStepTimer(kAdvanceTimer, kShowMilliseconds);
    }
}

void CSlideshowScreen::StartStepTimer(UINT step, UINT milliseconds)
{
    // One step waits at a time and a second is ignored, so whoever wants to replace a waiting step
    // calls KillStepTimer first.
    if (m_pendingTimer != 0) {
        return;
    }
    m_pendingStep = step;
    // The timer's id and the step are kept apart: OnTimer compares ids with m_pendingTimer and
    // chooses the work by m_pendingStep.
    m_pendingTimer = SetTimer(step, milliseconds);
}

void CSlideshowScreen::KillStepTimer()
{
    if (m_pendingTimer != 0) {
        KillTimer(m_pendingTimer);
        m_pendingTimer = 0;
    }
}

void CSlideshowScreen::OnTimer(UINT id)
{
    if (m_sensorTimer != 0 && id == m_sensorTimer) {
        ReadSensor();
        return;
    }
    // A tick that was already under way when its timer was killed ends here.
    if (m_pendingTimer == 0 || id != m_pendingTimer) {
        return;
    }
    // Makes the timer fire once and frees the place for the step's own next timer. m_pendingStep
    // survives the kill and is read just below.
    KillStepTimer();
    switch (m_pendingStep) {
    case kAlbumTimer:
        // State 1 asks for page 1 and state 2 for the last page; an album that reports 0 pages is
        // asked for page 1.
        RequestAlbumPage(m_locateState == 1 ? 1 : std::max(m_totalPages, 1));
        break;
    case kPhotoTimer:
        RequestPhoto(m_photo.itemNo, m_position);
        break;
    case kPictureTimer:
        RequestPicture();
        break;
    case kAdvanceTimer:
        AdvanceToNext();
        break;
    default:
        break;
    }
}

void CSlideshowScreen::AdvanceToNext()
{
    const SStep step = StepForward(m_position, m_nextNo, m_firstNo);
    // With neither a next nor a first number known, the current photo is asked for again.
    RequestPhoto(step.photoNo.IsEmpty() ? m_photo.itemNo : step.photoNo, step.position);
}

void CSlideshowScreen::TogglePause()
{
    if (!m_barsHidden) {
        // Stops a waiting step only. A call already running still brings its picture, and
        // OnPicture then sets no timer because the bars are hidden.
        KillStepTimer();
        m_barsHidden = true;
        Build();
        Invalidate();
        return;
    }
    m_barsHidden = false;
    Build();
    Invalidate();
    // A picture still on its way is dropped for the next photo's.
    CRequestManager::GetInstance()->CancelRequest(&m_pictureRequest);
    KillStepTimer();
    // Resuming goes to the next photo at once, without the show's pause, and counts from the photo
    // on the screen.
    AdvanceToNext();
}

// Clears the way for a step by hand or for leaving. A call or timer left running would bring
// another photo over the one chosen. The bar stays disabled until Build runs again, with the new
// picture or after a failure's box is closed.
void CSlideshowScreen::InterruptShow()
{
    if (m_bottomBar != nullptr) {
        m_bottomBar->SetEnabled(false);
    }
    CRequestManager* manager = CRequestManager::GetInstance();
    manager->CancelRequest(&m_albumRequest);
    manager->CancelRequest(&m_photoRequest);
    manager->CancelRequest(&m_pictureRequest);
    KillStepTimer();
}

void CSlideshowScreen::StepBy(int buttonId)
{
    SStep step{};
    if (buttonId == CSlideshowBottomBar::kPreviousId) {
        // At either end the tap returns before InterruptShow, so a running show goes on
        // undisturbed.
        if (m_position <= 1) {
            return;
        }
        step = StepBack(m_position, m_totalPhotos, m_previousNo, m_lastNo);
    } else if (buttonId == CSlideshowBottomBar::kNextId) {
        if (m_position >= m_totalPhotos) {
            return;
        }
        step = StepForward(m_position, m_nextNo, m_firstNo);
    } else {
        return;
    }
    InterruptShow();
    // Ends the automatic advance: OnPicture shows the chosen photo and sets no timer for another.
    m_playing = false;
    RequestPhoto(step.photoNo.IsEmpty() ? m_photo.itemNo : step.photoNo, step.position);
}

void CSlideshowScreen::SelectPhoto()
{
    InterruptShow();
    m_barsHidden = true;
    // Hands back the photo on the screen, not one still being loaded, since m_photo changes only
    // in TakePhoto.
    HandBack(0, SSlideshowResult{.key = m_photo, .page = m_albumPage});
}

void CSlideshowScreen::Build()
{
    if (m_scrollView == nullptr) {
        CreateStage();
    }
    // Runs whether the bars are hidden or not, as the button must get the new picture's pointer in
    // both cases.
    PlacePicture();
    if (m_bottomBar != nullptr) {
        m_bottomBar->SetEnabled(true);
    }
    // Bars that were never made stay unmade while hidden; ShowBars makes them when first needed.
    if (m_barsHidden) {
        if (m_topBar != nullptr) {
            m_topBar->ShowTitle(false);
        }
        if (m_bottomBar != nullptr) {
            m_bottomBar->HideButtons(true);
        }
        return;
    }
    ShowBars();
}

void CSlideshowScreen::CreateStage()
{
    const SPhotoStage parts = AddPhotoStage(m_controls, *this, kScrollViewId, kStageId, kPicturePanelId);
    m_scrollView = parts.view;
    m_stage = parts.content;
    m_picturePanel = parts.stage;
}

void CSlideshowScreen::StartSensorTimer()
{
    // Start may run several times but one timer is enough. Without an opened sensor none is set,
    // and the turn stays as it is.
    if (m_sensorTimer == 0 && m_sensor != nullptr && m_sensor->GetHandle() != INVALID_HANDLE_VALUE) {
        m_sensorTimer = SetTimer(kSensorTimer, kSensorMilliseconds);
    }
}

void CSlideshowScreen::ReadSensor()
{
    ACCELREADING reading{};
    if (m_sensor == nullptr || !m_sensor->ReadLatest(&reading)) {
        return;
    }
    const int turn = TurnOfReading(reading, m_turn);
    if (turn == m_turn) {
        return;
    }
    m_turn = turn;
    if (m_pictureButton == nullptr || m_pictureBytes.empty()) {
        return; // the next picture comes turned
    }
    // Made again from the downloaded bytes, because m_picture is already scaled and turned for the
    // old position.
    PreparePicture();
    PlacePicture();
    Invalidate();
}

// Frees the old picture while the picture button still has its pointer, so PlacePicture must
// follow before the screen is drawn. False leaves no picture.
bool CSlideshowScreen::PreparePicture()
{
    auto picture = std::make_unique<CImage>(m_pictureBytes.data(), static_cast<int>(m_pictureBytes.size()));
    SIZE size{};
    m_picture.reset();
    if (m_pictureBytes.empty() || picture->GetSize(&size)->cx <= 0 || size.cy <= 0) {
        return false;
    }
    // Fitted as it will stand on the screen, then turned.
    const bool sideways = IsSidewaysTurn(m_turn);
    // The fit is worked out on the turned shape and swapped back, as scaling comes before turning.
    // A 1600 by 1200 picture held sideways stands 1200 by 1600; if that fits as 480 by 640, it is
    // scaled to 640 by 480 and turned.
    const SIZE standing = sideways ? SIZE{size.cy, size.cx} : size;
    SIZE fitted = FitSizeToScreen(standing, SIZE{GetWidth(), GetHeight()});
    if (sideways) {
        fitted = SIZE{fitted.cy, fitted.cx};
    }
    if (fitted.cx != size.cx || fitted.cy != size.cy) {
        picture->Resize(fitted.cx, fitted.cy);
    }
    if (m_turn != 0) {
        // If the turn fails, the fitted picture is shown unturned.
        if (auto turned = TurnPicture(*picture, m_turn)) {
            picture = std::move(turned);
        }
    }
    m_picture = std::move(picture);
    return true;
}

void CSlideshowScreen::PlacePicture()
{
    SIZE size{};
    if (m_picture) {
        m_picture->GetSize(&size);
    }
    // Without a picture the size is 0 by 0 and the button gets an empty rect at the screen's
    // centre.
    const int left = (GetWidth() - size.cx) / 2;
    const int top = (GetHeight() - size.cy) / 2;
    const RECT place{left, top, left + size.cx, top + size.cy};
    if (m_pictureButton != nullptr) {
        m_pictureButton->m_rect = place;
        m_pictureButton->SetImages(m_picture.get(), nullptr, nullptr, nullptr);
        return;
    }
    m_pictureButton = AddStagePicture(m_controls, *m_picturePanel, kPictureId, m_picture.get(), place);
    m_pictureButton->m_clicked.Bind(*this, &CSlideshowScreen::TogglePause);
}

void CSlideshowScreen::ShowBars()
{
    if (m_topBar == nullptr) {
        m_topBar = m_controls.Add(new CSlideshowTopBar);
        m_topBar->SetTitle(m_title);
        m_topBar->Create(kTopBarId, 0, 0, GetWidth(), CSlideshowTopBar::kHeight);
        m_topBar->m_prePaint = &PaintTranslucentStrip;
        m_stage->AddChild(m_topBar);
    }
    // The bar is kept from photo to photo, so the title is set each time and not only when the bar
    // is made.
    m_topBar->SetTitle(m_title);
    m_topBar->ShowTitle(true);
    if (m_bottomBar == nullptr) {
        m_bottomBar = m_controls.Add(new CSlideshowBottomBar);
        m_bottomBar->Create(kBottomBarId, 0, GetHeight() - CSlideshowBottomBar::kHeight, GetWidth(),
                            CSlideshowBottomBar::kHeight);
        m_bottomBar->m_prePaint = &PaintTranslucentStrip;
        m_bottomBar->m_buttonChosen.Set([this](int id) {
            if (id == CSlideshowBottomBar::kSelectId) {
                SelectPhoto();
            } else {
                StepBy(id);
            }
        });
        m_stage->AddChild(m_bottomBar);
    }
    m_bottomBar->HideButtons(false);
    // Comes after HideButtons, which would bring back the choice made for the photo before. The
    // first photo offers no previous and the last no next, the same ends at which StepBy refuses.
    if (m_position == 1) {
        m_bottomBar->SetStepButtons(EStepButtons::NextOnly);
    } else if (m_position == m_totalPhotos) {
        m_bottomBar->SetStepButtons(EStepButtons::PreviousOnly);
    } else {
        m_bottomBar->SetStepButtons(EStepButtons::Both);
    }
}
