// CIeumUpdatesScreen: the friends (이음) who updated their pages in the last 30 days, a page of
// their pictures at a time in a 3 x 2 grid with previous and next buttons, and below it the
// selected friend's updated posts (photos, diary entries, blog posts) with how long ago each was
// posted, a button to the friend's main home and a page navigator. When the service has no
// details of the friend, a notice says why and offers the friend's guestbook when it is open.
//
// Picking another friend or page makes a new instance that replaces this one. The friend list and
// the friend's updates are program-wide answers, so a new instance that only asks for another
// friend shows the grid its predecessor received.
#pragma once

#include "screens/home/news/IeumUpdatesArg.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/RequestHandover.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/HomeMainRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "platform/SimpleArray.h"

class CIeumUpdateDetailRequest;
class CIeumUpdateListRequest;
class CVerticalPanel;
class CWebImageGrid;

class CIeumUpdatesScreen : public CScreen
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

    CIeumUpdatesScreen();
    ~CIeumUpdatesScreen() override;

    // No argument, a CIeumUpdatesArg, or what the photo item (kind 18) and diary list (kind 28)
    // screens hand back.
    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    void Release() override;

    static int GetUpdateKind(const CString& serviceCode);
    // The program-wide friend list and friend updates answers.
    static CIeumUpdateListRequest& GetListRequest();
    static CIeumUpdateDetailRequest& GetDetailRequest();

    const CString& GetIeumId() const { return m_ieumId; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    bool IsDetailMissing() const { return m_detailMissing != 0; }

private:
    static void OnRequestDone(void* screen, CApiRequest* request);
    void Submit(CApiRequest& request);
    void RequestList();
    void RequestDetail();
    void RequestHomeMain();
    void OnListAnswer();
    void OnDetailAnswer();
    void OnHomeMainAnswer();
    void OnMainIdAnswer();
    void ShowFailure(CApiRequest& request, LPCWSTR unavailableText);
    void ChooseFriend();

    void BuildScreen();
    void BuildEmptyScreen();
    void AddPictureBlock(CVerticalPanel& panel);
    void AddNameBlock(CVerticalPanel& panel);
    void AddNotice(CVerticalPanel& panel);
    void AddUpdateRows(CVerticalPanel& panel);
    void AddTabBar();
    void DeleteControls();

    void PickFriend(int position);
    void ReplaceWith(int mode);
    void OpenUpdate(int index);
    void OpenFriendGuestbook();
    void OpenMainHome(const CString& mainId);

    CHomeMainRequest m_homeMainRequest;
    CMemberMainIdRequest m_mainIdRequest;
    CControlList m_controls;          // owned: every control of the page
    CWebImageGrid* m_grid = nullptr;  // not owned: in m_controls
    CSimpleArray<CString> m_pictures; // of the friend page's entries
    CIeumUpdatesArg m_ownArg;
    CString m_ieumId;
    int m_listPage = 0;
    int m_detailPage = 0;
    int m_selectedIndex = 0;
    int m_detailMissing = 0;
    int m_restore = 0;
    int m_protectedHome = 0;
    int m_foundPosition = 0;
    int m_homeMainAsked = 0; // the friend's home page was asked once for this friend
    int m_year = 0;
    CTextStyle m_emptyStyle;
    CTextStyle m_noticeStyle;
    CBoardItemArg m_boardItemArg;
    CBoardListArg m_boardListArg;
    CBlogPostArg m_blogPostArg;
    CIeumUpdatesArg m_nextArg;
    CGuestbookArg m_guestbookArg;
    CHmydHomeArg m_homeArg;
    CBlogHomeArg m_blogHomeArg;
    // After the requests: its destructor cancels a call still running.
    CRequestHandover m_handover{this, &CIeumUpdatesScreen::OnRequestDone};
};
