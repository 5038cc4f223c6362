// CIeumListScreen: the signed-in member's friends (이음), page by page: all of them or one group
// chosen on the tab strip, or those found by a name. A row opens the friend's home (through the
// friend's main id), calls the friend, writes a text message or saves the friend into the phone's
// contacts. The four-tab bar sits at the foot.
//
// Modes: 1 the list (all friends or one group), 2 a group tab being opened, 3 search. Choosing a
// group, a list page or leaving search replaces this screen with a new one opened at that group and
// page; search and its pages stay on the same screen.
//
// The calls go through the screen's CScreenCalls with the tables below; every control change runs
// on the UI thread. A transition is never left pending: a refused submit or a failed answer
// cancels it. A click on a control of the page that rebuilds the page (the search bar, the search
// button, a search page) rebuilds it from the loop, once the click has been handled.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/LoopStep.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/IeumListRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include <memory>
#include <vector>

class CEditField;
class CGroupTabStrip;
class CIeumListRow;
class CImageButton;
class CLabel;
class CPageNavigator;
class CScrollView;
class CTabBar;
class CVerticalPanel;

class CIeumListScreen : public CTypedScreen<CScreen, SIeumListOpening>
{
public:
    enum EControlId
    {
        ID_GROUP_STRIP = 1,
        ID_FIELD = 6,
        ID_LIST_AREA = 7,
        ID_LIST_PANEL = 8,
        ID_TAB_BAR = 10,
        ID_TITLE_BAR = 11,
        ID_SEARCH_BAR = 13,
        ID_PAGE_NAVIGATOR = 14,
        ID_EMPTY_LABEL = 15,
        ID_SEARCH_ICON = 17,
        ID_SEARCH_BUTTON = 18,
        ID_BACK_TO_LIST = 19,
        ID_FIRST_ROW = 100,
    };
    enum EMode
    {
        MODE_LIST = 1,
        MODE_GROUP = 2,
        MODE_SEARCH = 3,
    };
    // The place under a short list where the navigator (and in search the back-to-list button) lies
    // on the screen. Rows that reach down to it would be covered there, so the navigator and the
    // button then follow the rows at the panel's foot.
    static constexpr int kListTop = 144;
    static constexpr int kScreenPlacedY = 581;
    // The navigator spans the screen's 480 pixels whatever the page grew to (the search bar
    // reaches 15 pixels past the screen), so its buttons sit in the screen's middle.
    static constexpr int kNavigatorWidth = 480;
    static constexpr int kSearchMaxChars = 10;
    // The news, the member's own main home over the list, this list (nothing), the upload tool.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog, EScreenPlace::OnTop},
                 {ETabAction::Nothing},
                 {ETabAction::UploadTool}},
        .fourth = EFourthTab::UploadTool,
    };
    // The list and the search: the rows, or the empty page for a 204; any failure ends the opening
    // and shows the service's description (else the generic text). A blocked member's opening is
    // cancelled before the service-blocked screen opens.
    static constexpr SAnswerRow kListAnswers[] = {
        {.statuses = ANSWER_200, .step = EAnswerStep::Content},
        {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
        {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .block = EBlockNotice::CancelThenOpen},
    };
    // A friend's main id: the friend's main home; a 204 leaves the page as it is; failures as for
    // the list.
    static constexpr SAnswerRow kMainIdAnswers[] = {
        {.statuses = ANSWER_200, .step = EAnswerStep::Content},
        {.statuses = ANSWER_204, .step = EAnswerStep::Quiet},
        {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .block = EBlockNotice::CancelThenOpen},
    };

    explicit CIeumListScreen(SIeumListOpening opening);
    ~CIeumListScreen() override;

    void Release() override;
    // In search mode the search box lies under the search icon and field.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnInputPanelHidden() override;

    int GetMode() const { return m_mode; }
    int GetCurrentPage() const { return m_currentPage; }
    const CString& GetGroupNumber() const { return m_groupNumber; }
    const CString& GetKeyword() const { return m_keyword; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CIeumListRow* GetRow(int index) const;
    CPageNavigator* GetPageNavigator() const { return m_pageNavigator; }
    CImageButton* GetBackToListButton() const { return m_backToList.get(); }
    CEditField* GetSearchField() const { return m_searchField; }
    CVerticalPanel* GetListPanel() const { return m_listPanel; }
    int GetControlCount() const { return m_controls.GetCount(); }

protected:
    void OnOpening(const SIeumListOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnList();
    void OnMainId();

    void RequestList(int page, int mode);
    void RequestSearch(const CString& keyword, int page);
    void RequestMainId(const CString& memberId);

    void BuildListLayout();
    void BuildSearchLayout();
    void AddGroupStrip();
    void AddSearchIcon();
    void AddListArea();
    void AddEmptyLabel();
    void AddBottomTabs();
    CImageButton* AddImageButton(int id, int x, int y, int width, int height, int normal, int pressed);
    void ShowListRows();
    void ShowSearchResults();
    void AddRows();
    void PlacePageNavigator(int index, int count);
    void PlaceBackToList();
    int GetPanelContentBottom() const;
    bool RowsLeaveScreenPlace() const;
    void FitPanel();
    void DeleteRows();
    void ClearControls();

    void OnGroupTab(int code);
    // The back button: out of the search, else back.
    void OnBack();
    // A friend row's parts, each bound to its function with the row's place in the list.
    void BindRow(CIeumListRow& row, int index);
    void OpenFriendHome(int index);
    void CallFriend(int index);
    void MessageFriend(int index);
    void SaveFriendContact(int index);
    void OnPageChosen(int page);
    void OnSearchButton();
    void EnterSearch();
    void LeaveSearch();
    void ReplaceWithList(int tab, int page, int firstStripPage);
    CString GetGroupNumberOfTab(int tab) const;
    const CIeumListItem* GetEntry(int index);

    CIeumListRequest m_listRequest;
    CMemberMainIdRequest m_mainIdRequest;
    CScreenCalls<CIeumListScreen> m_calls{*this};
    CLoopStep m_rebuild;                    // a rebuild a click on the page asked for
    CControlList m_controls;                // owned: every control but the rows and the back-to-list button
    CTitleBar* m_titleBar = nullptr;        // not owned: in m_controls
    CGroupTabStrip* m_groupStrip = nullptr; // not owned: in m_controls
    CScrollView* m_listArea = nullptr;      // not owned: in m_controls
    CVerticalPanel* m_listPanel = nullptr;  // not owned: in m_controls
    std::unique_ptr<CPageNavigator> m_navigator; // made anew at each page shown
    CPageNavigator* m_pageNavigator = nullptr;   // not owned: m_navigator's
    CTabBar* m_tabBar = nullptr;                 // not owned: in m_controls
    CLabel* m_searchIcon = nullptr;              // not owned: in m_controls
    CLabel* m_emptyLabel = nullptr;              // not owned: in m_controls
    CEditField* m_searchField = nullptr;         // not owned: in m_controls
    CImageButton* m_searchBar = nullptr;         // not owned: in m_controls
    CImageButton* m_searchButton = nullptr;      // not owned: in m_controls
    std::unique_ptr<CImageButton> m_backToList;  // made anew at each search layout and result
    std::vector<std::unique_ptr<CIeumListRow>> m_rows;
    CTextStyle m_emptyStyle;
    CSimpleArray<CIeumGroup> m_groups;
    int m_groupTab = 0;  // the tab of the group shown (0: "전체")
    int m_stripPage = 1; // 1: the strip shows its first page
    int m_typed = 0;     // the search field reported a change
    int m_mode = MODE_LIST;
    int m_previousMode = -1;
    int m_currentPage = 1;
    int m_listPage = 1; // the list page shown before search, restored when search is left
    CString m_groupNumber = u"0";
    CString m_keyword;
};
