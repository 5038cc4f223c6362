// CPhotoItemScreen: one photo of a member's album, on the content frame (the album's owner, the
// screen's own boxes) with a bar of its own instead of the member tabs: the title bar with the
// photo's title, the date line, the picture, its text, where a copied photo came from, and the
// comment badge, in a scrolled panel; the tab bar steps to the previous and the next photo in
// place, starts the slideshow or opens the album list. The badge opens the photo's comments, or the comment
// entry for a photo without comments; on the member's own album the title bar deletes the photo.
//
// Opened for a kind (SPhotoItemOpening<kind>), which says where from (the album list, the upload
// screen, the home page, the friends' updates, the comments) and so where its back button leads
// and with what (what that kind's opening names), whatever its children hand back; given the text entry's
// CInputResult when the comment entry it opened goes back; shown again by the slideshow (the photo it showed)
// and the comments (the photo they showed), or with nothing (the viewer). It shows itself once the photo and
// then its picture have arrived; the previous and next photos replace the shown one, which stays locked
// meanwhile, once theirs has. A picture that never comes gives up at the download's time-out with a notice.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ContentScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/LoopStep.h"
#include "screens/common/PhotoBackResult.h"
#include "screens/common/PhotoKey.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/DownloadRequest.h"
#include "service/api/PhotoDeleteRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "service/api/PhotoReplyWriteRequest.h"

#include "platform/CString.h"

#include <memory>

class CImage;
class CInputResult;
class CTabBar;
class CVerticalPanel;
struct SSlideshowResult;

// "YYYYMMDDHHMM..." as the date line shows it: "2009-10-05 오후 3:07", "2009-10-05 오전 09:07".
CString FormatPhotoTime(const CString& time);

class CPhotoItemScreen : public CTypedScreen<CContentScreen, TPhotoItemOpening>, public IAnswerReceiver
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_SCROLL_VIEW = 4,
        ID_PANEL = 5,
        ID_PICTURE = 6,
        ID_BADGE = 7,
        ID_TAB_BAR = 9,
    };
    enum ETab
    {
        TAB_PREVIOUS = 0,
        TAB_SLIDESHOW = 1,
        TAB_ALBUM = 2,
        TAB_NEXT = 3,
    };
    static constexpr int kPictureWidth = 480;

    template <EPhotoItemKind kKind>
    explicit CPhotoItemScreen(SPhotoItemOpening<kKind> opening) : CTypedScreen(std::move(opening))
    {}
    ~CPhotoItemScreen() override;

    void Release() override;

    int GetOpeningKind() const { return NavKind(m_kind); }
    const CString& GetItemNo() const { return m_itemNo; }
    const CString& GetFolderNo() const { return m_folderNo; }
    int GetPreviousPhoto() const { return m_previousPhoto; }
    int GetNextPhoto() const { return m_nextPhoto; }
    // A previous or next photo is on its way: the shown one stays, locked.
    bool IsStepping() const { return m_stepping; }

protected:
    void OnOpening(const TPhotoItemOpening& opening) override;
    void OnShownAgain() override;

private:
    // The calls.
    void RequestPhoto(const CString& itemId);
    void RequestPicture();
    // The picture's call, asked for or under way, is dropped.
    void DropPicture();
    void RequestDelete();
    void RequestCommentWrite(const CString& text);
    void OnDeleted();
    void OnAnswerArrived(CApiRequest& request) override;
    void OnPhotoAnswer();
    void OnPictureAnswer();
    // The photo asked for becomes the screen's: its answer, its number, neighbours and texts.
    void TakePhoto();
    void OnCommentWritten();

    // Opening and the children's answers.
    // The photo's fields the opening kind says; true when they name a photo.
    bool TakeShown(const SOpenedPhotoItem& opening);
    // The photo: the frame's owner, the screen's folder and number.
    SPhotoKey GetPhotoKey() const;
    void SetPhotoKey(const SPhotoKey& key);
    void TakeSlideshowPhoto(const SSlideshowResult& shown);
    void TakeCommentedPhoto(const SPhotoBackResult& photo);
    // The photo's comments, which hand back the photo they showed.
    void OpenComments();
    // The photo named (given or kept) asked for; with none the opening ends.
    void RequestNamedPhoto(bool named);
    void ShowAgain();
    void ReturnFromViewer();
    void OnInputResult(const CInputResult& input);

    // Commands.
    // A tap is taken: none while a step is on its way.
    bool TakesTap();
    void AskDelete();
    void OpenViewer();
    void OnBadge(bool showsPlus);
    void OnTab(int tab);
    void StepTo(int photo);
    // The back button: where the opening kind says.
    // The back button, by the opening's type: what each kind hands back is what its opening names.
    void GoBackToOpener();
    template <EPhotoItemKind kKind>
    void GoBackFor(const SPhotoItemOpening<kKind>& opening);
    void GoBackFor(const SPhotoItemOpening<EPhotoItemKind::ById>& opening);
    void GoBackFor(const SPhotoItemOpening<EPhotoItemKind::FromUpload>& opening);
    // What the screen the photo goes back to is handed: the photo, and the list it was opened from.
    SPhotoBackResult MakeBack() const;
    SPhotoCommentsOpening MakeCommentsOpening() const;

    // The page.
    void Build();
    void AddRows();
    void AddPicture();
    void AddTextRow(const CString& text);
    void AddTabBar();

    CPhotoItemRequest m_photoRequest;
    CPhotoDeleteRequest m_deleteRequest;
    CPhotoReplyWriteRequest m_commentRequest;
    CDownloadRequest m_pictureRequest;

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_textStyle;
    CTitleBar* m_titleBar = nullptr;   // not owned: in m_controls
    CTabBar* m_tabBar = nullptr;       // not owned: in m_controls
    CVerticalPanel* m_panel = nullptr; // not owned: in m_controls
    std::unique_ptr<CImage> m_picture; // decoded from m_shown.picture, which the comments are handed

    EPhotoItemKind m_kind{}; // the opening's
    // The photo: its owner is the content frame's, its folder and number the screen's own.
    CString m_folderNo;
    CString m_itemNo;
    CString m_requestedItem;
    SPhotoShown m_shown;      // the folder's name as the opening gave it; the rest as the photo came
    CPhotoItemResult m_photo; // the shown photo's answer, taken with its picture
    SPhotoListPlace m_list;
    int m_previousPhoto = 0;
    int m_nextPhoto = 0;
    bool m_stepping = false;
    // The photo is reloaded where it stands (shown again, or the previous or next one): its
    // picture leaves the display and the window as they are. Clear, a picture that arrives sets
    // them upright and to the work area again.
    bool m_reloadInPlace = false;
    bool m_viewerOpen = false; // the full-screen viewer was opened over the photo

    CLoopStep m_pictureStep; // the picture asked for once the photo's answer has been handled
    CScreenBox m_box;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CPhotoItemScreen> m_calls{*this, *this};
};
