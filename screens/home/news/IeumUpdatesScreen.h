// CIeumUpdatesScreen: the friends (이음) who updated their pages in the last 30 days, a page of
// their pictures at a time in a 3 x 2 grid with previous and next buttons, and below it the
// selected friend's updated posts (photos, diary entries, blog posts) with how long ago each was
// posted, a button to the friend's main home and a page navigator. When the service has no
// details of the friend, a notice says why and offers the friend's guestbook when it is open.
//
// Picking another friend or page makes a new instance that replaces this one. Each instance has
// its own calls; one that only asks for another friend (or another page of the friend's updates)
// shows the friend page its predecessor handed it.
#pragma once

#include "screens/common/IeumUpdatesOpening.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/PhotoBackResult.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/HomeMainRequest.h"
#include "service/api/IeumUpdateDetailRequest.h"
#include "service/api/IeumUpdateListRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "platform/SimpleArray.h"

#include <memory>

struct CPageChoice;
struct SDiaryHandedBack;
class CVerticalPanel;
class CWebImageGrid;

class CIeumUpdatesScreen : public CTypedScreen<CScreen, SIeumUpdatesOpening>, public IMemberTabHost
{
public:
    enum EControlId
    {
        ID_MENU_BAR = 1,
        ID_PICTURE_BACK = 2,
        ID_SCROLL_VIEW = 3,
        ID_TAB_BAR = 6,
        ID_PANEL = 7,
        ID_GRID = 9,
        ID_PREV_NEXT = 12,
        ID_NAVIGATOR = 14,
        ID_MAIN_HOME = 16,
        ID_EMPTY_TEXT = 17,
        ID_EMPTY_BUTTON = 18,
        ID_GUESTBOOK = 19,
        ID_FIRST_ROW = 200,
    };
    enum EUpdateKind
    {
        UPDATE_NONE = 0,
        UPDATE_PHOTO = 1,
        UPDATE_DIARY = 2,
        UPDATE_BLOG = 3,
    };
    // The news, the own main home (pressed when the friend shown is the member), the friend list,
    // the upload tool.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog},
                 {ETabAction::FriendList},
                 {ETabAction::UploadTool}},
        .newsScreen = true,
        .ownHomePressedOnOwnPage = true,
        .fourth = EFourthTab::UploadTool,
    };

    explicit CIeumUpdatesScreen(SIeumUpdatesOpening opening = {});
    ~CIeumUpdatesScreen() override;

    void Release() override;

    static int GetUpdateKind(const CString& serviceCode);
    // The friend page shown (received, or handed over by the screen before) and the friend's
    // updates.
    const CIeumUpdateListResult& GetFriends() const { return *m_friends; }
    CIeumUpdateDetailResult& GetDetail() { return m_detailRequest.GetNews(); }

    const CString& GetIeumId() const { return m_ieumId; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    bool IsDetailMissing() const { return m_detailMissing != 0; }

protected:
    void OnOpening(const SIeumUpdatesOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnMainId();
    void OnOwnTab(int /*tab*/) override {}
    void RequestList();
    void RequestDetail();
    void RequestHomeMain();
    void OnFriendPage(EAnswerStep step);
    void OnDetail(EAnswerStep step);
    void OnHomeMain(EAnswerStep step);
    void ChooseFriend();
    // Shown again without a record of its own: the friend shown before, else the friend page.
    void ShowAgain();
    void TakePhotoHandedBack(const SPhotoBackResult& photo);
    void TakeDiaryHandedBack(const SDiaryHandedBack& diary);

    void BuildScreen();
    void BuildEmptyScreen();
    void AddPictureBlock(CVerticalPanel& panel);
    void AddNameBlock(CVerticalPanel& panel);
    void AddNotice(CVerticalPanel& panel);
    void AddUpdateRows(CVerticalPanel& panel);
    void DeleteControls();

    void PickFriend(int position);
    // The bar over the pictures: the page of friends before or after, where there is one.
    void ShowPreviousFriends();
    void ShowNextFriends();
    void ReplaceWith(EIeumUpdatesMode mode);
    // Another page of the friend's updates, as the navigator under them chose it.
    void OnDetailPageChosen(const CPageChoice& choice);
    void AddDetailNavigator(CVerticalPanel& panel);
    void OpenUpdate(int index);
    void OpenFriendGuestbook();

    CIeumUpdateListRequest m_listRequest;
    CIeumUpdateDetailRequest m_detailRequest;
    CHomeMainRequest m_homeMainRequest;
    CMemberMainIdRequest m_mainIdRequest;
    CControlList m_controls;                                // owned: every control of the page
    CWebImageGrid* m_grid = nullptr;                        // not owned: in m_controls
    CSimpleArray<CString> m_pictures;                       // of the friend page's entries
    std::shared_ptr<const CIeumUpdateListResult> m_friends; // never null; shared with the next instance
    CString m_ieumId;
    int m_listPage = 0;
    int m_detailPage = 0;
    int m_selectedIndex = 0;
    int m_detailMissing = 0;
    int m_restore = 0;
    int m_protectedHome = 0;
    int m_foundPosition = 0;
    int m_year = 0;
    CTextStyle m_emptyStyle;
    CTextStyle m_noticeStyle;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CIeumUpdatesScreen> m_calls{*this};
};
