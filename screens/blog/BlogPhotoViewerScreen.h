// CBlogPhotoViewerScreen: one photo of a blog over the whole screen, on the dark stage of the
// photo views, under a translucent top bar (back, and the photo's post) and, when it was opened
// from the blog's photo list, a translucent bottom bar that steps to the previous or next photo
// across the list's pages or goes back to the list.
//
// Opened with a photo of the list (SBlogListPhotoOpening: its page and its index on the page, the
// page asked for first), or with one picture of a post (SBlogPostPictureOpening: its address, no
// bottom bar). Shown again without an argument, it asks for its page anew. The list gets its page
// back (its own opening, SBlogThumbnailOpening); the post button hands back the photo's post
// (SBlogPhotoPost); a post's picture left with the back button hands its post back as an
// SBlogPictureLeft. Closing the notice of a failed call goes back with nothing.
//
// Every answer is handled on the UI thread; leaving never waits on a download (the call under way
// is withdrawn with the screen) and no answer reaches a screen that is gone.
#pragma once

#include "screens/blog/BlogOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/Screen.h"

#include "service/api/BlogThumbnailRequest.h"
#include "service/api/DownloadRequest.h"

#include "platform/CString.h"

#include <memory>
#include <utility>
#include <variant>

// The post of the photo shown, from the post button.
struct SBlogPhotoPost
{
    CString blogId{};
    CString postNo{};
    CString ownerName{};
    CString ownerHomeId{};
};
// A post's picture left with the back button: the post it came from.
struct SBlogPictureLeft : SBlogPhotoPost
{};

// The viewer's two openings, each naming the results it hands back (BlogOpenings.h).
using TBlogPhotoViewerOpening = std::variant<SBlogListPhotoOpening, SBlogPostPictureOpening>;
// Which of them the viewer was opened with, by the numbers the program's kinds keep.
enum class EBlogPhotoViewerKind : int
{
    ListPhoto = 62,
    PostPicture = 65,
};

class CContainer;
class CLabel;
class CScrollView;
class CVerticalPanel;
class CViewerBar;

class CBlogPhotoViewerScreen : public CTypedScreen<CScreen, TBlogPhotoViewerOpening>, public IAnswerReceiver
{
public:
    enum EControlId
    {
        ID_TOP_BAR = 1,
        ID_BOTTOM_BAR = 2,
        ID_PANEL = 3,
        ID_STAGE = 4,
        ID_SCROLL_VIEW = 5,
        ID_PHOTO = 6,
    };
    enum EButtonId
    {
        ID_POST_BUTTON = 1,
        ID_BACK_BUTTON = 2,
        ID_PREVIOUS_BUTTON = 100,
        ID_LIST_BUTTON = 101,
        ID_NEXT_BUTTON = 102,
    };
    static constexpr int kPhotosPerPage = 15;
    static constexpr int kBarHeight = 81;
    static constexpr int kViewTop = -1;
    static constexpr int kFrameWidth = 480;
    static constexpr int kFrameHeight = 800;
    static constexpr UINT kDownloadTimer = 9;
    static constexpr UINT kDownloadDelay = 100;

    // Where a step of the bottom bar leads.
    enum class EStep
    {
        None,        // the first or the last photo: nothing happens
        Download,    // another photo of the same page
        RequestPage, // a photo of another page: the page first
    };
    struct SStep
    {
        EStep action = EStep::None;
        int page = 1;
        int index = 0;
    };
    static SStep StepPrevious(int page, int index);
    static SStep StepNext(int page, int index, int totalCount, int pageCount);
    // Where a decoded picture of the size is shown on a screen of the size: no wider than the
    // screen (scaled to its width, integer division), centred across; a picture lower than the
    // screen centred down (four pixels lower when it was scaled), a higher one from the top.
    // An empty size gives an empty place at the screen's centre.
    static RECT PlacePhoto(SIZE picture, SIZE screen);

    explicit CBlogPhotoViewerScreen(TBlogPhotoViewerOpening opening) : CTypedScreen(std::move(opening)) {}
    ~CBlogPhotoViewerScreen() override;

    void Release() override;
    void OnTimer(UINT id) override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void OnPage();
    void OnPhoto();
    void OnAnswerArrived(CApiRequest& request) override;

    // The kind opened with.
    EBlogPhotoViewerKind GetKind() const { return m_kind; }
    int GetPage() const { return m_page; }
    int GetPhotoIndex() const { return m_photoIndex; }
    const CString& GetOwnerId() const { return m_ownerId; }
    const CString& GetOwnerHomeId() const { return m_ownerHomeId; }
    const CString& GetPostNo() const { return m_postNo; }
    const CString& GetPostTitle() const { return m_postTitle; }
    const CString& GetPictureUrl() const { return m_pictureUrl; }
    // The picture shown (null before the first or when it did not decode) and where.
    CImage* GetPhoto() const { return m_photo.get(); }
    RECT GetPhotoRect() const { return m_photoRect; }
    bool HasFailed() const { return m_failed; }

protected:
    void OnOpening(const TBlogPhotoViewerOpening& opening) override;
    // Shown again (the service-blocked screen left): the page, or the post's picture, anew.
    void OnShownAgain() override;

private:
    void TakeListPhoto(const SBlogListPhotoOpening& photo);
    void TakePostPicture(const SBlogPostPictureOpening& photo);
    void RequestPage();
    void RequestPhoto();
    // The list answer's photo at the index, null when the answer carries none there.
    const CBlogPhotoItem* FindListPhoto();
    void StartDownloadTimer();
    void KillDownloadTimer();

    // The bars' buttons.
    void OnPostButton();
    void OnBackButton();
    void StepToPrevious();
    void StepToNext();
    void GoToStep(const SStep& step);
    void HandBackPost(const SBlogPostPictureOpening& opening);
    void HandBackPost(const SBlogListPhotoOpening& opening);
    void HandBackLeft(const SBlogPostPictureOpening& opening);
    void HandBackLeft(const SBlogListPhotoOpening& opening);
    SBlogPhotoPost MakePhotoPost(const CString& postNo) const;

    void Build();
    void TakeDownloadedPhoto();
    void AddStage();
    void AddBars();

    CBlogThumbnailRequest m_pageRequest;
    CDownloadRequest m_photoRequest;
    CControlList m_controls;
    CScrollView* m_scrollView = nullptr; // not owned: kept in m_controls
    CVerticalPanel* m_panel = nullptr;   // not owned: kept in m_controls
    CContainer* m_stage = nullptr;       // not owned: kept in m_controls
    CLabel* m_photoLabel = nullptr;      // not owned: kept in m_controls
    std::unique_ptr<CImage> m_photo;
    RECT m_photoRect{};

    EBlogPhotoViewerKind m_kind = EBlogPhotoViewerKind::ListPhoto;
    CString m_ownerId;
    int m_page = 1;
    CString m_perPage;
    int m_photoIndex = 0;
    CString m_pictureUrl;
    CString m_postTitle;
    CString m_postNo;
    CString m_ownerName;
    CString m_ownerHomeId;
    CString m_menuNo;
    CString m_menuName;
    bool m_shown = false;
    bool m_failed = false;
    bool m_haveList = false;  // the page's answer arrived and is kept in m_pageRequest
    UINT m_downloadTimer = 0; // the running timer's id, 0 when none

    // After the requests: its destructor withdraws a call still running.
    CScreenCalls<CBlogPhotoViewerScreen> m_calls{*this, *this};
};
