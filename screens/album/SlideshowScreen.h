// CSlideshowScreen: the photos of an album one at a time over the whole screen, from the photo the
// photo item screen showed: each picture fitted to the screen and centred on the dark stage, the
// title on a translucent strip at the top, previous, select and next on one at the bottom.
//
// Opening (each answer starts the next step on a 100 ms timer of the screen):
//  1. the album's first page: the totals, and where the shown photo stands;
//  2. the first page again: the album's first photo (where the show goes on after the last);
//  3. the last page: the album's last photo (where previous goes from a photo without one);
//  4. the shown photo (its title, picture address and neighbours), 5. its picture, then the
//     screen is built and shown (a picture that never comes gives up at the download's time-out,
//     and its notice shows the screen with its bars).
// While playing, the next photo follows two seconds after each picture was shown, the first one
// after the last. A tap on the picture hides the strips' contents and pauses; another shows them
// and goes on with the next photo at once. Previous and next stop the playing; select hands the
// photo shown back to the photo item screen (an SSlideshowResult).
//
// Leaving never waits on a download: previous, next and select withdraw the call under way (the
// request manager ends it without killing anything), and an answer of a screen that is gone
// reaches nothing (the hand-over is matched to its screen and submit). While the screen exists
// the phone's motion sensor runs and the screen reads it every few tenths of a second: the picture
// turns by quarter turns so that it stays upright for a phone held on its side or upside down
// (lying flat keeps the turn), fitted to the screen as turned.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/PhotoKey.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/Screen.h"

#include "platform/CString.h"

#include <memory>
#include <vector>

class CAccelSensor;
class CImageButton;
class CScrollView;
class CSlideshowBottomBar;
class CSlideshowTopBar;
class CVerticalPanel;

// The photo the slideshow showed when the member chose it, for the photo item.
struct SSlideshowResult
{
    SPhotoKey key;
    int page = 1; // the album's page
};

class CSlideshowScreen : public CTypedScreen<CScreen, SSlideshowOpening>, public IAnswerReceiver
{
public:
    static constexpr int kScrollViewId = 1;
    static constexpr int kStageId = 2;
    static constexpr int kTopBarId = 3;
    static constexpr int kBottomBarId = 4;
    static constexpr int kPicturePanelId = 5;
    static constexpr int kPictureId = 6;
    // The timers of the steps: the album pages, the photo, the picture, the next photo.
    static constexpr UINT kAlbumTimer = 5000;
    static constexpr UINT kPhotoTimer = 5001;
    static constexpr UINT kPictureTimer = 5002;
    static constexpr UINT kAdvanceTimer = 5003;
    // The motion sensor's readings, read while the screen exists.
    static constexpr UINT kSensorTimer = 5005;
    static constexpr UINT kSensorMilliseconds = 200;
    static constexpr UINT kStepMilliseconds = 100;
    static constexpr UINT kShowMilliseconds = 2000;
    static constexpr int kPhotosPerPage = 15;

    // Where a step leads: the new position in the album and the photo's number.
    struct SStep
    {
        int position;
        CString photoNo;
    };
    // Forward: the next photo, or the album's first after the last.
    static SStep StepForward(int position, const CString& nextNo, const CString& firstNo);
    // Back: the previous photo, or the album's last from a photo without one.
    static SStep StepBack(int position, int totalPhotos, const CString& previousNo, const CString& lastNo);

    CSlideshowScreen(CAccelSensor* sensor, SSlideshowOpening opening);
    ~CSlideshowScreen() override;

    void Release() override;
    void OnTimer(UINT id) override;
    virtual void Build();

    void OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer) override;

    int GetPosition() const { return m_position; }
    int GetTotalPhotos() const { return m_totalPhotos; }
    const CString& GetPhotoNo() const { return m_photo.itemNo; }
    const CString& GetFirstPhotoNo() const { return m_firstNo; }
    const CString& GetLastPhotoNo() const { return m_lastNo; }
    bool IsPlaying() const { return m_playing; }
    bool AreBarsHidden() const { return m_barsHidden; }
    // The step whose timer runs (kAlbumTimer ... kAdvanceTimer), 0 when none.
    UINT GetPendingStep() const { return m_pendingTimer != 0 ? m_pendingStep : 0; }
    CImage* GetPicture() const { return m_picture.get(); }
    // Quarter turns clockwise the picture is shown with (0 upright).
    int GetTurn() const { return m_turn; }
    // How many picture answers the show has handled (shown or skipped).
    int GetPicturesShown() const { return m_picturesShown; }
    CSlideshowTopBar* GetTopBar() const { return m_topBar; }
    CSlideshowBottomBar* GetBottomBar() const { return m_bottomBar; }

protected:
    void OnOpening(const SSlideshowOpening& opening) override;
    void OnShownAgain() override;

private:
    // The album's first page asked for, to locate the photo and start the show.
    void Start();
    void RequestAlbumPage(int page);
    void RequestPhoto(const CString& photoNo, int position);
    void RequestPicture();
    void OnAlbumPage();
    void OnPhotoAnswer();
    void OnPicture();
    // The photo asked for becomes the one the show stands at: its number, place, title and
    // neighbours.
    void TakePhoto();
    void StartStepTimer(UINT step, UINT milliseconds);
    void KillStepTimer();
    void AdvanceToNext();
    // Previous, next, select: the bar waits, the call under way is withdrawn, no step follows.
    void InterruptShow();
    void TogglePause();
    void StepBy(int buttonId);
    void SelectPhoto();
    void CreateStage();
    // The picture of the kept bytes, fitted to the screen and turned as the phone is held; false
    // when the bytes do not read.
    bool PreparePicture();
    void PlacePicture();
    void StartSensorTimer();
    void ReadSensor();
    void ShowBars();

    CAlbumListRequest m_albumRequest;
    CDownloadRequest m_pictureRequest;
    CPhotoItemRequest m_photoRequest;
    CScreenCalls<CSlideshowScreen> m_calls{*this, *this};
    CControlList m_controls;
    CAccelSensor* m_sensor; // not owned: the program's motion sensor

    UINT m_pendingTimer = 0; // the running step timer's id, 0 when none
    UINT m_pendingStep = 0;
    int m_position = 1;
    int m_totalPhotos = 0;
    int m_pagePhotos = 0;
    int m_totalPages = 0;
    int m_albumPage = 1;
    int m_locateState = 0;
    SPhotoKey m_photo;   // the album's owner and folder, and the photo shown
    SStep m_requested{}; // the photo asked for, taken with its picture
    CString m_title;
    CString m_nextNo;
    CString m_previousNo;
    CString m_firstNo;
    CString m_lastNo;
    bool m_barsHidden = false;
    bool m_playing = true;
    bool m_shown = false; // the opening's first picture came, and the change completed
    int m_picturesShown = 0;

    CScrollView* m_scrollView = nullptr;      // not owned: kept in m_controls
    CVerticalPanel* m_stage = nullptr;        // not owned: kept in m_controls
    CVerticalPanel* m_picturePanel = nullptr; // not owned: kept in m_controls
    CImageButton* m_pictureButton = nullptr;  // not owned: kept in m_controls
    std::unique_ptr<CImage> m_picture;        // the picture shown
    std::vector<BYTE> m_pictureBytes;         // the picture as downloaded, turned anew from them
    int m_turn = 0;
    UINT m_sensorTimer = 0;                     // the sensor's timer id, 0 when none
    CSlideshowBottomBar* m_bottomBar = nullptr; // not owned: kept in m_controls
    CSlideshowTopBar* m_topBar = nullptr;       // not owned: kept in m_controls
};
