// CPhotoCommentsScreen ("사진 댓글"): the comments of one album photo, a page at a time, under a
// header that repeats the photo. The member writes a comment on the photo or a reply under a
// comment (through the text input screen), opens a writer's main home by the name, changes page,
// and deletes comments in delete mode: a further instance of the screen opened above the normal
// one, whose rows the member may delete carry check boxes.
//
// Opened by the photo item with the photo already loaded (its picture's bytes given), or with
// only the owner, folder and photo numbers (the news and the notifications), when it loads the
// photo and its picture first; a page change replaces the screen by a new one. Shown again by the
// photo item (the photo it showed) or the delete mode (what it hands back), it takes that as a new
// opening.
//
// Every call answers through the same table on the UI thread; the page is built in
// PhotoCommentsScreenPage.cpp.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoCommentsResult.h"
#include "screens/common/CommentsBody.h"
#include "screens/common/ContentScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/PhotoBackResult.h"
#include "screens/common/PhotoKey.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"

#include "service/api/DownloadRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "service/api/PhotoReplyDeleteRequest.h"
#include "service/api/PhotoReplyListRequest.h"
#include "service/api/PhotoReplyWriteRequest.h"

#include "platform/CString.h"

#include <vector>

class CInputResult;
class CTitleBar;
class CVerticalPanel;
struct CPageChoice;

class CPhotoCommentsScreen : public CTypedScreen<CContentScreen, SPhotoCommentsOpening>,
                             public CCommentsPageIds,
                             public IAnswerReceiver,
                             public ICommentsBodyHost
{
public:
    // Beside the ids every comments page gives its controls.
    enum EControlId
    {
        ID_NAVIGATOR = 15,
    };
    static constexpr int kPerPage = CCommentsBody::kPerPage;

    // The tabs: the news, the member's own main home (by id), the friend list (no argument), the
    // options menu; pressed as the screen says.
    static constexpr SMemberTabBar kPhotoTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::ById},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
    };

    explicit CPhotoCommentsScreen(SPhotoCommentsOpening opening);
    ~CPhotoCommentsScreen() override = default;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    bool IsDeleteMode() const { return m_body.IsDeleteMode(); }
    int GetPage() const { return m_body.GetPage(); }
    int GetTotalComments() const { return m_body.GetTotal(); }
    int GetTotalPages() const { return m_body.GetPageCount(); }
    // The writing form is open.
    bool IsCommentPending() const { return m_results.IsWaiting(); }
    const CString& GetPhotoTitle() const { return m_shown.title; }
    const std::vector<BYTE>& GetPicture() const { return m_shown.picture; }
    // The tab pressed after building: the own home's on the member's own main page, else the
    // friends'.
    int GetSelectedTab() const override;
    // The page a write leads to: the page after the shown one when the new comment opened a new
    // page (the shown page the last one, the tapped row the page's last or none).
    static int GetPageAfterWrite(int page, int totalPages, int totalComments, int lastTappedRow,
                                 int* newTotal);

protected:
    void OnOpening(const SPhotoCommentsOpening& opening) override;
    // Shown again without a result: the photo asked for anew.
    void OnShownAgain() override;
    void OnActivated(bool active) override;

private:
    // The calls.
    void RequestPhoto();
    void RequestPicture();
    void RequestCommentPage();
    void RequestCommentWrite(const CString& text);
    void RequestCommentDelete(const CString& comment);
    void RequestMainId(const CString& memberId);
    bool LeaveIfEmpty(EAnswerStep step);
    void OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer) override;
    void OnPhotoAnswer(EAnswerStep step);
    void OnPicture(EAnswerStep step);
    void OnCommentPage(EAnswerStep step);
    void OnCommentWritten();
    void OnDeleted(EAnswerStep step);
    void OnDeleteRefused(EBoxAnswer answer);
    void OnMainIdAnswer(EAnswerStep step);

    // Opening.
    void Open(const SPhotoCommentsOpening& opening);
    bool TakePhoto(const SPhotoCommentsOpening& opening);
    // The photo: the frame's owner, the screen's folder and number.
    SPhotoKey GetPhotoKey() const;
    void SetPhotoKey(const SPhotoKey& key);
    void LeaveEmpty();

    // Commands: the navigator's (the other controls' go by the body, the tab bar's by the frame).
    void OpenPage(const CPageChoice& choice) override;
    // What of the photo goes back: all of it, or neither its picture nor its folder's name.
    enum class EHandedPhoto : unsigned char
    {
        Whole,
        WithoutPicture,
    };
    // Back to the screen below: the delete mode done, or the member left.
    void GoBackDeleted(EHandedPhoto handed);
    void GoBackLeft();
    // Where a box of the screen's own closed leads (its opening's or a failed call's): the owner's
    // home page, or on with the delete run.
    enum class ENoticeLeads : unsigned char
    {
        OnHere,
        Home,
    };
    void OnNoticeClosed(bool confirmed, ENoticeLeads leads);
    // Taken from what a screen above hands back, as a new opening of the kind.
    void OpenReturned(const SPhotoBackResult& photo, EPhotoCommentsKind kind);

    // The photo as the comments hand it back.
    SPhotoBackResult MakeCommentedPhoto(EHandedPhoto handed) const;
    // The opening of another instance of the screen: another page, or the delete mode.
    SPhotoCommentsOpening MakeOpening(EPhotoCommentsKind kind, bool pageTurned) const;

    // The content frame.
    void AddLeadingMenuEntries(COptionsMenu& menu) override;
    std::span<const SOwnerEntry> GetOwnerEntries() const override;
    int GetPlannedMenuRows() const override;
    const SMemberTabBar& GetTabBar() const override { return kPhotoTabs; }
    const SLogoutTexts& GetLogoutTexts() const override { return kAutoLoginOffLogout; }

    // The comments' body: the shown page's entries,
    const CPhotoReplyItem* GetEntry(int index) const;
    int GetCommentCount() const override;
    CString GetCommentWriterId(int index) const override;
    bool IsOwnComments() const override { return IsOwnPage(); }
    // the delete run,
    bool SendCommentDeletion(int index) override;
    void OpenDeleteMode() override;
    void ShowCommentsBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed) override;
    void LeaveDeleteMode() override { GoBackDeleted(EHandedPhoto::Whole); }
    void LeaveAfterDeleting() override;
    // and where the taps on the page lead.
    void GoBackFromComments() override;
    void OpenWriteForm(int row) override;
    void OpenWriterOf(int row) override;
    void OpenCommentedItem() override;

    // The page (PhotoCommentsScreenPage.cpp).
    void Build();
    void AddTitleBar();
    void AddHeader(CVerticalPanel& panel);
    void AddComments(CVerticalPanel& panel);
    void AddNavigator(CVerticalPanel& panel);

    CPhotoItemRequest m_photoRequest;
    CDownloadRequest m_pictureRequest;
    CPhotoReplyListRequest m_listRequest;
    CPhotoReplyWriteRequest m_writeRequest;
    CPhotoReplyDeleteRequest m_deleteRequest;
    CMemberMainIdRequest m_mainIdRequest;

    CCommentsBody m_body{*this, *this};
    CVerticalPanel* m_panel = nullptr; // not owned: in the body's controls

    // The photo: its owner is the content frame's, its folder and number the screen's own.
    CString m_itemNo;
    CString m_folderNo;
    SPhotoShown m_shown;

    bool m_photoLoaded = false; // this screen loaded the photo itself

    CScreenBox m_box;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CPhotoCommentsScreen> m_calls{*this, *this};
};
